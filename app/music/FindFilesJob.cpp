// SPDX-License-Identifier: MIT
#include "FindFilesJob.h"

#include "MusicLog.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

FindFilesJob::FindFilesJob() = default;

FindFilesJob::FindFilesJob(const QStringList &paths)
    : listOfPath(paths)
{
}

FindFilesJob::~FindFilesJob()
{
    stopWorker();
}

void FindFilesJob::ThreadFunction()
{
    for (const QString &path : std::as_const(listOfPath)) {
        if (isAborted())
            return;
        QStringList ancestors;
        lePathMusicas(path, ancestors);
    }
}

void FindFilesJob::OnFinished()
{
    if (onJobFinished)
        onJobFinished(listOfMusics);
}

void FindFilesJob::lePathMusicas(const QString &path, QStringList &ancestors)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return;
    if (onChangeDirectory)
        onChangeDirectory(path);

    // QDir reports an unreadable directory as an empty one; say so instead.
    if (!info.isReadable() || !info.isExecutable()) {
        qCWarning(lcMusic).noquote() << u"cannot read directory "_s + path;
        return;
    }
    const QString canonical = info.canonicalFilePath();
    ancestors.append(canonical);

    const QDir dir(path);
    // The pattern matches without regard to case, so "B.MP3" is listed too.
    const QFileInfoList files = dir.entryInfoList({u"*.mp3"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= 0 && name.mid(dot).toLower() == u".mp3"_s)
            listOfMusics.append(Musica {file.absoluteFilePath(), name});
    }
    const QFileInfoList subdirs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &sub : subdirs) {
        if (isAborted())
            break;
        if (ancestors.contains(sub.canonicalFilePath())) {
            qCInfo(lcMusic).noquote()
                << u"not following a link back into its own tree: "_s + sub.absoluteFilePath();
            continue;
        }
        lePathMusicas(sub.absoluteFilePath(), ancestors);
    }
    ancestors.removeLast();
}
