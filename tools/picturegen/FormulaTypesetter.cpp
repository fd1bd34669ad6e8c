#include "tools/picturegen/FormulaTypesetter.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace
{
using Kind = defStcFormulaNode::Kind;

constexpr double kScriptScale = 0.72;
constexpr double kNestedFractionScale = 0.8;
constexpr double kThin = 3.0 / 18;
constexpr double kMedium = 4.0 / 18;
constexpr double kThick = 5.0 / 18;

// TeX's table of spaces between atoms (in em), for the main level only;
// indices are set tight.
double SpaceBetween(AtomClass left, AtomClass right)
{
    using A = AtomClass;
    if (left == A::Open || right == A::Close || right == A::Punct)
        return 0;
    if (left == A::Punct)
        return kThin;
    if (left == A::Rel || right == A::Rel)
        return left == A::Rel && right == A::Rel ? 0 : kThick;
    if (left == A::Bin || right == A::Bin)
        return kMedium;
    if (left == A::Op || right == A::Op)
        return kThin;
    if (left == A::Inner || right == A::Inner)
        return right == A::Open && left != A::Inner ? 0 : kThin;
    return 0;
}

// A binary operator with nothing to combine on its left is a sign ("−1"),
// and one before a relation or a closing bracket is plain.
std::vector<AtomClass> EffectiveClasses(const FormulaList& list, bool afterAlignment)
{
    std::vector<AtomClass> classes;
    AtomClass previous = afterAlignment ? AtomClass::Ord : AtomClass::Open;
    for (const defStcFormulaNode& node : list)
    {
        if (node.kind == Kind::Space)
        {
            classes.push_back(AtomClass::Ord);
            continue;
        }
        AtomClass c = node.atom;
        if (c == AtomClass::Bin &&
            (previous == AtomClass::Bin || previous == AtomClass::Op || previous == AtomClass::Rel ||
             previous == AtomClass::Open || previous == AtomClass::Punct))
            c = AtomClass::Ord;
        if ((c == AtomClass::Rel || c == AtomClass::Close || c == AtomClass::Punct) && !classes.empty() &&
            classes.back() == AtomClass::Bin)
            classes.back() = AtomClass::Ord;
        classes.push_back(c);
        previous = c;
    }
    if (!classes.empty() && classes.back() == AtomClass::Bin)
        classes.back() = AtomClass::Ord;
    return classes;
}

void Append(defStcFormulaBox& box, const defStcFormulaBox& part, double x, double y)
{
    box.path.addPath(part.path.translated(x, y));
    box.ascent = std::max(box.ascent, part.ascent - y);
    box.descent = std::max(box.descent, part.descent + y);
}

defStcFormulaBox Filled(const QPainterPath& outline)
{
    defStcFormulaBox box;
    box.path = outline;
    box.path.setFillRule(Qt::WindingFill);
    const QRectF ink = outline.boundingRect();
    box.ascent = std::max(0.0, -ink.top());
    box.descent = std::max(0.0, ink.bottom());
    return box;
}
} // namespace

CFormulaTypesetter::CFormulaTypesetter(const CFontSet& fonts, FontFamily family)
    : m_fonts(fonts), m_family(family)
{
}

defStcFormulaBox CFormulaTypesetter::Typeset(const std::vector<defStcFormulaLine>& lines, double size) const
{
    struct Set
    {
        defStcFormulaBox left;
        defStcFormulaBox right;
        bool aligned;
    };
    std::vector<Set> set;
    double alignAt = 0;
    for (const defStcFormulaLine& line : lines)
    {
        set.push_back({List(line.left, size, 0), List(line.right, size, 0, true), line.aligned});
        if (line.aligned)
            alignAt = std::max(alignAt, set.back().left.width);
    }

    defStcFormulaBox result;
    result.path.setFillRule(Qt::WindingFill);
    double baseline = 0;
    for (std::size_t i = 0; i < set.size(); ++i)
    {
        const Set& line = set[i];
        defStcFormulaBox row;
        const double leftX = line.aligned ? alignAt - line.left.width : 0;
        Append(row, line.left, leftX, 0);
        if (line.aligned)
            Append(row, line.right, alignAt, 0);
        row.width = line.aligned ? alignAt + line.right.width : line.left.width;

        if (i > 0)
        {
            // Lines keep a regular pitch unless tall parts would touch.
            const double previousDescent = result.descent - baseline;
            baseline += std::max(1.4 * size, previousDescent + row.ascent + 0.3 * size);
        }
        Append(result, row, 0, baseline);
        result.width = std::max(result.width, row.width);
        if (i == 0)
            result.ascent = row.ascent;
    }
    return result;
}

defStcFormulaBox CFormulaTypesetter::List(const FormulaList& list, double size, int level,
                                          bool afterAlignment) const
{
    defStcFormulaBox box;
    box.path.setFillRule(Qt::WindingFill);
    const std::vector<AtomClass> classes = EffectiveClasses(list, afterAlignment);
    if (afterAlignment && !list.empty() && level == 0)
        box.width = SpaceBetween(AtomClass::Ord, classes.front()) * size;

    const defStcFormulaNode* previous = nullptr;
    double overhang = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const defStcFormulaNode& node = list[i];
        if (previous && level == 0 && node.kind != Kind::Space && previous->kind != Kind::Space)
            box.width += SpaceBetween(classes[i - 1], classes[i]) * size;
        // A slanted letter before an upright sign would lean into it.
        const bool upright =
            node.kind != Kind::Glyphs || node.shape == FontShape::Upright || node.shape == FontShape::Bold;
        if (upright)
            box.width += overhang;

        const defStcFormulaBox part = Node(node, size, level);
        Append(box, part, box.width, 0);
        box.width += part.width;
        overhang = part.italicOverhang;
        previous = &node;
    }
    box.italicOverhang = overhang;
    return box;
}

defStcFormulaBox CFormulaTypesetter::Node(const defStcFormulaNode& node, double size, int level) const
{
    switch (node.kind)
    {
    case Kind::Glyphs:
        return Glyphs(node, size);
    case Kind::Group:
        return List(node.parts[0], size, level);
    case Kind::Fraction:
        return Fraction(node, size, level);
    case Kind::Root:
        return Root(node, size, level);
    case Kind::Scripts:
        return Scripts(node, size, level);
    case Kind::Delimited:
        return Delimited(node, size, level);
    case Kind::Space:
        break;
    }
    defStcFormulaBox space;
    space.width = node.space * size;
    return space;
}

defStcFormulaBox CFormulaTypesetter::Glyphs(const defStcFormulaNode& node, double size) const
{
    const defStcTextShape shape = m_fonts.Shape(node.text, m_family, node.shape, size);
    defStcFormulaBox box = Filled(shape.path);
    box.width = shape.advance;
    if (node.shape == FontShape::Italic || node.shape == FontShape::BoldItalic)
        box.italicOverhang = std::max(0.0, shape.path.boundingRect().right() - shape.advance);
    return box;
}

defStcFormulaBox CFormulaTypesetter::Scripts(const defStcFormulaNode& node, double size, int level) const
{
    const defStcFormulaNode& base = node.parts[0].front();
    defStcFormulaBox box = Node(base, size, level);
    box.path.setFillRule(Qt::WindingFill);
    const double small = size * kScriptScale;
    const bool simpleBase = base.kind == Kind::Glyphs;

    double supShift = simpleBase ? 0.42 * size : std::max(0.42 * size, box.ascent - 0.3 * size);
    double subShift = simpleBase ? 0.24 * size : std::max(0.24 * size, box.descent);
    defStcFormulaBox sup;
    defStcFormulaBox sub;
    if (node.hasSup)
        sup = List(node.parts[2], small, level + 1);
    if (node.hasSub)
        sub = List(node.parts[1], small, level + 1);
    if (node.hasSup && node.hasSub)
    {
        // Keep a clear gap between the two indices.
        const double gap = (subShift - sub.ascent) - (sup.descent - supShift);
        const double wanted = 0.12 * size;
        if (gap < wanted)
            subShift += wanted - gap;
    }

    const double baseWidth = box.width;
    double width = baseWidth;
    if (node.hasSup)
    {
        const double x = baseWidth + box.italicOverhang;
        Append(box, sup, x, -supShift);
        width = std::max(width, x + sup.width);
    }
    if (node.hasSub)
    {
        Append(box, sub, baseWidth, subShift);
        width = std::max(width, baseWidth + sub.width);
    }
    box.width = width + 0.04 * size;
    box.italicOverhang = 0;
    return box;
}

defStcFormulaBox CFormulaTypesetter::Fraction(const defStcFormulaNode& node, double size, int level) const
{
    // Fractions inside a fraction are set smaller, as TeX does, so that the
    // outer bar stays the one the eye follows. The bar stays on the axis of
    // the line around it.
    const double own = m_fractionDepth > 0 ? size * kNestedFractionScale : size;
    ++m_fractionDepth;
    const defStcFormulaBox num = List(node.parts[0], own, level);
    const defStcFormulaBox den = List(node.parts[1], own, level);
    --m_fractionDepth;
    const double axis = m_fonts.AxisHeight(size);
    const double rule = m_fonts.RuleThickness(own);
    const double gap = 0.16 * own;
    const double pad = 0.1 * own;

    defStcFormulaBox box;
    box.path.setFillRule(Qt::WindingFill);
    box.width = std::max(num.width, den.width) + 2 * pad;
    QPainterPath bar;
    bar.addRect(QRectF(0, -axis - rule / 2, box.width, rule));
    box.path.addPath(bar);
    box.ascent = axis + rule / 2;
    box.descent = rule / 2 - axis;

    Append(box, num, (box.width - num.width) / 2, -axis - rule / 2 - gap - num.descent);
    Append(box, den, (box.width - den.width) / 2, -axis + rule / 2 + gap + den.ascent);
    return box;
}

defStcFormulaBox CFormulaTypesetter::Root(const defStcFormulaNode& node, double size, int level) const
{
    const defStcFormulaBox radicand = List(node.parts[0], size, level);
    const double rule = m_fonts.RuleThickness(size);
    const double gap = 0.12 * size;
    const double top = -std::max(radicand.ascent, 0.72 * size) - gap - rule / 2;
    const double bottom = std::max(radicand.descent, 0.0) + 0.05 * size;
    const double hookWidth = 0.55 * size;

    // The sign is drawn as a stroke and turned into an outline, like the
    // lettering, so the picture holds filled paths only.
    QPainterPath sign;
    const double middle = bottom - 0.45 * (bottom - top);
    sign.moveTo(0, middle + 0.06 * size);
    sign.lineTo(0.12 * size, middle);
    sign.lineTo(0.3 * size, bottom);
    sign.lineTo(hookWidth, top);
    sign.lineTo(hookWidth + radicand.width + 0.1 * size, top);
    QPainterPathStroker stroker;
    stroker.setWidth(rule);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);

    defStcFormulaBox box = Filled(stroker.createStroke(sign).simplified());
    Append(box, radicand, hookWidth + 0.05 * size, 0);
    box.width = hookWidth + radicand.width + 0.15 * size;
    return box;
}

defStcFormulaBox CFormulaTypesetter::Delimited(const defStcFormulaNode& node, double size, int level) const
{
    const defStcFormulaBox inner = List(node.parts[0], size, level);
    const double axis = m_fonts.AxisHeight(size);
    const double half = std::max(inner.ascent - axis, inner.descent + axis) + 0.08 * size;

    defStcFormulaBox box;
    box.path.setFillRule(Qt::WindingFill);
    const defStcFormulaBox open = Delimiter(node.text, size, axis, half);
    const defStcFormulaBox close = Delimiter(node.closing, size, axis, half);
    Append(box, open, 0, 0);
    box.width = open.width;
    Append(box, inner, box.width, 0);
    box.width += inner.width + inner.italicOverhang;
    Append(box, close, box.width, 0);
    box.width += close.width;
    return box;
}

defStcFormulaBox CFormulaTypesetter::Delimiter(const QString& text, double size, double axis,
                                               double halfHeight) const
{
    if (text.isEmpty())
        return {};
    const defStcTextShape glyph = m_fonts.Shape(text, m_family, FontShape::Upright, size);
    const QRectF ink = glyph.path.boundingRect();
    if (2 * halfHeight <= ink.height() * 1.05)
    {
        defStcFormulaBox box = Filled(glyph.path);
        box.width = glyph.advance;
        return box;
    }
    // Tall brackets are drawn rather than stretched, so that their strokes
    // keep the weight of the lettering around them.
    const double top = -axis - halfHeight;
    const double bottom = -axis + halfHeight;
    const double stroke = 0.085 * size;
    const double side = 0.08 * size; // room between bracket and content
    QPainterPath shape;
    double width = 0;
    if (text == QStringLiteral("(") || text == QStringLiteral(")"))
    {
        const double depth = 0.1 * size + 0.04 * (bottom - top);
        const double end = 0.4 * stroke;
        const double left = 0.04 * size;
        // A cubic whose middle lies at x = m needs control points at
        // (m - 0.25 * ends) / 0.75.
        const auto control = [&](double middle) { return (middle - 0.25 * (left + depth)) / 0.75; };
        const double outer = control(left);
        const double inner = control(left + stroke);
        const double reach = 0.22 * (bottom - top);
        shape.moveTo(left + depth, top);
        shape.cubicTo(outer, top + reach, outer, bottom - reach, left + depth, bottom);
        shape.lineTo(left + depth + end, bottom);
        shape.cubicTo(inner + end, bottom - reach, inner + end, top + reach, left + depth + end, top);
        shape.closeSubpath();
        width = left + depth + end + side;
    }
    else if (text == QStringLiteral("[") || text == QStringLiteral("]"))
    {
        const double arm = 0.25 * size;
        const double left = 0.06 * size;
        shape.addRect(QRectF(left, top, stroke, bottom - top));
        shape.addRect(QRectF(left, top, arm, stroke * 0.8));
        shape.addRect(QRectF(left, bottom - stroke * 0.8, arm, stroke * 0.8));
        width = left + arm + side;
    }
    else if (text == QStringLiteral("|"))
    {
        shape.addRect(QRectF(side, top, stroke * 0.8, bottom - top));
        width = 2 * side + stroke * 0.8;
    }
    else
    {
        // Braces: the glyph stretched about the axis.
        const double scaleY = 2 * halfHeight / ink.height();
        const double scaleX = std::min(1.4, std::sqrt(scaleY));
        QTransform t;
        t.translate(0, -axis);
        t.scale(scaleX, scaleY);
        t.translate(0, -ink.center().y());
        defStcFormulaBox box = Filled(t.map(glyph.path));
        box.width = glyph.advance * scaleX;
        return box;
    }
    // Closing brackets are the opening ones mirrored.
    if (text == QStringLiteral(")") || text == QStringLiteral("]"))
        shape = QTransform(-1, 0, 0, 1, width, 0).map(shape);
    shape = shape.simplified();
    defStcFormulaBox box = Filled(shape);
    box.width = width;
    return box;
}
