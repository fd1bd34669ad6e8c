#include "AppFixture.h"
#include "app/WindowPlacement.h"
#include "navigation/ContView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTest>

class FramePlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartTakesNinetyPercentOfTheScreen()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const int w = static_cast<int>(0.9 * screen.width());
        const int h = static_cast<int>(0.9 * screen.height());
        QCOMPARE(f.Frame().size(), QSize(w, h));
        QCOMPARE(f.Frame().frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(f.Frame().Splitter()->sizes().constFirst(), static_cast<int>(0.25 * w));
    }

    void closingStoresAndTheNextStartRestores()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Frame().setGeometry(30, 40, 700, 500);
        f.Frame().Splitter()->setSizes({180, 520});
        QVERIFY(f.Frame().close());
        const auto main = ReadWindowPlacement(f.settings, QStringLiteral("MainWndPos"));
        QVERIFY(main.has_value());
        QCOMPARE(main->normal, QRect(30, 40, 700, 500));
        QCOMPARE(main->flags, 0u);
        QCOMPARE(ReadWindowPlacement(f.settings, QStringLiteral("ContViewPos"))->normal.width(), 180);

        f.app.reset();
        QVERIFY(f.Start());
        QCOMPARE(f.Frame().geometry(), QRect(30, 40, 700, 500));
        QCOMPARE(f.Frame().Splitter()->sizes().constFirst(), 180);
    }

    void aStoredPlacementIsUsedAsItStands()
    {
        AppFixture f;
        f.settings.SetPlacement(QStringLiteral("MainWndPos"),
                                QStringLiteral("0,1,-1,-1,-1,-1,10,20,810,620"));
        QVERIFY(f.Start());
        QCOMPARE(f.Frame().geometry(), QRect(10, 20, 800, 600));
        // No contents placement next to it: the list starts closed.
        QCOMPARE(f.Frame().Splitter()->sizes().constFirst(), 0);
    }

    void malformedPlacementsFallBackToTheDefault()
    {
        AppFixture f;
        f.settings.SetPlacement(QStringLiteral("MainWndPos"), QStringLiteral("10,20,810"));
        QVERIFY(f.Start());
        QCOMPARE(f.Frame().frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(f.Frame().Splitter()->sizes().constFirst() > 0);
    }

    void aMaximisedWindowComesBackMaximised()
    {
        AppFixture f;
        f.settings.SetPlacement(QStringLiteral("MainWndPos"),
                                QStringLiteral("2,3,-1,-1,-1,-1,10,20,810,620"));
        QVERIFY(f.Start());
        QVERIFY(f.Frame().isMaximized());
        QVERIFY(f.Frame().close());
        const auto main = ReadWindowPlacement(f.settings, QStringLiteral("MainWndPos"));
        QCOMPARE(main->flags, 2u);
        QCOMPARE(main->normal, QRect(10, 20, 800, 600));
    }

    void aMinimisedWindowSavesNothing()
    {
        AppFixture f;
        const QString stored = QStringLiteral("0,1,-1,-1,-1,-1,10,20,810,620");
        f.settings.SetPlacement(QStringLiteral("MainWndPos"), stored);
        QVERIFY(f.Start());
        f.Frame().showMinimized();
        if (!f.Frame().isMinimized())
            QSKIP("this platform does not minimise windows");
        QVERIFY(f.Frame().close());
        QCOMPARE(f.settings.Placement(QStringLiteral("MainWndPos")), stored);
    }

    void aWindowOffEveryScreenIsPulledBack()
    {
        AppFixture f;
        f.settings.SetPlacement(QStringLiteral("MainWndPos"),
                                QStringLiteral("0,1,-1,-1,-1,-1,20000,20000,20640,20480"));
        QVERIFY(f.Start());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(f.Frame().geometry()));
        QCOMPARE(f.Frame().size(), QSize(640, 480));
    }
};

QTEST_MAIN(FramePlacementTest)
#include "FramePlacementTest.moc"
