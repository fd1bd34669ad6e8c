#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// An icon that is made the first time it is drawn or measured. Reading the
// toolbar's SVG icons (and loading Qt's SVG icon engine for them), and the
// image format plugins Qt loads to read its own toolbar icons, were a good
// part of the work before the main window could appear; none of it is needed
// until the toolbar paints.
QIcon DeferredIcon(std::function<QIcon()> make);

// An SVG icon read from its file when first drawn.
QIcon LazySvgIcon(const QString& file);
