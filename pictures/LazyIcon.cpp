#include "pictures/LazyIcon.h"

#include <QIconEngine>

namespace
{
class CLazySvgIconEngine final : public QIconEngine
{
public:
    explicit CLazySvgIconEngine(QString file) : m_file(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // The caller has already turned the size into device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, 1.0, mode, state);
    }

    // A drawing scales to any size, so the file need not be read to answer.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    bool isNull() override { return m_file.isEmpty(); }
    QString key() const override { return QStringLiteral("kalven-lazy-svg"); }
    QIconEngine* clone() const override { return new CLazySvgIconEngine(*this); }

private:
    const QIcon& Loaded()
    {
        if (m_icon.isNull())
            m_icon = QIcon(m_file);
        return m_icon;
    }

    QString m_file;
    QIcon m_icon;
};
} // namespace

QIcon LazySvgIcon(const QString& file)
{
    return QIcon(new CLazySvgIconEngine(file));
}
