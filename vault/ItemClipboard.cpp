#include "ItemClipboard.h"

#include <QTextCodec>

const char *const ItemClipboard::CopyFormat = "application/x-qt-windows-mime;value='Copy'";
const char *const ItemClipboard::CutFormat = "application/x-qt-windows-mime;value='Cut'";

QByteArray ItemClipboard::encode(const QStringList &paths)
{
    return QTextCodec::codecForName("UTF-16")->fromUnicode(paths.join(QLatin1Char('|')));
}

QStringList ItemClipboard::decode(const QByteArray &data)
{
    return QTextCodec::codecForName("UTF-16")->toUnicode(data).split(QLatin1Char('|'));
}
