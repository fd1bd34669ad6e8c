#include "app/Settings.h"
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripsTheTenNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("normal") << QStringLiteral("0,1,-1,-1,-1,-1,10,20,810,620");
        QTest::newRow("maximised") << QStringLiteral("2,3,-1,-1,-1,-1,0,0,1728,972");
        QTest::newRow("negative origin") << QStringLiteral("0,1,-1,-1,-1,-1,-1920,-5,-100,700");
    }
    void roundTripsTheTenNumbers()
    {
        QFETCH(QString, text);
        const auto placement = WindowPlacement::FromText(text);
        QVERIFY(placement.has_value());
        QCOMPARE(placement->ToText(), text);
    }

    void readsTheNormalRectangle()
    {
        const auto p = WindowPlacement::FromText(QStringLiteral("0,1,-1,-1,-1,-1,10,20,810,620"));
        QVERIFY(p.has_value());
        QCOMPARE(p->normal, QRect(10, 20, 800, 600));
        QCOMPARE(p->showCommand, 1u);
    }

    void refusesMalformedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("nine numbers") << QStringLiteral("0,1,-1,-1,-1,-1,10,20,810");
        QTest::newRow("eleven numbers") << QStringLiteral("0,1,-1,-1,-1,-1,10,20,810,620,5");
        QTest::newRow("words") << QStringLiteral("a,b,c,d,e,f,g,h,i,j");
        QTest::newRow("negative flags") << QStringLiteral("-1,1,-1,-1,-1,-1,10,20,810,620");
        QTest::newRow("inverted rectangle") << QStringLiteral("0,1,-1,-1,-1,-1,810,620,10,20");
        QTest::newRow("decimal") << QStringLiteral("0,1,-1,-1,-1,-1,10.5,20,810,620");
    }
    void refusesMalformedTexts()
    {
        QFETCH(QString, text);
        QVERIFY(!WindowPlacement::FromText(text).has_value());
    }

    void storesUnderSettings()
    {
        QTemporaryDir dir;
        CSettings settings(dir.filePath(QStringLiteral("k.ini")));
        WindowPlacement p;
        p.normal = QRect(5, 6, 100, 200);
        WriteWindowPlacement(settings, QStringLiteral("MainWndPos"), p);
        QCOMPARE(settings.Store().value(QStringLiteral("Settings/MainWndPos")).toString(),
                 QStringLiteral("0,1,-1,-1,-1,-1,5,6,105,206"));
        QCOMPARE(ReadWindowPlacement(settings, QStringLiteral("MainWndPos"))->normal, p.normal);
        QVERIFY(!ReadWindowPlacement(settings, QStringLiteral("ContViewPos")).has_value());
    }

    void pullsLostWindowsBackOntoTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect visible(screen.topLeft() + QPoint(10, 10), QSize(300, 200));
        QCOMPARE(PullOntoScreens(visible), visible);

        const QRect lost(screen.right() + 5000, screen.bottom() + 5000, 300, 200);
        const QRect pulled = PullOntoScreens(lost);
        QCOMPARE(pulled.size(), lost.size());
        QVERIFY(screen.contains(pulled));

        const QRect huge(-90000, -90000, 200000, 200000);
        QVERIFY(screen.intersects(PullOntoScreens(huge)));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
