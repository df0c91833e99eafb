#include "DocumentLauncher.h"

#include "LinuxDocumentLauncher.h"

namespace
{
std::shared_ptr<DocumentLauncher> &chosen()
{
    static std::shared_ptr<DocumentLauncher> launcher;
    return launcher;
}
} // namespace

DocumentLauncher::~DocumentLauncher() = default;

std::shared_ptr<DocumentLauncher> DocumentLauncher::current()
{
    if (chosen())
        return chosen();
    return std::make_shared<LinuxDocumentLauncher>();
}

void DocumentLauncher::setCurrent(std::shared_ptr<DocumentLauncher> launcher)
{
    chosen() = std::move(launcher);
}
