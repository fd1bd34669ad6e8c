#include "app/RecentFiles.h"

#include "app/Settings.h"

#include <QFileInfo>

namespace
{
bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

QStringList CRecentFiles::List() const
{
    return m_settings.RecentFiles();
}

void CRecentFiles::Add(const QString& path)
{
    QStringList files = List();
    files.removeIf([&](const QString& f) { return SameFile(f, path); });
    files.prepend(QFileInfo(path).absoluteFilePath());
    m_settings.SetRecentFiles(files.mid(0, CSettings::kRecentFileCount));
}

void CRecentFiles::Remove(const QString& path)
{
    QStringList files = List();
    files.removeIf([&](const QString& f) { return SameFile(f, path); });
    m_settings.SetRecentFiles(files);
}
