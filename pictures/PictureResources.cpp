#include "pictures/PictureResources.h"

#include "pictures/PictureCatalogue.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace
{
// A fresh copy of the stored bytes, never a view into the resource data, so
// that two loads share nothing.
QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

void LoadJpegResource(unsigned int id, QByteArray& block, QImage& picture)
{
    block = IsJpegId(id) ? ReadResource(QStringLiteral(":/jpg/%1").arg(id)) : QByteArray();
    picture = block.isEmpty() ? QImage() : QImage::fromData(block, "JPEG");
}

QImage LoadJpegFitted(unsigned int id, const QSize& size)
{
    if (!IsJpegId(id) || size.isEmpty())
        return {};
    QFile file(QStringLiteral(":/jpg/%1").arg(id));
    QImageReader reader(&file, "JPEG");
    // The decoder's own scaling pays off from half size down; above that,
    // decoding in full and scaling smoothly is faster and at least as sharp.
    const QSize full = reader.size();
    if (size.width() * 2 <= full.width() && size.height() * 2 <= full.height())
    {
        reader.setScaledSize(size);
        reader.setQuality(100); // smooth scaling after the decoder's own
        return reader.read();
    }
    return reader.read().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void LoadEmfResource(unsigned int id, QByteArray& block, std::unique_ptr<QSvgRenderer>& picture)
{
    block = FindMetafile(id) ? ReadResource(QStringLiteral(":/svg/%1").arg(id)) : QByteArray();
    picture.reset();
    if (block.isEmpty())
        return;
    auto renderer = std::make_unique<QSvgRenderer>(block);
    if (renderer->isValid())
        picture = std::move(renderer);
}

void PrepareMetafile(QSvgRenderer& picture, QPainter& target)
{
    target.setRenderHint(QPainter::Antialiasing, true);
    target.setRenderHint(QPainter::SmoothPixmapTransform, true);
    picture.setAspectRatioMode(Qt::IgnoreAspectRatio);
}
