#pragma once

#include <QStringList>

class QFileDialog;
class QWidget;

// Chooses `paths` (files or folders of one folder) in an open ZORFileDialog as a
// user does: the rows selected, then the accept button. For ModalDriver actions:
//
//     driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {file}); });
void chooseFiles(QWidget *dialog, const QStringList &paths);

// Selects the named rows of the add dialog's shown folder and presses "Encrypt".
void encryptRows(QFileDialog *dialog, const QStringList &names);
