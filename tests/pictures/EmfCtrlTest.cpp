#include "pictures/EmfCtrl.h"

#include "ControlRendering.h"

#include <QTest>

namespace
{
const QColor kTint(255, 255, 200);

// Rows and columns that hold dark ink.
struct defStcInk
{
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
};

defStcInk FindInk(const QImage& image)
{
    defStcInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
            {
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}
} // namespace

class EmfCtrlTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsNothingAtTenPixelsOrLess_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("10 wide") << QSize(10, 200) << false;
        QTest::newRow("10 high") << QSize(200, 10) << false;
        QTest::newRow("11 x 11") << QSize(11, 11) << true;
    }
    void drawsNothingAtTenPixelsOrLess()
    {
        QFETCH(QSize, size);
        QFETCH(bool, drawn);
        CEMFCtrl ctrl;
        ctrl.CreateCtrl(nullptr, 1070, 300, true);
        ctrl.resize(size);
        const QImage image = RenderOver(ctrl, Canvas(size));
        QCOMPARE(image.pixelColor(0, 0), drawn ? kTint : QColor(Qt::magenta));
        if (!drawn)
            QVERIFY(AllPixels(image, Qt::magenta));
    }

    void clearsToTheBackgroundOfItsUse_data()
    {
        QTest::addColumn<bool>("tinted");
        QTest::addColumn<QColor>("background");
        QTest::newRow("formula cell") << true << kTint;
        QTest::newRow("info dialog") << false << QColor(Qt::white);
    }
    void clearsToTheBackgroundOfItsUse()
    {
        QFETCH(bool, tinted);
        QFETCH(QColor, background);
        CEMFCtrl ctrl;
        ctrl.CreateCtrl(nullptr, 1071, 301, tinted);
        ctrl.resize(400, 200);
        // Drawn twice: the background is cleared at every drawing.
        QImage image = RenderOver(ctrl, Canvas(QSize(400, 200)));
        image.setPixelColor(0, 0, Qt::magenta);
        image = RenderOver(ctrl, image);
        for (const QPoint corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 199), QPoint(399, 199)})
            QCOMPARE(image.pixelColor(corner), background);
    }

    void fitsAndCentresTheFormula_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("picture");
        // Formula 300 is 56.20 x 6.65 mm.
        const double ratio = 6.65 / 56.20;
        // Height first overshoots the width and is cut back to it.
        QTest::newRow("cell narrower than the formula's proportion")
            << QSize(300, 100) << QRectF(0, (100 - 300 * ratio) / 2, 300, 300 * ratio);
        QTest::newRow("cell wider than the formula's proportion")
            << QSize(600, 40) << QRectF((600 - 40 / ratio) / 2, 0, 40 / ratio, 40);
        QTest::newRow("tall window") << QSize(100, 300)
                                     << QRectF(0, (300 - 100 * ratio) / 2, 100, 100 * ratio);
    }
    void fitsAndCentresTheFormula()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, picture);
        CEMFCtrl ctrl;
        ctrl.CreateCtrl(nullptr, 1070, 300, true);
        ctrl.resize(size);
        const defStcInk ink = FindInk(RenderOver(ctrl, Canvas(size)));
        QVERIFY(ink.top >= 0);
        QVERIFY(ink.top >= picture.top() && ink.bottom <= picture.bottom());
        QVERIFY(ink.left >= picture.left() && ink.right <= picture.right());
        // The formula fills its frame but for a small margin, so its ink
        // shows where the frame was placed.
        QVERIFY(ink.left < picture.left() + picture.width() * 0.1);
        QVERIFY(ink.right > picture.right() - picture.width() * 0.1);
        const double middle = (ink.top + ink.bottom) / 2.0;
        QVERIFY(qAbs(middle - picture.center().y()) < picture.height() * 0.15 + 1);
    }

    void missingPictureDrawsNothingUntilTheNextGoodOne()
    {
        CEMFCtrl ctrl;
        ctrl.CreateCtrl(nullptr, 2003, 350, false);
        ctrl.resize(300, 200);
        QCOMPARE(RenderOver(ctrl, Canvas(QSize(300, 200))).pixelColor(0, 0), QColor(Qt::white));

        ctrl.SetPicture(349);
        QVERIFY(AllPixels(RenderOver(ctrl, Canvas(QSize(300, 200))), Qt::magenta));

        ctrl.SetPicture(372);
        QCOMPARE(RenderOver(ctrl, Canvas(QSize(300, 200))).pixelColor(0, 0), QColor(Qt::white));
    }

    void createCtrlPlacesTheControlInItsHost()
    {
        QWidget host;
        auto* ctrl = new CEMFCtrl;
        ctrl->CreateCtrl(&host, 1075, 305, true);
        QCOMPARE(ctrl->parentWidget(), &host);
        QCOMPARE(ctrl->geometry(), QRect(0, 0, 1, 1));
        QCOMPARE(host.findChild<CEMFCtrl*>(QStringLiteral("1075")), ctrl);
    }
};

QTEST_MAIN(EmfCtrlTest)
#include "EmfCtrlTest.moc"
