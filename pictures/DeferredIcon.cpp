#include "pictures/DeferredIcon.h"

#include <QIconEngine>

#include <memory>

namespace
{
class CDeferredIconEngine final : public QIconEngine
{
public:
    explicit CDeferredIconEngine(std::function<QIcon()> make)
        : m_icon(std::make_shared<Made>(Made{std::move(make), {}, false}))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // The engine is asked in device pixels; the icon made must not scale
    // them a second time.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    QString key() const override { return QStringLiteral("kalven-deferred"); }
    QIconEngine* clone() const override { return new CDeferredIconEngine(*this); }

private:
    struct Made
    {
        std::function<QIcon()> make;
        QIcon icon;
        bool done;
    };

    const QIcon& Icon()
    {
        if (!m_icon->done)
        {
            m_icon->icon = m_icon->make();
            m_icon->done = true;
        }
        return m_icon->icon;
    }

    std::shared_ptr<Made> m_icon; // copies share what was made
};
} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new CDeferredIconEngine(std::move(make)));
}

QIcon LazySvgIcon(const QString& file)
{
    return DeferredIcon([file] { return QIcon(file); });
}
