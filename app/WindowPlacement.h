#pragma once

#include <QRect>
#include <QString>

#include <optional>

class CSettings;
class QScreen;
class QWidget;

// A window's placement as ten numbers: flags, show command, minimised
// position, maximised position and the normal rectangle (left, top, right,
// bottom), stored as "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d".
struct WindowPlacement
{
    static constexpr unsigned kRestoreToMaximized = 2; // flag
    static constexpr unsigned kShowNormal = 1;
    static constexpr unsigned kShowMaximized = 3;

    unsigned flags = 0;
    unsigned showCommand = kShowNormal;
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    QRect normal; // left, top, right, bottom as a rectangle

    QString ToText() const;
    // Exactly ten numbers, or nothing.
    static std::optional<WindowPlacement> FromText(const QString& text);
};

// "Settings/<name>"; nothing when missing, empty or malformed.
std::optional<WindowPlacement> ReadWindowPlacement(const CSettings& settings, const QString& name);
void WriteWindowPlacement(CSettings& settings, const QString& name, const WindowPlacement& placement);

// A rectangle that lies on no connected screen is moved onto the primary
// screen (and shrunk to fit it), so that a placement saved with another
// monitor never opens the window out of reach.
QRect PullOntoScreens(const QRect& rect);
