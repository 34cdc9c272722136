// SPDX-License-Identifier: MIT
#include "FileExportService.h"

#include "CurrentInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
CurrentInstance<FileExportService> s_current;

QString defaultDirectory()
{
    for (auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        QString dir = QStandardPaths::writableLocation(location);
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            return dir;
    }
    return QDir::homePath();
}
} // namespace

FileExportService::FileExportService(QObject *parent)
    : QObject(parent)
{
    s_current.add(this);
}

FileExportService::~FileExportService()
{
    s_current.remove(this);
}

FileExportService *FileExportService::instance()
{
    return s_current.current();
}

QtFileExportService::QtFileExportService(const QString &directory, QObject *parent)
    : FileExportService(parent)
    , m_directory(directory)
{
}

FileExportService::Result QtFileExportService::exportFile(const QString &fileName,
                                                          const QByteArray &content)
{
    Result result;
    const QString name = QFileInfo(fileName).fileName(); // never a path of the caller's
    if (name.isEmpty() || name.startsWith(u'.')) {
        result.error = u"nome de arquivo inválido"_s;
        return result;
    }
    const QDir dir(m_directory.isEmpty() ? defaultDirectory() : m_directory);
    const QFileInfo base(name);
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base.completeBaseName() + u" ("_s + QString::number(n) + u")."_s
                            + base.suffix());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    result.location = QDir::toNativeSeparators(path);
    return result;
}
