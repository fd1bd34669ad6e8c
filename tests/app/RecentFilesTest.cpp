#include "app/RecentFiles.h"
#include "app/Settings.h"

#include <QDir>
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
};

QTEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
