#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The list of vault item paths that Copy and Cut put on the clipboard: the
// paths joined by "|", in UTF-16 with a byte-order mark (FF FE on this
// machine). Paste and its test read it back the same way.
class ItemClipboard
{
public:
    ItemClipboard() = delete;

    // "application/x-qt-windows-mime;value='Copy'" and "...'Cut'".
    static const char *const CopyFormat;
    static const char *const CutFormat;

    static QByteArray encode(const QStringList &paths);
    // Splits at "|", keeping empty parts; data of any length or without a
    // byte-order mark decodes to something, never fails.
    static QStringList decode(const QByteArray &data);
};
