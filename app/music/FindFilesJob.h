// SPDX-License-Identifier: MIT
#pragma once

#include "Musica.h"
#include "ThreadJob.h"

#include <QList>
#include <QStringList>

#include <functional>

// Walks directory trees on a worker thread and collects every MP3 file in them: a directory's
// own songs first, then its subdirectories' in name order. Nothing is de-duplicated, so a song
// reached two ways is listed twice.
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
    // `ancestors`: the canonical paths of the directories this walk is inside, so that a link
    // back into one of them is not followed round and round.
    void lePathMusicas(const QString &path, QStringList &ancestors);

    QList<Musica> listOfMusics;
    QStringList listOfPath;
};
