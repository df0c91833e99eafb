// Texts that Qt's own widgets show in the program's forms, in the contexts Qt
// translates them in. Listing them here brings them into the program's
// catalogues, which Qt consults like its own, so that, for example, the local
// folder tree's "Name" header follows the chosen language.
#include <QtGlobal>

namespace
{
[[maybe_unused]] const char *const qtTexts[] = {
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};
} // namespace
