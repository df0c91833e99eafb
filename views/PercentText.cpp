#include "PercentText.h"

#include <QLocale>

QString PercentText::of(qint64 value)
{
    //: A percentage; %1 is the number, already in the language's digits. Keep the
    //: space before the sign non-breaking where the language puts one.
    return tr("%1%").arg(QLocale().toString(value));
}
