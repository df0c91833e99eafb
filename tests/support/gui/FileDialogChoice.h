#pragma once

#include <QStringList>

class QWidget;

// Chooses `paths` (files or folders of one folder) in an open ZORFileDialog as a
// user does: the rows selected, then the accept button. For ModalDriver actions:
//
//     driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {file}); });
void chooseFiles(QWidget *dialog, const QStringList &paths);
