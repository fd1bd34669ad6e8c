#pragma once

#include "tools/picturegen/FontSet.h"

#include <QString>

#include <vector>

// TeX's classes of mathematical atoms; they decide the spacing between
// neighbours (a relation gets more room than a binary operator).
enum class AtomClass
{
    Ord,
    Op,
    Bin,
    Rel,
    Open,
    Close,
    Punct,
    Inner,
};

struct defStcFormulaNode;
using FormulaList = std::vector<defStcFormulaNode>;

// One element of a parsed formula.
struct defStcFormulaNode
{
    enum class Kind
    {
        Glyphs,    // text in one shape
        Group,     // {...}: parts[0]
        Fraction,  // parts[0] over parts[1]
        Root,      // square root of parts[0]
        Scripts,   // parts[0] (one node) with subscript parts[1] and superscript parts[2]
        Delimited, // \left ... \right around parts[0]
        Space,     // `space` em of empty room
    };

    Kind kind = Kind::Glyphs;
    AtomClass atom = AtomClass::Ord;
    QString text;    // Glyphs; for Delimited the left delimiter
    QString closing; // Delimited: the right delimiter ("" for none)
    FontShape shape = FontShape::Upright;
    double space = 0;
    bool hasSub = false;
    bool hasSup = false;
    std::vector<FormulaList> parts;
};

// One line of a formula; `right` is used only when the line has an alignment
// point `&`, then `left` is what stands before it.
struct defStcFormulaLine
{
    FormulaList left;
    FormulaList right;
    bool aligned = false;
};

// Parses the formula markup (see tools/picturegen/README.md). Throws
// CFormulaError with the offset of the fault.
std::vector<defStcFormulaLine> ParseFormula(const QString& markup);
