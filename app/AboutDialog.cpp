/*
 * Builds the form once in the constructor, fills its labels from ServiceSettings and ProductInfo,
 * and keeps it in step with the program's language. Both the constructor and a language change end
 * the form's own text setup with the private retranslateUi(), which clears what the form sets
 * again each time.
 */
#include "AboutDialog.h"

#include "DocumentLauncher.h"
#include "ProductInfo.h"
#include "ServiceSettings.h"

#include "ui_AboutDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui_AboutDialog)
{
    ui->setupUi(this);
    retranslateUi();

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    ui->lblImage->setPixmap(QPixmap(QStringLiteral(":/res/vnox_about.png")));
    const QUrl site = ServiceSettings::makerSite();
    // The link reads as the address without its scheme.
    const QString shown = site.toString(QUrl::RemoveScheme).mid(2);
    // The two-argument arg() fills both places in one pass, so a percent sequence such as "%20" in
    // the encoded address is not taken for a place marker.
    ui->lblURL->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(site.toString(QUrl::FullyEncoded).toHtmlEscaped(), shown.toHtmlEscaped()));
    // Through the program's opener, which reports a browser that cannot be started.
    connect(ui->lblURL, &QLabel::linkActivated, this,
            [](const QString &link) { DocumentLauncher::current()->openUrl(QUrl(link)); });
    ui->lblCopyright->setText(ServiceSettings::makerLine());
    ui->lblSLA->setText(QString());
    ui->lblVersion->setText(QStringLiteral("%1 %2").arg(QStringLiteral("Vennox VeltraneV2"), ProductInfo::version()));
    ui->lbReleaseDate->setText(QStringLiteral("%1: %2").arg(tr("Date"), QStringLiteral("09/10/2015")));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    setModal(true);
}

AboutDialog::~AboutDialog()
{
    // The form object is no QObject, so no parent frees it; its widgets go with the dialog.
    delete ui;
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come first, since they would undo the clearing that follows.
        ui->retranslateUi(this);
        retranslateUi();
    }
}

// What the form's own translation leaves: no sheet on the dialog, no text over the picture.
void AboutDialog::retranslateUi()
{
    setStyleSheet(QString());
    ui->lblImage->setText(QString());
}
