#include "app/WindowPlacement.h"

#include "app/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

QString WindowPlacement::ToText() const
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(flags)
        .arg(showCommand)
        .arg(minX)
        .arg(minY)
        .arg(maxX)
        .arg(maxY)
        .arg(normal.left())
        .arg(normal.top())
        .arg(normal.left() + normal.width())
        .arg(normal.top() + normal.height());
}

std::optional<WindowPlacement> WindowPlacement::FromText(const QString& text)
{
    const QStringList fields = text.split(u',');
    if (fields.size() != 10)
        return std::nullopt;
    int numbers[10];
    for (int i = 0; i < 10; ++i)
    {
        bool ok = false;
        // The first two fields are unsigned in the stored format.
        numbers[i] =
            i < 2 ? static_cast<int>(fields[i].trimmed().toUInt(&ok)) : fields[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    WindowPlacement p;
    p.flags = static_cast<unsigned>(numbers[0]);
    p.showCommand = static_cast<unsigned>(numbers[1]);
    p.minX = numbers[2];
    p.minY = numbers[3];
    p.maxX = numbers[4];
    p.maxY = numbers[5];
    p.normal = QRect(QPoint(numbers[6], numbers[7]), QSize(numbers[8] - numbers[6], numbers[9] - numbers[7]));
    // A window needs some size; an empty or inverted rectangle counts as malformed.
    if (p.normal.width() < 1 || p.normal.height() < 1)
        return std::nullopt;
    return p;
}

std::optional<WindowPlacement> ReadWindowPlacement(const CSettings& settings, const QString& name)
{
    return WindowPlacement::FromText(settings.Placement(name));
}

void WriteWindowPlacement(CSettings& settings, const QString& name, const WindowPlacement& placement)
{
    settings.SetPlacement(name, placement.ToText());
}

QRect PullOntoScreens(const QRect& rect)
{
    // Enough of the window must show to grab its title bar.
    constexpr int kMinVisible = 48;
    for (const QScreen* screen : QGuiApplication::screens())
    {
        const QRect visible = screen->availableGeometry().intersected(rect);
        if (visible.width() >= kMinVisible && visible.height() >= kMinVisible)
            return rect;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return rect;
    const QRect area = primary->availableGeometry();
    const QSize size = rect.size().boundedTo(area.size()).expandedTo(QSize(kMinVisible, kMinVisible));
    return QRect(area.topLeft(), size);
}
