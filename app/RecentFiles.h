#pragma once

#include <QStringList>

class CSettings;

// The four most recently opened or saved projects, newest first, kept in
// the settings group "Recent File List" as "File1".."File4".
class CRecentFiles
{
public:
    explicit CRecentFiles(CSettings& settings) : m_settings(settings) {}

    QStringList List() const;
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    CSettings& m_settings;
};
