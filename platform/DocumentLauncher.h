#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Where the program hands files and programs to the desktop (the Linux side
// of macOS's "open" command). Programs are always started with an argument
// list, never through a shell. Tests install a fake with setCurrent().
class DocumentLauncher
{
public:
    virtual ~DocumentLauncher();

    // Gives the file's owner execute permission; false when it cannot be set.
    virtual bool makeExecutable(const QString &path) = 0;
    // Starts `program` with `arguments`, not waiting for it; false when it
    // does not start.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;

    // The launcher in use: the one set with setCurrent(), else the Linux one
    // (null restores it).
    static std::shared_ptr<DocumentLauncher> current();
    static void setCurrent(std::shared_ptr<DocumentLauncher> launcher);
};
