// SPDX-License-Identifier: MIT
#pragma once

#include "Musica.h"
#include "ThreadJob.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <vector>

// Walks directory trees on a worker thread and collects every MP3 file in them: a directory's
// own songs first, then its subdirectories' in name order. Hidden folders and files are walked
// like any other. Nothing is de-duplicated, so a song reached two ways is listed twice.
class FindFilesJob : public ThreadJob
{
public:
    // UI thread, once, with every song found.
    using OnJobFinished = std::function<void(const QList<Musica> &listOfMusics)>;
    // Worker thread, as the walk enters each directory.
    using OnChangeDirectory = std::function<void(const QString &directory)>;

    FindFilesJob();
    explicit FindFilesJob(const QStringList &paths);
    ~FindFilesJob() override;

    OnJobFinished onJobFinished;
    OnChangeDirectory onChangeDirectory;

protected:
    void ThreadFunction() override;
    void OnFinished() override;

private:
    // A directory as the file system knows it, whatever path or link reached it.
    struct DirId
    {
        dev_t dev;
        ino_t ino;
        friend bool operator==(const DirId &, const DirId &) = default;
    };

    void lePathMusicas(const QString &path);
    // `fd`: the open directory `id` at `path`, closed here. `ancestors`: the directories this walk
    // is inside, so that a link back into one of them is not followed round and round.
    void walk(int fd, const QString &path, DirId id, std::vector<DirId> &ancestors);

    QList<Musica> listOfMusics;
    QStringList listOfPath;
};
