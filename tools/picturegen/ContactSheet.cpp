#include "tools/picturegen/ContactSheet.h"

#include "pictures/PictureCatalogue.h"
#include "tools/picturegen/FontSet.h"
#include "tools/picturegen/SourceError.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kMargin = 40;
constexpr int kGap = 36;
constexpr double kCaptionSize = 5.5; // px per em of the captions, in sheet pixels / 3
const QColor kTint(255, 255, 200);

// One band of the sheet: pictures of one use, at one scale, in columns.
struct defStcBand
{
    MetafileUse use;
    QString heading;
    double pxPerMm;
    int columns;
};

const std::vector<defStcBand>& Bands()
{
    static const std::vector<defStcBand> bands = {
        {MetafileUse::Formula, QStringLiteral("Formelbilder 300–311 (Zellen der Berechnungsseiten)"), 10.0,
         2},
        {MetafileUse::Info, QStringLiteral("Infobilder 350–372 (Variableninfo)"), 3.0, 3},
        {MetafileUse::Print, QStringLiteral("Druckrahmen 380 und Druckvorlagen 381–386"), 1.5, 7},
    };
    return bands;
}
} // namespace

CContactSheet::CContactSheet(const CFontSet& fonts, const QString& assetDir)
    : m_fonts(fonts), m_assetDir(assetDir)
{
}

void CContactSheet::SetOverlay(Overlay overlay)
{
    m_overlay = std::move(overlay);
}

QImage CContactSheet::Render() const
{
    const double captionSize = kCaptionSize * 3;
    const int captionHeight = static_cast<int>(captionSize * 1.6);

    // First pass: the size of every cell, so that the sheet is one piece.
    struct defStcCell
    {
        defStcMetafileInfo info;
        QRect frame;
    };
    std::vector<std::pair<const defStcBand*, std::vector<defStcCell>>> layout;
    int sheetWidth = 0;
    int y = kMargin;
    for (const defStcBand& band : Bands())
    {
        std::vector<defStcCell> cells;
        for (const defStcMetafileInfo& info : MetafileCatalogue())
            if (info.use == band.use)
                cells.push_back({info, QRect()});
        int columnWidth = 0;
        for (const defStcCell& cell : cells)
            columnWidth = std::max(columnWidth, qRound(cell.info.widthMm * band.pxPerMm));
        y += captionHeight * 2;
        for (std::size_t first = 0; first < cells.size(); first += static_cast<std::size_t>(band.columns))
        {
            int rowHeight = 0;
            for (std::size_t i = first; i < std::min(cells.size(), first + band.columns); ++i)
            {
                const int column = static_cast<int>(i - first);
                const QSize size(qRound(cells[i].info.widthMm * band.pxPerMm),
                                 qRound(cells[i].info.heightMm * band.pxPerMm));
                cells[i].frame =
                    QRect(QPoint(kMargin + column * (columnWidth + kGap), y + captionHeight), size);
                rowHeight = std::max(rowHeight, size.height());
                sheetWidth = std::max(sheetWidth, cells[i].frame.right() + kMargin);
            }
            y += captionHeight + rowHeight + kGap;
        }
        layout.push_back({&band, std::move(cells)});
    }

    QImage sheet(sheetWidth, y + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto caption = [&](const QString& text, QPointF at, double size)
    {
        painter.fillPath(m_fonts.Shape(text, FontFamily::Sans, FontShape::Upright, size).path.translated(at),
                         Qt::black);
    };

    for (const auto& [band, cells] : layout)
    {
        caption(band->heading, QPointF(kMargin, cells.front().frame.top() - captionHeight * 1.6),
                captionSize * 1.3);
        for (const defStcCell& cell : cells)
        {
            const QString file = QStringLiteral("%1/svg/%2.svg").arg(m_assetDir).arg(cell.info.id);
            QSvgRenderer renderer(file);
            if (!renderer.isValid())
                throw CSourceError(QStringLiteral("cannot draw the picture"), file);
            caption(QStringLiteral("%1   %2 × %3 mm")
                        .arg(cell.info.id)
                        .arg(cell.info.widthMm, 0, 'f', 2)
                        .arg(cell.info.heightMm, 0, 'f', 2),
                    QPointF(cell.frame.left(), cell.frame.top() - captionSize * 0.5), captionSize);
            painter.fillRect(cell.frame, cell.info.use == MetafileUse::Formula ? kTint : QColor(Qt::white));
            renderer.render(&painter, QRectF(cell.frame));
            if (m_overlay)
                m_overlay(painter, cell.info.id, QRectF(cell.frame), band->pxPerMm);
        }
    }
    return sheet;
}
