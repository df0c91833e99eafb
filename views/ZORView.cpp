#include "ZORView.h"

#include "ZORFileSystemModel.h"
#include "ZORItemContainer.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>

namespace
{

// Loaded once: paint runs for every update of the view.
const QImage &watermark(bool mirrored)
{
    static const QImage image(QStringLiteral(":/res/vennox_watermark_vault.png"));
    static const QImage flipped = image.mirrored(true, false);
    return mirrored ? flipped : image;
}

} // namespace

void ZORView::dragEnter(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(QStringLiteral("application/x-zoritem"))) {
        event->acceptProposedAction();
        return;
    }
    if (mime->hasUrls()) {
        // The list is read as a C string: up to its first zero byte, never past its end.
        QByteArray list = mime->data(QStringLiteral("text/uri-list"));
        const int zero = list.indexOf('\0');
        if (zero >= 0)
            list.truncate(zero);
        if (list.startsWith("file://")) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void ZORView::paint(QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model || model->objectName() != QLatin1String("ZORFileSystemModel"))
        return;
    const int w = view->width();
    const int h = view->height();
    const bool rightToLeft = view->layoutDirection() == Qt::RightToLeft;
    const QImage &image = watermark(rightToLeft);

    QPainter painter(view->viewport());
    if (model->rowCount(QModelIndex()) <= 0) {
        const auto *contents = qobject_cast<const ZORFileSystemModel *>(model);
        const ZORItemContainer *root = contents ? contents->getRootItem() : nullptr;
        const QString hint = root && root->GetClassName() == QLatin1String("ZORFileSystem")
                                 ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
                                 : QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
        painter.setPen(QColor(Qt::lightGray));
        painter.setFont(QFont(QStringLiteral("Arial"), 20, 75, false));
        painter.drawText(QRect(rightToLeft ? 0 : -100, 0, w, h), Qt::AlignCenter, hint);
    } else {
        painter.setOpacity(2.0 / 9.0);
    }
    painter.drawImage(rightToLeft ? -50 : w + 50 - image.width(), 0, image);
}
