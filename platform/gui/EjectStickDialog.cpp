/*
 * Builds a small modal dialog by hand, with a picture, a prompt, a drive list and OK and Cancel
 * buttons. The children are placed by pixel geometry without a layout and belong to the dialog,
 * which deletes them.
 */
#include "EjectStickDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>

EjectStickDialog::EjectStickDialog(QWidget *parent) : QDialog(parent)
{
    // A name already set on the dialog is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EjectStickDialog"));
    // Wide enough for the longest translation of the prompt in two lines.
    resize(420, 117);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Equal minimum and maximum pin the size. Nothing reflows, so a change here means moving the
    // children too.
    setMinimumSize(420, 117);
    setMaximumSize(420, 117);
    setModal(true);

    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(223, 80, 181, 32);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);

    lblImage = new QLabel(this);
    lblImage->setObjectName(QStringLiteral("lblImage"));
    lblImage->setGeometry(6, 1, 101, 110);
    lblImage->setPixmap(QPixmap(QStringLiteral(":/res/eject.png")));
    lblImage->setScaledContents(true);

    cboFlashDrives = new QComboBox(this);
    cboFlashDrives->setObjectName(QStringLiteral("cboFlashDrives"));
    cboFlashDrives->setGeometry(123, 50, 181, 22);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    // Ends at 46 pixels, just above the list at 50; a prompt that wraps to more lines would be cut
    // off.
    label->setGeometry(123, 4, 281, 42);
    label->setWordWrap(true);

    // Needs the label to exist, as it sets the prompt's text.
    retranslateUi();

    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    QMetaObject::connectSlotsByName(this);
}

EjectStickDialog::~EjectStickDialog() = default;

void EjectStickDialog::retranslateUi()
{
    label->setText(tr("Select a Flash Drive to Eject:"));
}
