#include "EjectStickDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>

EjectStickDialog::EjectStickDialog(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EjectStickDialog"));
    resize(320, 117);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(320, 117);
    setMaximumSize(320, 117);
    setModal(true);

    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(123, 70, 181, 32);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);

    lblImage = new QLabel(this);
    lblImage->setObjectName(QStringLiteral("lblImage"));
    lblImage->setGeometry(6, 1, 101, 110);
    lblImage->setPixmap(QPixmap(QStringLiteral(":/res/eject.png")));
    lblImage->setScaledContents(true);

    cboFlashDrives = new QComboBox(this);
    cboFlashDrives->setObjectName(QStringLiteral("cboFlashDrives"));
    cboFlashDrives->setGeometry(123, 30, 181, 22);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(123, 10, 141, 16);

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
