#pragma once

#include "tools/picturegen/FontSet.h"
#include "tools/picturegen/FormulaParser.h"

#include <QPainterPath>

// A typeset piece of formula: outlines with the baseline at y = 0, starting at
// x = 0, y growing downwards; ascent and descent are the ink above and below
// the baseline, in millimetres.
struct defStcFormulaBox
{
    QPainterPath path;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double italicOverhang = 0; // how far a slanted last glyph leans past `width`
};

// Sets parsed formulas in the manner of TeX's display style: spacing by atom
// class, indices at 0.72 of the size, fractions at full size centred on the
// axis of the minus sign (fractions inside fractions at 0.8 of it).
class CFormulaTypesetter
{
public:
    CFormulaTypesetter(const CFontSet& fonts, FontFamily family);

    // `size` is the body size in millimetres.
    defStcFormulaBox Typeset(const std::vector<defStcFormulaLine>& lines, double size) const;

private:
    defStcFormulaBox List(const FormulaList& list, double size, int level, bool afterAlignment = false) const;
    defStcFormulaBox Node(const defStcFormulaNode& node, double size, int level) const;
    defStcFormulaBox Glyphs(const defStcFormulaNode& node, double size) const;
    defStcFormulaBox Scripts(const defStcFormulaNode& node, double size, int level) const;
    defStcFormulaBox Fraction(const defStcFormulaNode& node, double size, int level) const;
    defStcFormulaBox Root(const defStcFormulaNode& node, double size, int level) const;
    defStcFormulaBox Delimited(const defStcFormulaNode& node, double size, int level) const;
    defStcFormulaBox Delimiter(const QString& text, double size, double axis, double halfHeight) const;

    const CFontSet& m_fonts;
    FontFamily m_family;
    // How many fraction bars lie above the part being set (layout is one
    // depth-first walk, so a counter is enough).
    mutable int m_fractionDepth = 0;
};
