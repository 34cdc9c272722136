// SPDX-License-Identifier: MIT
#include "FindFilesJob.h"

#include "MusicLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// "*.mp3" without regard to case, on the raw name: no regular expression, no decoding of the
// nine names in ten that are not songs.
bool isMp3Name(const char *name, size_t length)
{
    if (length < 4)
        return false;
    const char *ext = name + length - 4;
    return ext[0] == '.' && (ext[1] | 0x20) == 'm' && (ext[2] | 0x20) == 'p' && ext[3] == '3';
}

QString joined(const QString &dir, const QString &name)
{
    return dir.endsWith(u'/') ? QString(dir + name) : QString(dir + u'/' + name);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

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
        lePathMusicas(path);
    }
}

void FindFilesJob::OnFinished()
{
    if (onJobFinished)
        onJobFinished(listOfMusics);
}

void FindFilesJob::lePathMusicas(const QString &path)
{
    if (path.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    if (onChangeDirectory)
        onChangeDirectory(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcMusic).noquote()
            << u"cannot read directory "_s + path + u": "_s + errorText(errno);
        return;
    }
    std::vector<DirId> ancestors;
    walk(fd, QDir::cleanPath(QFileInfo(path).absoluteFilePath()), {st.st_dev, st.st_ino},
         ancestors);
}

// One listing per directory, read once: the entry types come with the names, so only links
// (and file systems that give no types) cost a stat.
void FindFilesJob::walk(int fd, const QString &path, DirId id, std::vector<DirId> &ancestors)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        qCWarning(lcMusic).noquote()
            << u"cannot read directory "_s + path + u": "_s + errorText(errno);
        ::close(fd);
        return;
    }
    ancestors.push_back(id);

    QStringList songs;
    QStringList subdirs;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            // What was listed before a failure stays; the directory's remainder is skipped.
            if (errno != 0)
                qCWarning(lcMusic).noquote()
                    << u"cannot read directory "_s + path + u": "_s + errorText(errno);
            break;
        }
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat target;
            if (::fstatat(fd, name, &target, 0) != 0)
                continue; // a dangling link lists as nothing
            type = S_ISDIR(target.st_mode) ? DT_DIR : S_ISREG(target.st_mode) ? DT_REG : 0;
        }
        if (type == DT_REG) {
            const size_t length = std::strlen(name);
            if (isMp3Name(name, length))
                songs.append(QFile::decodeName(QByteArray::fromRawData(name, qsizetype(length))));
        } else if (type == DT_DIR) {
            subdirs.append(QFile::decodeName(name));
        }
    }

    std::sort(songs.begin(), songs.end());
    for (const QString &name : std::as_const(songs))
        listOfMusics.append(Musica {joined(path, name), name});

    std::sort(subdirs.begin(), subdirs.end());
    for (const QString &name : std::as_const(subdirs)) {
        if (isAborted())
            break;
        const QString subPath = joined(path, name);
        const int subFd
            = ::openat(fd, QFile::encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (subFd < 0) {
            if (onChangeDirectory)
                onChangeDirectory(subPath);
            qCWarning(lcMusic).noquote()
                << u"cannot read directory "_s + subPath + u": "_s + errorText(errno);
            continue;
        }
        struct stat st;
        if (::fstat(subFd, &st) != 0) {
            ::close(subFd);
            continue;
        }
        const DirId subId {st.st_dev, st.st_ino};
        if (std::find(ancestors.begin(), ancestors.end(), subId) != ancestors.end()) {
            qCInfo(lcMusic).noquote()
                << u"not following a link back into its own tree: "_s + subPath;
            ::close(subFd);
            continue;
        }
        if (onChangeDirectory)
            onChangeDirectory(subPath);
        walk(subFd, subPath, subId, ancestors);
    }
    ancestors.pop_back();
    ::closedir(dir);
}
