#pragma once

#include <QIcon>
#include <QString>

// An SVG icon that reads its file the first time it is drawn. Reading the
// toolbar's icons, and loading Qt's SVG icon engine for them, was a good part
// of the work before the main window could appear, and none of it is needed
// until the toolbar paints.
QIcon LazySvgIcon(const QString& file);
