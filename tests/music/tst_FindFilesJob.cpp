// SPDX-License-Identifier: MIT
// The song search on its worker thread, over real directory trees; the test waits on the job's
// completion through the frame clock, never on time.
#include "AppTestEnv.h"
#include "FindFilesJob.h"
#include "Musica.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FindFiles : public ::testing::Test
{
protected:
    QString touch(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QFileInfo(path).absoluteFilePath();
    }
    QString sub(const QString &relative) const
    {
        return QFileInfo(dir.filePath(relative)).absoluteFilePath();
    }

    struct Result
    {
        QList<QList<Musica>> deliveries;
        QStringList directories;
        bool onUiThread = true;
    };
    // Runs a job over `paths` until its finished callback has come, then a few frames more.
    Result run(const QStringList &paths)
    {
        Result r;
        QMutex mutex;
        FindFilesJob job(paths);
        job.onJobFinished = [&](const QList<Musica> &songs) {
            r.deliveries.append(songs);
            r.onUiThread = r.onUiThread
                && QThread::currentThread() == QCoreApplication::instance()->thread();
        };
        job.onChangeDirectory = [&](const QString &d) {
            QMutexLocker lock(&mutex);
            r.directories.append(d);
        };
        job.Start();
        job.WaitFor(&context);
        for (int frames = 0; r.deliveries.isEmpty() && frames < 100000; ++frames) {
            env.loop.advanceFrames(1);
            if (!job.IsDone())
                QThread::yieldCurrentThread();
        }
        env.loop.advanceFrames(3);
        return r;
    }
    static QStringList names(const QList<Musica> &songs)
    {
        QStringList out;
        for (const Musica &m : songs)
            out.append(m.nome);
        return out;
    }

    AppTestEnv env;
    QObject context;
    QTemporaryDir dir;
};

TEST_F(FindFiles, WalksDepthFirstInNameOrderTakingOnlyMp3InAnyCase)
{
    const QString a = touch(u"a.mp3"_s);
    touch(u"b.MP3"_s);
    touch(u"c.txt"_s);
    touch(u"notes.mp3.txt"_s);
    touch(u"x/d.mp3"_s);
    touch(u"x/y/e.Mp3"_s);
    touch(u"w/f.mp3"_s);
    QDir().mkpath(dir.filePath(u"empty"_s));

    const Result r = run({dir.path()});
    ASSERT_EQ(r.deliveries.size(), 1);
    EXPECT_TRUE(r.onUiThread);
    const QList<Musica> &songs = r.deliveries.first();
    EXPECT_EQ(names(songs),
              (QStringList {u"a.mp3"_s, u"b.MP3"_s, u"f.mp3"_s, u"d.mp3"_s, u"e.Mp3"_s}));
    EXPECT_EQ(songs.first(), (Musica {a, u"a.mp3"_s}));
    EXPECT_EQ(r.directories,
              (QStringList {dir.path(), sub(u"empty"_s), sub(u"w"_s), sub(u"x"_s), sub(u"x/y"_s)}));
}

TEST_F(FindFiles, HiddenFoldersAndFilesAreWalkedAndTheSongsAreThoseFindFinds)
{
    touch(u".hidden/song.mp3"_s);
    touch(u".hidden/.deeper/Other.MP3"_s);
    touch(u".dot.mp3"_s);
    touch(u"Zed/z.mp3"_s);
    touch(u"Zed/z.mp3.bak"_s);
    touch(u"Zed/cover.jpg"_s);
    touch(u"mp3"_s);
    touch(u"a/.mp3"_s);
    QDir().mkpath(dir.filePath(u"folder.mp3"_s)); // a folder is not a song

    const Result r = run({dir.path()});
    ASSERT_EQ(r.deliveries.size(), 1);
    const QList<Musica> &songs = r.deliveries.first();
    EXPECT_EQ(names(songs),
              (QStringList {u".dot.mp3"_s, u"song.mp3"_s, u"Other.MP3"_s, u"z.mp3"_s, u".mp3"_s}));
    QStringList paths;
    for (const Musica &m : songs)
        paths.append(m.path);

    QProcess find;
    find.start(u"find"_s, {dir.path(), u"-type"_s, u"f"_s, u"-iname"_s, u"*.mp3"_s});
    ASSERT_TRUE(find.waitForFinished());
    QStringList found
        = QString::fromUtf8(find.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    found.sort();
    paths.sort();
    EXPECT_EQ(paths, found);
}

TEST_F(FindFiles, MissingFoldersAreSkippedAndRepeatedOnesCountTwice)
{
    touch(u"one.mp3"_s);
    const QString missing = dir.filePath(u"nope"_s);

    Result r = run({missing, u""_s});
    ASSERT_EQ(r.deliveries.size(), 1);
    EXPECT_TRUE(r.deliveries.first().isEmpty());
    EXPECT_TRUE(r.directories.isEmpty());

    r = run({dir.path(), missing, dir.path()});
    ASSERT_EQ(r.deliveries.size(), 1);
    EXPECT_EQ(names(r.deliveries.first()), (QStringList {u"one.mp3"_s, u"one.mp3"_s}));
}

TEST_F(FindFiles, ALinkBackIntoItsOwnTreeIsNotFollowedButOtherLinksAre)
{
    touch(u"top/a.mp3"_s);
    touch(u"other/b.mp3"_s);
    ASSERT_TRUE(QFile::link(dir.filePath(u"top"_s), dir.filePath(u"top/loop"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"other"_s), dir.filePath(u"top/z-other"_s)));

    const Result r = run({dir.filePath(u"top"_s)});
    ASSERT_EQ(r.deliveries.size(), 1);
    EXPECT_EQ(names(r.deliveries.first()), (QStringList {u"a.mp3"_s, u"b.mp3"_s}));
}

TEST_F(FindFiles, AnUnreadableFolderIsSkippedAndTheRestStillComes)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    touch(u"a.mp3"_s);
    touch(u"locked/hidden.mp3"_s);
    touch(u"open/b.mp3"_s);
    QFile::setPermissions(dir.filePath(u"locked"_s), QFileDevice::Permissions());
    const Result r = run({dir.path()});
    QFile::setPermissions(dir.filePath(u"locked"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(r.deliveries.size(), 1);
    EXPECT_EQ(names(r.deliveries.first()), (QStringList {u"a.mp3"_s, u"b.mp3"_s}));
}

TEST(ThreadJobs, UpdateRunsTheCompletionEachTimeButWaitForOnlyOnceAndAnAbortNeverCompletes)
{
    AppTestEnv env;
    QObject context;
    struct Counting : ThreadJob
    {
        int finished = 0;
        ~Counting() override { stopWorker(); }
        void OnFinished() override { ++finished; }
    };
    Counting job;
    EXPECT_FALSE(job.Update());
    job.setIsDone(true);
    EXPECT_TRUE(job.Update());
    EXPECT_TRUE(job.Update());
    EXPECT_EQ(job.finished, 2);

    Counting waited;
    waited.Start();
    waited.WaitFor(&context);
    while (!waited.IsDone())
        QThread::yieldCurrentThread();
    env.loop.advanceFrames(5);
    EXPECT_EQ(waited.finished, 1);

    // Aborted before its work starts: the worker ends without marking the job done.
    struct Blocked : ThreadJob
    {
        ~Blocked() override { stopWorker(); }
        void ThreadFunction() override
        {
            while (!isAborted())
                QThread::yieldCurrentThread();
        }
    };
    Blocked blocked;
    blocked.Start();
    blocked.Abort();
    blocked.WaitFor(&context);
    env.loop.advanceFrames(3);
    EXPECT_FALSE(blocked.IsDone());
}

TEST(SongListBody, IsACompactArrayInOrderAndCountsUtf8Bytes)
{
    EXPECT_EQ(Musica::listToJSON({}), QByteArray("[]"));
    const QByteArray body = Musica::listToJSON(
        {{u"/m/Canção \"1\".mp3"_s, u"Canção \"1\".mp3"_s}, {u"/m/b\\c.mp3"_s, u"b\\c.mp3"_s}});
    EXPECT_EQ(body,
              QByteArray(R"([{"path":"/m/Canção \"1\".mp3","nome":"Canção \"1\".mp3"},)"
                         R"({"path":"/m/b\\c.mp3","nome":"b\\c.mp3"}])"));
    // Each ç and ã is two bytes.
    EXPECT_EQ(body.size(), QString::fromUtf8(body).size() + 4);
}

} // namespace
