#include "RtfMarkup.h"

#include "gridkit/RichText.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

namespace
{
const QColor kPaper(Qt::white);

QImage Render(const CRichText& text, const QSize& size, Qt::Alignment horizontal, Qt::Alignment vertical,
              bool wrap)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    text.Paint(painter, image.rect(), horizontal, vertical, wrap, Qt::black);
    return image;
}

// Bounding box of the drawn pixels between the columns left and right.
QRect InkBox(const QImage& image, int left = 0, int right = -1)
{
    if (right < 0)
        right = image.width() - 1;
    QRect box;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = left; x <= right; ++x)
        {
            if (image.pixelColor(x, y) != kPaper)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// x of the boundary after the first character of the text, in pixels from
// the text's left edge.
int AfterFirstCharacter(const CRichText& text)
{
    return qRound(text.Document()->begin().layout()->lineAt(0).cursorToX(1));
}
} // namespace

class CRichTextTest : public QObject
{
    Q_OBJECT

private slots:
    void DrawsEveryKindOfLabel_data();
    void DrawsEveryKindOfLabel();
    void DrawsIndicesSmallerAndShifted_data();
    void DrawsIndicesSmallerAndShifted();
    void PlacesUnwrappedTextByAlignment();
    void WrapsToTheWidth();
};

void CRichTextTest::DrawsEveryKindOfLabel_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("formula") << Windows1252(
        R"({\rtf1\ansi\deff0{\fonttbl\f0\fswiss Arial;\f1\ftech Symbol;}\f0\fs40\ql{\f1\i s}{\fs30\sub s} =})");
    QTest::newRow("heading") << Windows1252(
        R"({\rtf1\ansi\deff0{\fonttbl\f0\fswiss Arial;}\f0\fs32\ql Bestimmung der Dehnungsdifferenz})");
    QTest::newRow("unit") << Windows1252(R"({\rtf1\ansi\deff0{\fonttbl\f0\fswiss Arial;}\f0\fs30\qc[‰]})");
    QTest::newRow("diameter sign") << Windows1252(
        R"({\rtf1\ansi\deff0{\fonttbl\f0\fswiss Arial;\f1\ftech Symbol;}\f0\fs40\ql {\f1 Æ}{\fs30\sub s} =})");
}

void CRichTextTest::DrawsEveryKindOfLabel()
{
    QFETCH(QByteArray, rtf);
    const CRichText text = CRichText::FromRtf(rtf);
    const QImage image = Render(text, QSize(600, 60), Qt::AlignLeft, Qt::AlignTop, false);
    const QRect ink = InkBox(image);
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.width() > 10);
    QVERIFY(ink.height() > 8);
}

void CRichTextTest::DrawsIndicesSmallerAndShifted_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("subscript") << QByteArray(R"({\rtf1\fs40 H{\sub H}})") << true;
    QTest::newRow("superscript") << QByteArray(R"({\rtf1\fs40 H{\super H}})") << false;
    QTest::newRow("label size") << QByteArray(R"({\rtf1\fs40 H{\fs30\sub H}})") << true;
}

void CRichTextTest::DrawsIndicesSmallerAndShifted()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, lowered);
    const CRichText text = CRichText::FromRtf(rtf);
    const QImage image = Render(text, QSize(200, 80), Qt::AlignLeft, Qt::AlignTop, false);
    const int boundary = 2 + AfterFirstCharacter(text); // 2: the cell margin
    const QRect base = InkBox(image, 0, boundary - 1);
    const QRect index = InkBox(image, boundary);
    QVERIFY(!base.isEmpty() && !index.isEmpty());
    QVERIFY2(index.height() < base.height() * 0.85,
             qPrintable(QStringLiteral("index %1 px, base %2 px").arg(index.height()).arg(base.height())));
    if (lowered)
        QVERIFY(index.bottom() > base.bottom());
    else
        QVERIFY(index.top() < base.top());
}

void CRichTextTest::PlacesUnwrappedTextByAlignment()
{
    const CRichText text = CRichText::FromRtf(R"({\rtf1\fs24 C30/37})");
    const QSize size(300, 60);
    const QRect left = InkBox(Render(text, size, Qt::AlignLeft, Qt::AlignTop, false));
    const QRect centred = InkBox(Render(text, size, Qt::AlignHCenter, Qt::AlignVCenter, false));
    const QRect right = InkBox(Render(text, size, Qt::AlignRight, Qt::AlignBottom, false));
    QVERIFY(left.left() <= 4);
    QVERIFY(qAbs(centred.center().x() - size.width() / 2) <= 3);
    QVERIFY(qAbs(centred.center().y() - size.height() / 2) <= 4);
    QVERIFY(right.right() >= size.width() - 5);
    QVERIFY(right.bottom() >= size.height() - 8);
    QCOMPARE(centred.size(), left.size());
}

void CRichTextTest::WrapsToTheWidth()
{
    const CRichText text = CRichText::FromRtf(
        R"({\rtf1\fs24 Die Berechnungsseiten sind in Tabellenform aufgebaut und nicht voneinander unabhängig.})");
    const int oneLine = text.HeightForWidth(2000, true);
    QVERIFY(text.HeightForWidth(150, true) > 3 * oneLine / 2);
    QCOMPARE(text.HeightForWidth(150, false), oneLine);

    const QImage wrapped = Render(text, QSize(150, 200), Qt::AlignLeft, Qt::AlignTop, true);
    const QRect ink = InkBox(wrapped);
    QVERIFY(ink.right() < 150 - 2);
    QVERIFY(ink.height() > oneLine);
}

QTEST_MAIN(CRichTextTest)
#include "RichTextTest.moc"
