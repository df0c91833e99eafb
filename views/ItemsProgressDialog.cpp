/*
 * A progress dialog whose label is an ElidingLabel, so that setItem() can show a long path
 * shortened while itemText() still returns the whole text.
 */
#include "ItemsProgressDialog.h"

#include "ElidingLabel.h"
#include "FormMirror.h"

#include <QCoreApplication>
#include <QStyle>

ItemsProgressDialog::ItemsProgressDialog(int count, QWidget *parent)
    : QProgressDialog(QString(), QCoreApplication::translate("MainWindowClass", "Cancel"), 0, count, parent,
                      Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      line(new ElidingLabel)
{
    line->setAlignment(Qt::Alignment(style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, this)));
    // The dialog owns the label from here on.
    setLabel(line);
    line->setElidedText(QCoreApplication::translate("MainWindowClass", "Processing Items..."));
    setWindowModality(Qt::WindowModal);
    setFixedSize(400, 100);
    // Reaching the last item neither hides nor resets the dialog.
    setAutoClose(false);
    setAutoReset(false);
}

void ItemsProgressDialog::setItem(const QString &action, const QString &path)
{
    const QString shownPath = FormMirror::ownOrder(path);
    // The path gives way first: after an action of 9 characters it starts at 9.
    line->setElidedText(action + shownPath, action.size(), shownPath.size());
}

QString ItemsProgressDialog::itemText() const
{
    return line->fullText();
}
