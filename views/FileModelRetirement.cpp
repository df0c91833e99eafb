#include "FileModelRetirement.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QList>
#include <QTimer>

namespace
{
// A folder of this process that is always there, on no disk: its listing
// needs no other file system, so its answer only says that the thread got
// through everything asked before it.
const char *const ProbeFolder = "/proc/self/fdinfo";

// Held here, also when never deleted, so nothing counts as lost.
QList<QFileSystemModel *> &waitingModels()
{
    static QList<QFileSystemModel *> models;
    return models;
}

void askProbe(QFileSystemModel *model)
{
    const QString probe = QDir::cleanPath(QString::fromLatin1(ProbeFolder));
    QObject::connect(model, &QFileSystemModel::directoryLoaded, model, [model, probe](const QString &path) {
        if (QDir::cleanPath(path) != probe)
            return;
        // The thread waits for work again: the join is immediate.
        waitingModels().removeOne(model);
        model->deleteLater();
    });
    // An unchanged root lists nothing: the model then stays to the end.
    model->setRootPath(probe);
}
} // namespace

void FileModelRetirement::retire(QFileSystemModel *model)
{
    if (!model || waitingModels().contains(model))
        return;
    model->setParent(nullptr);
    model->disconnect();
    // A change seen on disk would queue another listing, which may stick
    // after the probe's answer and so be joined.
    model->setOption(QFileSystemModel::DontWatchForChanges);
    waitingModels().append(model);
    // Once the owner is gone: the root's change then reaches nobody.
    QTimer::singleShot(0, model, [model] { askProbe(model); });
}

int FileModelRetirement::waiting()
{
    return waitingModels().size();
}

QFileIconProvider *FileModelRetirement::iconProvider()
{
    // Never deleted: a retired model may use it at any time.
    static auto *const provider = new QFileIconProvider;
    return provider;
}
