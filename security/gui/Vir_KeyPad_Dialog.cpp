#include "Vir_KeyPad_Dialog.h"

#include "DriveSettings.h"
#include "PushButton.h"
#include "RandomDraw.h"
#include "ZORException.h"
#include "ZORLogger.h"

#include "ui_Vir_KeyPad_Dialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QSettings>

#include <memory>
#include <vector>

namespace
{

const int DigitKeys = 18;
const int DigitColumns = 3;
const int LetterKeys = 42;
const int LetterColumns = 7;
const int SymbolKeys = 18;
const int SymbolColumns = 3;
const int KeySize = 30;
const int KeyPitch = 34;

const QString Symbols = QStringLiteral("*+- $!.#%&/?");

// A button shows "&" only when it is doubled; a single one marks a shortcut.
QString caption(QChar c)
{
    return c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
}

// Every character of `set` on a key of its own, then random ones of the set on
// the keys left.
void deal(QButtonGroup *group, int keys, const QString &set)
{
    std::vector<bool> taken(size_t(keys), false);
    for (const QChar c : set) {
        int r;
        do {
            r = int(RandomDraw::bounded(quint32(keys)));
        } while (taken[size_t(r)]);
        group->button(r)->setText(caption(c));
        taken[size_t(r)] = true;
    }
    for (int id = 0; id < keys; ++id) {
        if (!taken[size_t(id)])
            group->button(id)->setText(caption(set.at(int(RandomDraw::bounded(quint32(set.size()))))));
    }
}

} // namespace

Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(const QString &folder_, QWidget *parent)
    : QDialog(parent), ui(new Ui_Vir_KeyPad_Dialog)
{
    ui->setupUi(this);
    translateButtons();

    shift = false;
    init_Keypad();
    random_Keypad();

    // The level is read from the drive's folder and saved there only while
    // that folder stands: the keypad makes none.
    folder = folder_;
    settingsFile = folder + QLatin1Char('/') + QLatin1String(DriveSettings::FileName);
    readLevel();
}

Vir_KeyPad_Dialog::~Vir_KeyPad_Dialog()
{
    delete ui;
}

void Vir_KeyPad_Dialog::translateButtons()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Vir_KeyPad_Dialog", "Enter"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

QButtonGroup *Vir_KeyPad_Dialog::makeKeys(QFrame *frame, int count, int columns)
{
    auto *group = new QButtonGroup(frame);
    for (int id = 0; id < count; ++id) {
        auto *key = new PushButton(QString(), frame);
        key->setFixedSize(KeySize, KeySize);
        key->move(KeyPitch * (id % columns), KeyPitch * (id / columns));
        // Space or Return on a focused key would click it: only the mouse enters text.
        key->setFocusPolicy(Qt::NoFocus);
        key->setAutoDefault(false);
        group->addButton(key, id);
    }
    connect(group, SIGNAL(buttonClicked(QAbstractButton *)), this, SLOT(on_buttonClicked(QAbstractButton *)));
    return group;
}

void Vir_KeyPad_Dialog::init_Keypad()
{
    numGroup = makeKeys(ui->num_frame, DigitKeys, DigitColumns);
    charGroup = makeKeys(ui->char_frame, LetterKeys, LetterColumns);
    specialGroup = makeKeys(ui->special_char_frame, SymbolKeys, SymbolColumns);
}

void Vir_KeyPad_Dialog::random_Keypad()
{
    deal(numGroup, DigitKeys, QStringLiteral("0123456789"));
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    deal(charGroup, LetterKeys, shift ? letters.toUpper() : letters);
    deal(specialGroup, SymbolKeys, Symbols);
    emit userAction();
}

QString Vir_KeyPad_Dialog::getPassword()
{
    return ui->lineEdit->text();
}

// The level only: a failure to read or write it must not keep the user from
// the password, and no box may outlive a lock that closes the keypad.
void Vir_KeyPad_Dialog::readLevel()
{
    try {
        const DriveSettings drive(folder);
        if (!drive.isValid())
            return;
        {
            // Read in memory where the drive takes no work copy; a file that
            // did not decrypt leaves the form's level.
            const auto settings = drive.open();
            if (drive.hasWorkCopy() || drive.hasFile())
                ui->slide_SecureLevel->setValue(settings->value(QStringLiteral("MainWindow/Vkey"), 1).toInt());
        }
        drive.encryptBack();
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "keypad level not read:" << e.message();
    }
}

void Vir_KeyPad_Dialog::saveLevel()
{
    try {
        const DriveSettings drive(folder);
        if (!drive.isValid())
            return;
        {
            const auto settings = drive.open();
            if (!drive.hasWorkCopy() && !drive.hasFile())
                return;
            settings->setValue(QStringLiteral("MainWindow/Vkey"), ui->slide_SecureLevel->value());
            DriveSettings::save(*settings);
        }
        drive.encryptBack();
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "keypad level not saved:" << e.message();
    }
}

void Vir_KeyPad_Dialog::done(int result)
{
    if (!levelSaved) {
        levelSaved = true;
        saveLevel();
    }
    QDialog::done(result);
}

bool Vir_KeyPad_Dialog::event(QEvent *e)
{
    // Key releases do not count: the keypad's activity is clicks and presses.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        emit userAction();
        break;
    case QEvent::LanguageChange: {
        // The button box names its standard buttons again after the form:
        // the keypad's own captions go on top of that.
        const bool handled = QDialog::event(e);
        translateButtons();
        return handled;
    }
    default:
        break;
    }
    return QDialog::event(e);
}

void Vir_KeyPad_Dialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Vir_KeyPad_Dialog::on_slide_SecureLevel_valueChanged(int)
{
    emit userAction();
}

void Vir_KeyPad_Dialog::on_brnReset_clicked()
{
    ui->lineEdit->clear();
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_btnShift_clicked()
{
    shift = !shift;
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_btnBackSpace_clicked()
{
    QString text = ui->lineEdit->text();
    text.chop(1);
    ui->lineEdit->setText(text);
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_checkBox_stateChanged(int state)
{
    ui->lineEdit->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
    emit userAction();
}

void Vir_KeyPad_Dialog::on_buttonClicked(QAbstractButton *button)
{
    const QString text = button->text();
    if (!text.isEmpty())
        ui->lineEdit->setText(ui->lineEdit->text() + text.at(0));
    random_Keypad();
}
