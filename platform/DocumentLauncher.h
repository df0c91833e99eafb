#pragma once

#include <QString>

#include <memory>

// Opens documents in the applications the desktop associates with them. The
// program only talks to this; the Linux implementation is XdgDocumentLauncher,
// and tests install a fake with setCurrent().
class DocumentLauncher
{
public:
    enum class Result { Opened, NoDefaultApplication, Failed };

    virtual ~DocumentLauncher();

    // Opens `path` (absolute) in its default application, without waiting for it.
    virtual Result openDefault(const QString &path) = 0;
    // Opens `path` with `application`: a ".desktop" file or an executable file.
    virtual bool openWith(const QString &application, const QString &path) = 0;

    // The launcher the program uses: one set with setCurrent() (null clears it),
    // else the desktop's.
    static std::shared_ptr<DocumentLauncher> current();
    static void setCurrent(std::shared_ptr<DocumentLauncher> launcher);
};
