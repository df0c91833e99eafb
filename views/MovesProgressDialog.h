#pragma once

#include <QProgressDialog>

// The progress of the login's settling of moves between vaults that an
// ending cut short. Shown only where the settling takes over a second; it
// has no Cancel: nothing stops the settling half-way.
class MovesProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    // `moves`: the lines of the record, each read and then judged (`steps`).
    MovesProgressDialog(int moves, qint64 steps, QWidget *parent);
};
