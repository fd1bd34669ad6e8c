#include "app/PathBytes.h"
#include "app/RecentFiles.h"
#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class RecentFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheFourNewestFirst()
    {
        QTemporaryDir dir;
        CSettings settings(dir.filePath(QStringLiteral("k.ini")));
        CRecentFiles recent(settings);
        const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        for (const char* name : {"a.kvd", "b.kvd", "c.kvd", "d.kvd", "e.kvd"})
            recent.Add(path(name));
        QCOMPARE(recent.List(), (QStringList{path("e.kvd"), path("d.kvd"), path("c.kvd"), path("b.kvd")}));

        // Opening a listed file again moves it to the top, without a duplicate.
        recent.Add(path("c.kvd"));
        QCOMPARE(recent.List(), (QStringList{path("c.kvd"), path("e.kvd"), path("d.kvd"), path("b.kvd")}));

        recent.Remove(path("e.kvd"));
        QCOMPARE(recent.List().size(), 3);
        QCOMPARE(settings.Store().value(QStringLiteral("Recent File List/File1")).toString(), path("c.kvd"));
        QVERIFY(!settings.Store().contains(QStringLiteral("Recent File List/File4")));
    }

    // A project named on a Latin-1 system keeps its bytes in the list, also
    // once the settings file has been written and read again.
    void keepsNamesThatAreNotUtf8()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.path()) + "/St\xfctze.kvd";
        {
            CSettings settings(dir.filePath(QStringLiteral("k.ini")));
            CRecentFiles(settings).Add(PathFromBytes(name));
        }
        // A copy this process has never read comes from the disk alone.
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("k.ini")), dir.filePath(QStringLiteral("copy.ini"))));
        const CSettings reread(dir.filePath(QStringLiteral("copy.ini")));
        QCOMPARE(reread.RecentFiles().size(), 1);
        QCOMPARE(QByteArray::fromStdString(PathBytes(reread.RecentFiles().constFirst())), name);
    }
};

QTEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
