#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class CFontSet;
class QPainter;

// One image with all vector pictures of the program side by side, drawn from
// the compiled assets the way the program draws them: formula pictures on the
// pale yellow of their label cells, the others on white.
class CContactSheet
{
public:
    // Drawn over a picture right after it: the place where the print
    // templates get their default values once the print value tables exist.
    using Overlay =
        std::function<void(QPainter& painter, unsigned int id, const QRectF& target, double pxPerMm)>;

    CContactSheet(const CFontSet& fonts, const QString& assetDir);

    void SetOverlay(Overlay overlay);
    // Throws CSourceError for a picture that is missing or cannot be read.
    QImage Render() const;

private:
    const CFontSet& m_fonts;
    QString m_assetDir;
    Overlay m_overlay;
};
