/*
 * Builds a window-modal progress dialog whose closing is left to its owner: reaching the last step
 * neither hides nor resets it.
 */
#include "MovesProgressDialog.h"

MovesProgressDialog::MovesProgressDialog(int moves, qint64 steps, QWidget *parent)
    : QProgressDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setLabelText(tr("Finishing %n move(s) of items between vaults that were cut short...", nullptr, moves));
    setCancelButton(nullptr);
    setWindowModality(Qt::WindowModal);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(400);
    setMinimumDuration(1000);
    // QProgressDialog counts in int, so more steps than INT_MAX are capped.
    setRange(0, int(qMin<qint64>(steps, INT_MAX)));
}
