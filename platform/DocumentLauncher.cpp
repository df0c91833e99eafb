#include "DocumentLauncher.h"

#include "XdgDocumentLauncher.h"

#include <QFile>
#include <QProcess>

namespace
{
std::shared_ptr<DocumentLauncher> &chosenLauncher()
{
    static std::shared_ptr<DocumentLauncher> launcher;
    return launcher;
}
} // namespace

DocumentLauncher::~DocumentLauncher() = default;

std::shared_ptr<DocumentLauncher> DocumentLauncher::current()
{
    if (!chosenLauncher())
        chosenLauncher() = std::make_shared<XdgDocumentLauncher>();
    return chosenLauncher();
}

void DocumentLauncher::setCurrent(std::shared_ptr<DocumentLauncher> launcher)
{
    chosenLauncher() = std::move(launcher);
}

bool DocumentLauncher::makeExecutable(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

bool DocumentLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
