#pragma once

#include "DocumentLauncher.h"

// The launcher on Linux: file permissions through QFile, programs through
// QProcess with an argument list.
class LinuxDocumentLauncher : public DocumentLauncher
{
public:
    bool makeExecutable(const QString &path) override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
};
