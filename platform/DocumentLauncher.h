#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QUrl;

// Opens a local document in an application of the desktop. The program asks
// only through this, so tests can put a recorder in its place.
class DocumentLauncher
{
public:
    enum class Result { Opened, NoDefault, Failed };
    // Told what could not be opened (a path or an address) and why.
    using FailureReport = std::function<void(const QString &target, const QString &reason)>;

    virtual ~DocumentLauncher();

    // Opens the document at `path` with the application the desktop has for its
    // type; NoDefault when there is none.
    virtual Result openDefault(const QString &path) = 0;
    // Opens the document with a chosen application (a ".desktop" file or a
    // program). False when it could not be started.
    virtual bool openWith(const QString &application, const QString &path) = 0;
    // Opens a web address in the desktop's browser; false when no opener started.
    virtual bool openUrl(const QUrl &url);

    // Gives the file's owner execute permission; false when it cannot be set.
    virtual bool makeExecutable(const QString &path);
    // Starts `program` with `arguments` (an argument list, no shell), not
    // waiting for it; false when it does not start.
    virtual bool startDetached(const QString &program, const QStringList &arguments);

    // The desktop's launcher unless setCurrent() chose another (null restores it).
    static std::shared_ptr<DocumentLauncher> current();
    static void setCurrent(std::shared_ptr<DocumentLauncher> launcher);

    // Where the opens report their failures: an opener that cannot be started
    // at once, one that started and then reports a failure when it ends. None
    // by default; called on the thread that opened.
    static void setFailureReport(FailureReport report);

protected:
    static void reportFailure(const QString &target, const QString &reason);
};
