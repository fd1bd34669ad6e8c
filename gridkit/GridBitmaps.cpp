#include "gridkit/GridBitmaps.h"

#include <QHash>

namespace
{
QHash<int, QPixmap>& Registry()
{
    static QHash<int, QPixmap> registry;
    return registry;
}

const QString kPrefix = QStringLiteral("#BMP(");
} // namespace

void GridBitmaps::Register(int id, const QPixmap& pixmap)
{
    Registry().insert(id, pixmap);
}

QPixmap GridBitmaps::Find(int id)
{
    return Registry().value(id);
}

QString GridBitmaps::CellValue(int id)
{
    return kPrefix + QString::number(id) + u')';
}

std::optional<int> GridBitmaps::IdOfCellValue(const QString& value)
{
    if (!value.startsWith(kPrefix) || !value.endsWith(u')'))
        return std::nullopt;
    bool ok = false;
    const int id = QStringView(value).sliced(kPrefix.size(), value.size() - kPrefix.size() - 1).toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}
