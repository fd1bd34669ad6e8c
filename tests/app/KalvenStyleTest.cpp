#include "app/KalvenStyle.h"

#include <QStyleFactory>
#include <QTest>
#include <QToolBar>

class KalvenStyleTest : public QObject
{
    Q_OBJECT

private slots:
    // The overflow buttons show what the platform's style shows.
    void overflowIconsAreThePlatformsOwn_data()
    {
        QTest::addColumn<int>("icon");
        QTest::newRow("horizontal") << static_cast<int>(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << static_cast<int>(QStyle::SP_ToolBarVerticalExtensionButton);
    }
    void overflowIconsAreThePlatformsOwn()
    {
        QFETCH(int, icon);
        const auto which = static_cast<QStyle::StandardPixmap>(icon);
        CKalvenStyle style;
        const QIcon deferred = style.standardIcon(which, nullptr, nullptr);
        const QIcon direct = style.baseStyle()->standardIcon(which, nullptr, nullptr);
        for (const int side : {8, 16, 32})
            QCOMPARE(deferred.pixmap(side).toImage(), direct.pixmap(side).toImage());
    }

    void everythingElseIsLeftToThePlatform()
    {
        CKalvenStyle style;
        const QPixmap ours = style.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).pixmap(16);
        const QPixmap base = style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).pixmap(16);
        QCOMPARE(ours.toImage(), base.toImage());
    }
};

QTEST_MAIN(KalvenStyleTest)
#include "KalvenStyleTest.moc"
