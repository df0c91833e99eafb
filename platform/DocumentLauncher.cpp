#include "DocumentLauncher.h"

#include "XdgDocumentLauncher.h"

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
