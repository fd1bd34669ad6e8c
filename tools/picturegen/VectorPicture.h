#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>

#include <optional>
#include <vector>

class QPainter;

// How an outline is stroked; lengths in millimetres.
struct defStcStroke
{
    QColor colour = Qt::black;
    double width = 0.25;
    QList<double> dashes; // dash, gap, dash, gap ...; empty for a solid line
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
};

// One element of a picture: a path that is filled, stroked, or both.
struct defStcShape
{
    QPainterPath path;
    std::optional<QColor> fill;
    std::optional<defStcStroke> stroke;
};

// A picture as the generator builds it: paths in millimetres inside a frame
// whose top-left corner is (0, 0). Lettering is already outlines here, so the
// same picture is written as SVG or painted into a JPEG page.
class CVectorPicture
{
public:
    CVectorPicture(double widthMm, double heightMm);

    double Width() const { return m_width; }
    double Height() const { return m_height; }
    const std::vector<defStcShape>& Shapes() const { return m_shapes; }

    void AddFill(const QPainterPath& path, const QColor& colour);
    void AddStroke(const QPainterPath& path, const defStcStroke& stroke);

    // Paints the picture into `target` (device units), stretched to fill it.
    void Paint(QPainter& painter, const QRectF& target) const;

private:
    void AddShape(const defStcShape& shape);

    double m_width;
    double m_height;
    std::vector<defStcShape> m_shapes;
};
