// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Hands a file the app made (an export) to the user: on a desktop a file in a folder they see,
// on a phone the platform's save or share.
class FileExportService : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        bool ok = false;
        QString location; // where the file went, as the user can find it
        QString error;
    };

    ~FileExportService() override;

    // The most recently constructed service that is still alive; null when there is none.
    static FileExportService *instance();

    // `fileName` is a plain name the app chose; an existing file of that name is never replaced.
    virtual Result exportFile(const QString &fileName, const QByteArray &content) = 0;

protected:
    explicit FileExportService(QObject *parent = nullptr);
};

// Writes into a folder: the desktop by default (the documents or home folder where there is no
// desktop), or the folder given.
class QtFileExportService : public FileExportService
{
    Q_OBJECT
public:
    explicit QtFileExportService(const QString &directory = {}, QObject *parent = nullptr);

    Result exportFile(const QString &fileName, const QByteArray &content) override;
    QString directory() const { return m_directory; }

private:
    QString m_directory;
};
