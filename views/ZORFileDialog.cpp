#include "ZORFileDialog.h"

#include "FileModelRetirement.h"
#include "PathAnswers.h"
#include "UserActivity.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QValidator>

namespace
{
// Refuses the change of the name field that would name something on a share
// that does not answer: at every change the base class asks the disk about the
// typed names on the window's thread, which would wait on the share.
class AnsweringNames : public QValidator
{
public:
    explicit AnsweringNames(QFileDialog *dialog) : QValidator(dialog), m_dialog(dialog) {}

    State validate(QString &input, int &) const override
    {
        // Several names are quoted, each in the shown folder.
        QStringList names;
        if (input.contains(QLatin1Char('"'))) {
            const QStringList tokens = input.split(QLatin1Char('"'));
            for (int i = 1; i < tokens.size(); i += 2)
                names << tokens.at(i);
        } else {
            names << input.trimmed();
        }
        const QString folder = m_dialog->directory().absolutePath();
        for (const QString &name : qAsConst(names)) {
            if (name.isEmpty())
                continue;
            // The base class tries the name in the shown folder, then as a path of its own.
            QStringList paths{folder + QLatin1Char('/') + name};
            if (name.startsWith(QLatin1Char('/')))
                paths << name;
            else if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
                paths << QDir::homePath() + name.mid(1);
            for (const QString &path : qAsConst(paths))
                if (!PathAnswers::answers(path))
                    return Invalid;
        }
        return Acceptable;
    }

private:
    QFileDialog *m_dialog;
};

// The folder a file dialog of the program showed last, as the base class
// remembers it for the next one.
QString &lastShownFolder()
{
    static QString folder;
    return folder;
}

// The nearest folder at or above `path` that answers.
QString answeringFolder(const QString &path)
{
    return PathAnswers::answeringFolder(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

// Local folders of a list of addresses that do not answer, left out.
QStringList answeringUrls(const QStringList &urls)
{
    QStringList kept;
    for (const QString &url : urls) {
        const QString path = QUrl(url).toLocalFile();
        if (path.isEmpty() || PathAnswers::answers(path))
            kept << url;
    }
    return kept;
}

// The base class opens every dialog first where the last one was (this run's,
// else the one it stored), and shows its stored history and side bar, asking
// the disk about each on the window's thread; only then does it go where it is
// asked. A share may have stopped answering since: what does not answer is
// moved to the nearest folder that does, or left out.
void keepRememberedFoldersAnswering()
{
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    qt.beginGroup(QStringLiteral("FileDialog"));
    const QString stored = QUrl(qt.value(QStringLiteral("lastVisited")).toString()).toLocalFile();
    if (!stored.isEmpty() && !PathAnswers::answers(stored))
        qt.setValue(QStringLiteral("lastVisited"), QUrl::fromLocalFile(answeringFolder(stored)).toString());
    for (const QString &key : {QStringLiteral("history"), QStringLiteral("shortcuts")}) {
        const QStringList urls = qt.value(key).toStringList();
        const QStringList kept = answeringUrls(urls);
        if (kept != urls)
            qt.setValue(key, kept);
    }
    // This run's last folder moves only with a dialog, whose making asks the
    // disk about it, unless it finds no stored state to restore.
    const QString shown = lastShownFolder();
    if (shown.isEmpty() || PathAnswers::answers(shown))
        return;
    const QString safe = answeringFolder(shown);
    QVariantMap state;
    for (const QString &key : qt.allKeys())
        state.insert(key, qt.value(key));
    qt.remove(QString());
    qt.sync();
    {
        QFileDialog mover(nullptr, QString(), safe);
        mover.setOption(QFileDialog::DontUseNativeDialog);
        mover.setIconProvider(FileModelRetirement::iconProvider());
        FileModelRetirement::retire(mover.findChild<QFileSystemModel *>());
    }
    state.insert(QStringLiteral("lastVisited"), QUrl::fromLocalFile(safe).toString());
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        qt.setValue(it.key(), it.value());
    lastShownFolder() = safe;
}

// For the constructor that names no folder: the remembered ones made safe
// before the base class asks about them.
QWidget *rememberedFoldersChecked(QWidget *parent)
{
    keepRememberedFoldersAnswering();
    return parent;
}

// The folder a caller asks for, or the nearest one above it that answers.
QString answeringOrAbove(const QString &asked)
{
    if (asked.isEmpty() || PathAnswers::answers(QDir::current().absoluteFilePath(asked)))
        return asked;
    return answeringFolder(asked);
}

// Where a dialog opens, none of the folders the base class asks about on the
// way waiting on a share that stopped answering.
QString answeringStart(const QString &asked)
{
    keepRememberedFoldersAnswering();
    return answeringOrAbove(asked);
}
} // namespace

ZORFileDialog::ZORFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, answeringStart(directory), filter)
{
    setOption(QFileDialog::DontUseNativeDialog);
    keepOffStuckShares();

    if (auto *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
    matchAllWithoutPattern();
}

ZORFileDialog::ZORFileDialog(QWidget *parent, Qt::WindowFlags flags)
    : QFileDialog(rememberedFoldersChecked(parent), flags)
{
    setOption(QFileDialog::DontUseNativeDialog);
    keepOffStuckShares();
    matchAllWithoutPattern();
}

ZORFileDialog::~ZORFileDialog()
{
    lastShownFolder() = directory().absolutePath();
    // Its information thread may wait on a share that stopped answering: the
    // model is not deleted with the dialog, which would wait for that thread.
    FileModelRetirement::retire(findChild<QFileSystemModel *>());
}

void ZORFileDialog::setDirectory(const QString &directory)
{
    QFileDialog::setDirectory(answeringOrAbove(directory));
}

void ZORFileDialog::matchAllWithoutPattern()
{
    // "All Files (*)" gives the folder's model the pattern "*", which it
    // makes into a regular expression again for every entry each time it
    // sorts or filters the folder: half a second for a folder of 20 000
    // files, while the window does not answer. No pattern shows the same.
    auto *model = findChild<QFileSystemModel *>();
    if (model && model->nameFilters() == QStringList(QStringLiteral("*")))
        model->setNameFilters({});
}

void ZORFileDialog::changeEvent(QEvent *e)
{
    QFileDialog::changeEvent(e);
    // The base class names its filter again for a new language, and so gives
    // the model its pattern back.
    if (e->type() == QEvent::LanguageChange)
        matchAllWithoutPattern();
}

void ZORFileDialog::keepOffStuckShares()
{
    // The base class's own provider goes with the dialog, and the model may
    // outlive it.
    setIconProvider(FileModelRetirement::iconProvider());
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        name->setValidator(new AnsweringNames(this));
        connect(name, &QLineEdit::inputRejected, this, [this, name] {
            QToolTip::showText(name->mapToGlobal(QPoint(0, name->height())),
                               tr("This folder does not answer: it may be on a network share whose server went away."),
                               name);
            emit userAction();
        });
    }
}

void ZORFileDialog::setFoldersSelectable(bool selectable)
{
    foldersSelectable = selectable;
    // labelText() reads the button, which the base class renames later.
    acceptCaption = labelText(QFileDialog::Accept);
    // Joined after the base class's own handlers, so these run after them.
    if (auto *list = findChild<QListView *>(QStringLiteral("listView")); list && list->selectionModel())
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ZORFileDialog::keepAcceptCaption,
                Qt::UniqueConnection);
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, &ZORFileDialog::keepAcceptCaption, Qt::UniqueConnection);
    keepAcceptCaption();
}

void ZORFileDialog::keepAcceptCaption()
{
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *accept =
        buttons ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save)
                : nullptr;
    // The base class names it "Open" whenever a folder is among the chosen.
    if (foldersSelectable && accept && !namesTypedFolder())
        accept->setText(acceptCaption);
}

QStringList ZORFileDialog::chosenPaths() const
{
    return rowsTaken.isEmpty() ? selectedFiles() : rowsTaken;
}

QStringList ZORFileDialog::selectedRowPaths() const
{
    QStringList paths;
    const QAbstractItemView *shown = nullptr;
    for (const char *name : {"listView", "treeView"}) {
        const auto *view = findChild<QAbstractItemView *>(QLatin1String(name));
        if (view && view->isVisible())
            shown = view;
    }
    if (!shown || !shown->selectionModel())
        return paths;
    const QModelIndexList rows = shown->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows) {
        const QString path = row.data(QFileSystemModel::FilePathRole).toString();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

bool ZORFileDialog::namesTypedFolder() const
{
    const auto *edit = findChild<const QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text().trimmed() : QString();
    // Several quoted names are files picked in the list.
    if (typed.isEmpty() || typed.startsWith(QLatin1Char('"')))
        return false;
    QString path = typed;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    return QFileInfo(directory().absoluteFilePath(path)).isDir();
}

void ZORFileDialog::accept()
{
    rowsTaken.clear();
    // The base class would open a selected folder instead of returning it. A
    // folder typed into the name field is still opened, as in every file dialog.
    if (foldersSelectable && !namesTypedFolder()) {
        const QStringList rows = selectedRowPaths();
        if (!rows.isEmpty()) {
            rowsTaken = rows;
            QDialog::accept();
            return;
        }
    }
    if (selectedFiles().isEmpty())
        return;
    // The base class asks before overwriting in save mode, enters a typed folder, checks that chosen files
    // exist, and emits filesSelected itself when it ends the dialog.
    QFileDialog::accept();
}

void ZORFileDialog::On_UserAction()
{
    emit userAction();
}

bool ZORFileDialog::event(QEvent *e)
{
    if (isUserActivity(e->type()))
        emit userAction();
    return QFileDialog::event(e);
}
