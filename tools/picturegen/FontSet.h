#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <array>

enum class FontFamily
{
    Sans,
    Serif,
};

enum class FontShape
{
    Upright,
    Italic,
    Bold,
    BoldItalic,
};

// Lettering turned into outlines: the path has its baseline at y = 0, starts
// at x = 0 and grows downwards in y, all in millimetres.
struct defStcTextShape
{
    QPainterPath path;
    double advance = 0; // where the next glyph would start
};

// The fonts of all pictures, loaded from fixed files of Debian packages rather
// than looked up by family name, so that the outlines do not depend on what
// else is installed. Glyphs the main font lacks come from the fallback font.
class CFontSet
{
public:
    // Throws CSourceError when a font file is missing.
    CFontSet();

    // `size` is the body size (em) in millimetres.
    defStcTextShape Shape(const QString& text, FontFamily family, FontShape shape, double size) const;

    // Height of the fraction bars and of the minus sign's middle above the
    // baseline, as mathematical typesetting centres things on it.
    double AxisHeight(double size) const;
    double RuleThickness(double size) const;
    // Ink height of capitals and depth of descenders, which plain text is
    // aligned by, so that labels side by side share their lines.
    double CapHeight(FontFamily family, double size) const;
    double Depth(FontFamily family, double size) const;

private:
    const QRawFont& Font(FontFamily family, FontShape shape) const;
    const QRawFont& Fallback(FontShape shape) const;

    std::array<QRawFont, 4> m_sans;
    std::array<QRawFont, 4> m_serif;
    std::array<QRawFont, 4> m_fallback;
};
