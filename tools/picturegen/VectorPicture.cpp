#include "tools/picturegen/VectorPicture.h"

#include <QPainter>

CVectorPicture::CVectorPicture(double widthMm, double heightMm) : m_width(widthMm), m_height(heightMm) {}

void CVectorPicture::AddFill(const QPainterPath& path, const QColor& colour)
{
    AddShape({path, colour, std::nullopt});
}

void CVectorPicture::AddStroke(const QPainterPath& path, const defStcStroke& stroke)
{
    AddShape({path, std::nullopt, stroke});
}

void CVectorPicture::AddShape(const defStcShape& shape)
{
    if (!shape.path.isEmpty())
        m_shapes.push_back(shape);
}

void CVectorPicture::Paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_width, target.height() / m_height);
    for (const defStcShape& shape : m_shapes)
    {
        if (shape.fill)
            painter.fillPath(shape.path, *shape.fill);
        if (shape.stroke)
        {
            QPen pen(shape.stroke->colour, shape.stroke->width, Qt::SolidLine, shape.stroke->cap,
                     shape.stroke->join);
            if (!shape.stroke->dashes.isEmpty())
            {
                // QPen measures dashes in pen widths, the picture in millimetres.
                QList<qreal> pattern;
                for (const double length : shape.stroke->dashes)
                    pattern.append(length / shape.stroke->width);
                pen.setDashPattern(pattern);
            }
            painter.strokePath(shape.path, pen);
        }
    }
    painter.restore();
}
