#pragma once

class QWidget;
class ZORItem;

// Chooses `target` in an open ZORBrowseFolderDialog as a user does: a click on
// its row (ancestors expanded), then OK. For ModalDriver actions:
//
//     driver.expectClass("ZORBrowseFolderDialog").run([&](QWidget *d) { chooseBrowseFolder(d, folder); });
void chooseBrowseFolder(QWidget *dialog, ZORItem *target);
