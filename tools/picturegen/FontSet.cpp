#include "tools/picturegen/FontSet.h"

#include "tools/picturegen/SourceError.h"

#include <QFile>
#include <QTransform>

namespace
{
// Glyph outlines are taken at this many pixels per em and scaled down, so
// that no hinting or rounding of small sizes reaches the paths.
constexpr double kDesignPixels = 1000;

const QString kLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

QRawFont LoadFont(const QString& path)
{
    if (!QFile::exists(path))
        throw CSourceError(
            QStringLiteral("font file missing (install fonts-liberation2 and fonts-dejavu-core)"), path);
    QRawFont font(path, kDesignPixels, QFont::PreferNoHinting);
    if (!font.isValid())
        throw CSourceError(QStringLiteral("font file cannot be read"), path);
    return font;
}

std::size_t Index(FontShape shape)
{
    return static_cast<std::size_t>(shape);
}
} // namespace

CFontSet::CFontSet()
{
    const std::array<QString, 4> liberation = {QStringLiteral("Regular"), QStringLiteral("Italic"),
                                               QStringLiteral("Bold"), QStringLiteral("BoldItalic")};
    const std::array<QString, 4> dejaVu = {QString(), QStringLiteral("-Oblique"), QStringLiteral("-Bold"),
                                           QStringLiteral("-BoldOblique")};
    for (std::size_t i = 0; i < 4; ++i)
    {
        m_sans[i] = LoadFont(kLiberation + QStringLiteral("LiberationSans-") + liberation[i] +
                             QStringLiteral(".ttf"));
        m_serif[i] = LoadFont(kLiberation + QStringLiteral("LiberationSerif-") + liberation[i] +
                              QStringLiteral(".ttf"));
        m_fallback[i] = LoadFont(kDejaVu + QStringLiteral("DejaVuSans") + dejaVu[i] + QStringLiteral(".ttf"));
    }
}

const QRawFont& CFontSet::Font(FontFamily family, FontShape shape) const
{
    return family == FontFamily::Sans ? m_sans[Index(shape)] : m_serif[Index(shape)];
}

const QRawFont& CFontSet::Fallback(FontShape shape) const
{
    return m_fallback[Index(shape)];
}

defStcTextShape CFontSet::Shape(const QString& text, FontFamily family, FontShape shape, double size) const
{
    defStcTextShape result;
    result.path.setFillRule(Qt::WindingFill);
    const double scale = size / kDesignPixels;
    double x = 0; // in design pixels

    // Runs of characters that one font can draw, so that kerning applies
    // inside each run.
    qsizetype start = 0;
    while (start < text.size())
    {
        const QRawFont* font = nullptr;
        qsizetype end = start;
        while (end < text.size())
        {
            const char32_t code = text.at(end).isHighSurrogate() && end + 1 < text.size()
                                      ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
                                      : text.at(end).unicode();
            const QRawFont& main = Font(family, shape);
            const QRawFont* wanted = main.supportsCharacter(code)              ? &main
                                     : Fallback(shape).supportsCharacter(code) ? &Fallback(shape)
                                                                               : nullptr;
            if (!wanted)
                throw CSourceError(QStringLiteral("no font has a glyph for U+%1")
                                       .arg(QString::number(static_cast<unsigned>(code), 16)
                                                .toUpper()
                                                .rightJustified(4, u'0')));
            if (font && wanted != font)
                break;
            font = wanted;
            end += code > 0xFFFF ? 2 : 1;
        }

        const QList<quint32> glyphs = font->glyphIndexesForString(text.mid(start, end - start));
        const QList<QPointF> advances = font->advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
        {
            QPainterPath glyph = font->pathForGlyph(glyphs.at(i));
            glyph.translate(x, 0);
            result.path.addPath(glyph);
            x += advances.at(i).x();
        }
        start = end;
    }

    result.path = QTransform::fromScale(scale, scale).map(result.path);
    result.path.setFillRule(Qt::WindingFill);
    result.advance = x * scale;
    return result;
}

double CFontSet::AxisHeight(double size) const
{
    // The middle of the minus sign, where fraction bars sit.
    const QRectF minus =
        Shape(QStringLiteral("\u2212"), FontFamily::Sans, FontShape::Upright, size).path.boundingRect();
    return -minus.center().y();
}

double CFontSet::RuleThickness(double size) const
{
    const QRectF minus =
        Shape(QStringLiteral("\u2212"), FontFamily::Sans, FontShape::Upright, size).path.boundingRect();
    return minus.height();
}

double CFontSet::CapHeight(FontFamily family, double size) const
{
    return -Shape(QStringLiteral("H"), family, FontShape::Upright, size).path.boundingRect().top();
}

double CFontSet::Depth(FontFamily family, double size) const
{
    return Shape(QStringLiteral("p"), family, FontShape::Upright, size).path.boundingRect().bottom();
}
