#include "pictures/DeferredIcon.h"

#include <QAction>
#include <QTest>

class DeferredIconTest : public QObject
{
    Q_OBJECT

private slots:
    void isMadeOnceAndOnlyWhenDrawn()
    {
        int made = 0;
        const QIcon icon = DeferredIcon([&made] {
            ++made;
            return QIcon(QStringLiteral(":/icons/new.svg"));
        });
        QAction action;
        action.setIcon(icon);
        const QIcon copy = action.icon();
        QVERIFY(!copy.isNull());
        QCOMPARE(made, 0);

        QVERIFY(!copy.pixmap(16).isNull());
        QVERIFY(!icon.pixmap(32).isNull());
        QCOMPARE(made, 1);
    }

    // Scaled once for the screen, not twice: the same pixels at the same
    // ratio as the icon read at once.
    void drawsLikeTheIconItStandsFor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("toolbar, normal screen") << QStringLiteral(":/icons/open.svg") << 24 << 1.0;
        QTest::newRow("toolbar, doubled screen") << QStringLiteral(":/icons/open.svg") << 24 << 2.0;
        QTest::newRow("window icon, 1.5") << QStringLiteral(":/icons/kalven.svg") << 48 << 1.5;
    }
    void drawsLikeTheIconItStandsFor()
    {
        QFETCH(QString, file);
        QFETCH(int, side);
        QFETCH(qreal, pixelRatio);
        const QPixmap deferred = LazySvgIcon(file).pixmap(QSize(side, side), pixelRatio);
        const QPixmap direct = QIcon(file).pixmap(QSize(side, side), pixelRatio);
        QCOMPARE(deferred.size(), direct.size());
        QCOMPARE(deferred.devicePixelRatio(), direct.devicePixelRatio());
        QCOMPARE(deferred.toImage(), direct.toImage());
        QCOMPARE(LazySvgIcon(file).actualSize(QSize(side, side)), QIcon(file).actualSize(QSize(side, side)));
    }
};

QTEST_MAIN(DeferredIconTest)
#include "DeferredIconTest.moc"
