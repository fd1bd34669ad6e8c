#include "tools/picturegen/SvgWriter.h"

#include "tools/picturegen/VectorPicture.h"

#include <cmath>

namespace
{
// Micrometres are far below anything a screen or printer can show.
QByteArray Number(double value)
{
    double rounded = std::round(value * 1000) / 1000;
    if (rounded == 0)
        rounded = 0; // no "-0"
    QByteArray text = QByteArray::number(rounded, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray Colour(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toLatin1();
}

QByteArray PathData(const QPainterPath& path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i)
    {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type)
        {
        case QPainterPath::MoveToElement:
            d += 'M' + Number(e.x) + ' ' + Number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += 'L' + Number(e.x) + ' ' + Number(e.y);
            break;
        case QPainterPath::CurveToElement:
        {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += 'C' + Number(e.x) + ' ' + Number(e.y) + ' ' + Number(c2.x) + ' ' + Number(c2.y) + ' ' +
                 Number(end.x) + ' ' + Number(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // consumed with its curve
        }
    }
    return d;
}

QByteArray ShapeElement(const defStcShape& shape)
{
    QByteArray element = "<path d=\"" + PathData(shape.path) + '"';
    element += " fill=\"" + (shape.fill ? Colour(*shape.fill) : QByteArray("none")) + '"';
    if (shape.fill)
        element +=
            shape.path.fillRule() == Qt::WindingFill ? " fill-rule=\"nonzero\"" : " fill-rule=\"evenodd\"";
    if (shape.stroke)
    {
        const defStcStroke& s = *shape.stroke;
        element += " stroke=\"" + Colour(s.colour) + "\" stroke-width=\"" + Number(s.width) + '"';
        static const char* const caps[] = {"butt", "square", "round"};
        static const char* const joins[] = {"miter", "bevel", "round"};
        const int cap = s.cap == Qt::SquareCap ? 1 : s.cap == Qt::RoundCap ? 2 : 0;
        const int join = s.join == Qt::BevelJoin ? 1 : s.join == Qt::RoundJoin ? 2 : 0;
        element += QByteArray(" stroke-linecap=\"") + caps[cap] + "\" stroke-linejoin=\"" + joins[join] + '"';
        if (!s.dashes.isEmpty())
        {
            QByteArray pattern;
            for (const double length : s.dashes)
                pattern += (pattern.isEmpty() ? "" : ",") + Number(length);
            element += " stroke-dasharray=\"" + pattern + '"';
        }
    }
    return element + "/>\n";
}
} // namespace

QByteArray WriteSvg(const CVectorPicture& picture)
{
    const QByteArray w = Number(picture.Width());
    const QByteArray h = Number(picture.Height());
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
        w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
    for (const defStcShape& shape : picture.Shapes())
        svg += ShapeElement(shape);
    return svg + "</svg>\n";
}
