#pragma once

#include <QImage>
#include <QWidget>

// Draws `control` over `canvas`, so that pixels the control leaves alone
// keep what the canvas held. Without flags only the control's own painting
// lands; with DrawWindowBackground Qt first erases the control's area as it
// does on screen, unless the control declares that it paints every pixel.
inline QImage RenderOver(QWidget& control, QImage canvas, QWidget::RenderFlags flags = {})
{
    control.render(&canvas, QPoint(), QRegion(), flags);
    return canvas;
}

inline QImage Canvas(QSize size, const QColor& marker = Qt::magenta)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(marker);
    return image;
}

inline bool AllPixels(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}
