#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QProgressDialog>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>

// Watches a pane's model while a command runs: how often the pane was shown
// anew, and, the first time, whether a progress window of `window` was shown
// and what `atFirst` found (say, the command's index on the disk). Header-only.
class PaneRefreshes
{
public:
    PaneRefreshes(QAbstractItemModel *pane, const QWidget *window, std::function<bool()> atFirst)
    {
        m_connection = QObject::connect(pane, &QAbstractItemModel::modelReset, [this, window, atFirst] {
            if (++m_count > 1)
                return;
            m_behindProgress = progressShown(window);
            m_atFirst = atFirst();
        });
    }
    ~PaneRefreshes() { QObject::disconnect(m_connection); }
    PaneRefreshes(const PaneRefreshes &) = delete;
    PaneRefreshes &operator=(const PaneRefreshes &) = delete;

    // Why the command did not end as a long one must: shown anew exactly
    // once, behind its progress window, which is gone now. Empty when it did.
    QString whyNot(const QWidget *window) const
    {
        if (m_count != 1)
            return QStringLiteral("the pane was shown anew %1 times").arg(m_count);
        if (!m_behindProgress)
            return QStringLiteral("the progress window was gone when the pane was shown anew");
        if (!m_atFirst)
            return QStringLiteral("the pane was shown anew before the command's end was on the disk");
        if (progressShown(window))
            return QStringLiteral("the progress window stayed");
        return QString();
    }

    static bool progressShown(const QWidget *window)
    {
        const QList<QProgressDialog *> dialogs = window->findChildren<QProgressDialog *>();
        return std::any_of(dialogs.cbegin(), dialogs.cend(), [](const QProgressDialog *d) { return d->isVisible(); });
    }

private:
    QMetaObject::Connection m_connection;
    int m_count = 0;
    bool m_behindProgress = false;
    bool m_atFirst = false;
};
