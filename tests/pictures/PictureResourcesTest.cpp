#include "pictures/FitPicture.h"
#include "pictures/PictureCatalogue.h"
#include "pictures/PictureResources.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <set>

class PictureResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsWithTheProportionKept_data()
    {
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("boxHeight");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        const double page = 890.0 / 1439.0;
        QTest::newRow("wide box, height decides") << 1000.0 << 400.0 << page << 646.742 << 400.0;
        QTest::newRow("wide box, width cut back") << 800.0 << 600.0 << page << 800.0 << 494.788;
        QTest::newRow("square box: height first, cut back") << 600.0 << 600.0 << page << 600.0 << 371.091;
        QTest::newRow("smallest drawn control") << 50.0 << 50.0 << page << 50.0 << 30.924;
        QTest::newRow("tall box, width decides") << 400.0 << 800.0 << page << 400.0 << 247.394;
        QTest::newRow("tall box, height cut back") << 300.0 << 500.0 << 2.0 << 250.0 << 500.0;
        QTest::newRow("flat formula in a narrow cell") << 300.0 << 100.0 << 6.65 / 56.20 << 300.0 << 35.498;
    }
    void fitsWithTheProportionKept()
    {
        QFETCH(double, boxWidth);
        QFETCH(double, boxHeight);
        QFETCH(double, ratio);
        QFETCH(double, width);
        QFETCH(double, height);
        double w = -1;
        double h = -1;
        FitPicture(boxWidth, boxHeight, ratio, w, h);
        QVERIFY2(qAbs(w - width) < 0.0005, qPrintable(QString::number(w, 'f', 4)));
        QVERIFY2(qAbs(h - height) < 0.0005, qPrintable(QString::number(h, 'f', 4)));
    }

    void everyPresentationPageLoadsAsDesigned()
    {
        for (unsigned int id = kFirstJpegId; id <= kLastJpegId; ++id)
        {
            QByteArray block;
            QImage picture;
            LoadJpegResource(id, block, picture);
            QVERIFY2(block.startsWith("\xFF\xD8"), qPrintable(QString::number(id)));
            QCOMPARE(picture.size(), QSize(kJpegWidthPx, kJpegHeightPx));
            QCOMPARE(qRound(picture.dotsPerMeterX() * 0.0254), kJpegDotsPerInch);
        }
    }

    void everyDrawingLoadsWithItsDesignFrame()
    {
        for (const defStcMetafileInfo& info : MetafileCatalogue())
        {
            QByteArray block;
            std::unique_ptr<QSvgRenderer> picture;
            LoadEmfResource(info.id, block, picture);
            const QString id = QString::number(info.id);
            QVERIFY2(picture, qPrintable(id));
            QVERIFY2(qAbs(picture->viewBoxF().width() - info.widthMm) < 1e-9, qPrintable(id));
            QVERIFY2(qAbs(picture->viewBoxF().height() - info.heightMm) < 1e-9, qPrintable(id));
            // All lettering is outlines: nothing depends on fonts at run time.
            QVERIFY2(!block.contains("<text"), qPrintable(id));
            QVERIFY2(
                block.contains(QByteArray("width=\"") + QByteArray::number(info.widthMm, 'g', 6) + "mm\""),
                qPrintable(id));
        }
    }

    void catalogueHoldsEachIdOnce()
    {
        std::set<unsigned int> ids;
        for (const defStcMetafileInfo& info : MetafileCatalogue())
            QVERIFY(ids.insert(info.id).second);
        QCOMPARE(ids.size(), std::size_t{42});
        QVERIFY(!FindMetafile(312));
        QCOMPARE(FindMetafile(384)->heightMm, 277.32);
    }

    void missingIdsLeaveBothOutputsEmpty_data()
    {
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<unsigned int>("id");
        QTest::newRow("JPG after the last page") << true << 251u;
        QTest::newRow("JPG before the first page") << true << 200u;
        QTest::newRow("a drawing asked for as JPG") << true << 300u;
        QTest::newRow("EMF between formulas and info") << false << 312u;
        QTest::newRow("EMF before the info pictures") << false << 349u;
        QTest::newRow("EMF after the info pictures") << false << 373u;
        QTest::newRow("EMF after the templates") << false << 387u;
        QTest::newRow("a page asked for as EMF") << false << 201u;
    }
    void missingIdsLeaveBothOutputsEmpty()
    {
        QFETCH(bool, jpeg);
        QFETCH(unsigned int, id);
        // Outputs that held something before must not keep it.
        QByteArray block("stale");
        if (jpeg)
        {
            QImage picture(4, 4, QImage::Format_RGB32);
            LoadJpegResource(id, block, picture);
            QVERIFY(picture.isNull());
        }
        else
        {
            auto picture = std::make_unique<QSvgRenderer>();
            LoadEmfResource(id, block, picture);
            QVERIFY(!picture);
        }
        QVERIFY(block.isEmpty());
    }

    // Whichever way the decoder gets there (its own scaling from half size
    // down, full decoding above), the page comes at the asked size and looks
    // like the whole picture scaled smoothly.
    void fittedPageIsThePictureAtTheAskedSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("quarter size") << QSize(360, 222);
        QTest::newRow("half") << QSize(719, 445);
        QTest::newRow("just above half") << QSize(720, 445);
        QTest::newRow("a little smaller") << QSize(1000, 618);
        QTest::newRow("larger, on a doubled screen") << QSize(2000, 1236);
    }
    void fittedPageIsThePictureAtTheAskedSize()
    {
        QFETCH(QSize, size);
        QByteArray block;
        QImage whole;
        LoadJpegResource(205, block, whole);
        const QImage expected =
            whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        const QImage fitted = LoadJpegFitted(205, size).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(fitted.size(), size);
        qint64 difference = 0;
        for (int y = 0; y < size.height(); ++y)
        {
            for (int x = 0; x < size.width(); ++x)
            {
                const QRgb a = fitted.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        }
        const double perChannel = static_cast<double>(difference) / (3.0 * size.width() * size.height());
        QVERIFY2(perChannel < 5.0, qPrintable(QString::number(perChannel))); // another page: about 25
    }

    void fittedPageOfNothingIsEmpty()
    {
        QVERIFY(LoadJpegFitted(205, QSize()).isNull());
        QVERIFY(LoadJpegFitted(205, QSize(0, 100)).isNull());
        QVERIFY(LoadJpegFitted(199, QSize(100, 100)).isNull());
    }

    void twoLoadsGiveIndependentPictures()
    {
        QByteArray firstBlock;
        QByteArray secondBlock;
        QImage first;
        QImage second;
        LoadJpegResource(203, firstBlock, first);
        LoadJpegResource(203, secondBlock, second);
        QCOMPARE(first, second);
        QVERIFY(firstBlock.constData() != secondBlock.constData());
        first.setPixelColor(0, 0, Qt::magenta);
        firstBlock[10] = 'x';
        QVERIFY(second.pixelColor(0, 0) != QColor(Qt::magenta));
        QVERIFY(secondBlock.at(10) != 'x');

        QByteArray a;
        QByteArray b;
        std::unique_ptr<QSvgRenderer> one;
        std::unique_ptr<QSvgRenderer> other;
        LoadEmfResource(301, a, one);
        LoadEmfResource(301, b, other);
        QVERIFY(one && other && one.get() != other.get());
        QVERIFY(a.constData() != b.constData());
        one.reset();
        QVERIFY(other->isValid());
    }

    void preparedPictureDrawsSmoothEdgesOverTheWholeTarget()
    {
        QByteArray block;
        std::unique_ptr<QSvgRenderer> picture;
        LoadEmfResource(300, block, picture);
        QImage image(562, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        PrepareMetafile(*picture, painter);
        QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
        // A target of other proportions than the picture: the picture fills
        // it (the callers fit the target), it is not letterboxed inside it.
        picture->render(&painter, QRectF(0, 0, 562, 200));
        painter.end();

        std::set<int> greys;
        int firstInkRow = -1;
        int lastInkRow = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const int grey = qGray(image.pixel(x, y));
                greys.insert(grey);
                if (grey < 128)
                {
                    firstInkRow = firstInkRow < 0 ? y : firstInkRow;
                    lastInkRow = y;
                }
            }
        QVERIFY2(greys.size() > 20, "edges are not anti-aliased");
        // 6.65 mm stretched to 200 px: the ink spans far more than the 24 px
        // a proportional drawing would give.
        QVERIFY(lastInkRow - firstInkRow > 100);
    }
};

QTEST_MAIN(PictureResourcesTest)
#include "PictureResourcesTest.moc"
