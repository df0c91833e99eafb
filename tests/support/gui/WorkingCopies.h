#pragma once

#include "FileFixtures.h"
#include "MainWindow.h"
#include "WorkingCopyNote.h"
#include "ZORFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// The plain working copies of opened items as the tests find them in the
// private folder. Header-only.
namespace WorkingCopies
{
// Where the working copy of `file` is made.
inline QString copyPathOf(const ZORFile *file)
{
    return MainWindow::tempPath + QLatin1Char('/') + QFileInfo(file->GetFullPhysicalPath()).completeBaseName() +
           QLatin1Char('/') + file->GetName();
}

// Every file in a copy folder of the private folder (plain text of an item).
inline QStringList plainCopies()
{
    QStringList files;
    const QDir folder(MainWindow::tempPath);
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!WorkingCopyNote::isCopyFolderName(name))
            continue;
        QDirIterator it(folder.filePath(name), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << folder.relativeFilePath(it.next());
    }
    return files;
}

// Changes a working copy as an application saving it would: rewritten, its
// time moved on.
inline void edit(const QString &copy, const QByteArray &bytes)
{
    QVERIFY(writeFile(copy, bytes));
    QFile f(copy);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}
} // namespace WorkingCopies
