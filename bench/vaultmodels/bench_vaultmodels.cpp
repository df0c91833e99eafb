// Times the vault pane's models on one folder of 100 000 direct children:
// making it the shown container (reset and sort), sorting by each column, the
// data of one screen of rows, and the folder tree's lookups over its folders.
#include "platform/ZORStickManager.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"
#include "views/ZORFileSystemModel.h"
#include "views/ZORFileSystemTreeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace
{

// The fill loop in main makes a folder at every hundredth step and a loose file at the other 99,
// so LooseFiles has to stay 99 times FolderCount. With other ratios the heading printed from these
// constants no longer matches the tree.
constexpr int FolderCount = 1000;
constexpr int FilesPerFolder = 10;
constexpr int LooseFiles = 99000;

// The fixed seed gives each run the same names, sizes and dates. They all draw from this one
// generator, so an added or reordered draw changes all the data after it.
QRandomGenerator random(20201);

// Mixed-case letters, 8 to 40 characters in all, made unique by the number.
QString name(int number)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString tail = QString::number(number);
    // The upper bound is exclusive, so lengths run from 8 to 40. The number counts towards the
    // length: 109999 in a name of 8 leaves two letters.
    const int length = std::max(8, int(random.bounded(8, 41)));
    QString text;
    for (int i = tail.size(); i < length; ++i)
        text += QLatin1Char(letters[random.bounded(52)]);
    return text + tail;
}

void fill(ZORItem *item)
{
    const quint64 fourGiB = quint64(4) << 30;
    // The remainder runs from 0 to 4 GiB inclusive, so a size can need more than 32 bits. The two
    // sizes are drawn apart, which gives their columns unrelated orders.
    item->SetCurrentSize(random.generate64() % (fourGiB + 1));
    item->SetOriginalSize(random.generate64() % (fourGiB + 1));
    const QDateTime base(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC);
    // 315360000 seconds are 3650 days, so dates fall between the start of 2015 and late December
    // 2024.
    item->SetCreatedDate(base.addSecs(qint64(random.bounded(315360000))));
    item->SetModifiedDate(base.addSecs(qint64(random.bounded(315360000))));
}

void addFile(ZORItemContainer *container, int number)
{
    ZORFile *file = container->addFile();
    file->SetName(name(number) + QStringLiteral(".dat"));
    fill(file);
}

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when QApplication is constructed, so this has to come first. The
    // offscreen default needs no display, and a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    ZORFileSystem *root = ZORFileSystem::getInstance();
    ZORStickManager::getInstance()->addStick(QStringLiteral("S"), QStringLiteral("/nonexistent"), QStringLiteral("sdx"),
                                             1, 1, QString(), QString(), QStringLiteral("sdx"), QString(), QString());

    ZORVault *vault = root->addVault(QStringLiteral("Bench"), QStringLiteral("/nonexistent"), QStringLiteral("S"));
    ZORFolder *big = vault->addFolder(QStringLiteral("Big"));
    // Folders and loose files interleaved in creation order.
    int number = 0;
    // Each folder uses 11 numbers, its own and its ten files', so the numbers end at 109999.
    for (int i = 0; i < FolderCount + LooseFiles; ++i) {
        if (i % 100 == 0) {
            ZORFolder *folder = big->addFolder(name(number++));
            for (int f = 0; f < FilesPerFolder; ++f)
                addFile(folder, number++);
            folder->SetCreatedDate(QDateTime(QDate(2016, 1, 1), QTime(0, 0), Qt::UTC).addDays(i / 100));
        } else {
            addFile(big, number++);
        }
    }
    std::printf("folder of %d direct children (%d folders of %d files, %d files)\n", big->getItemCount(), FolderCount,
                FilesPerFolder, LooseFiles);

    ZORFileSystemModel *model = ZORFileSystemModel::getInstance(nullptr);
    ZORFileSystemTreeModel *tree = ZORFileSystemTreeModel::getInstance(nullptr);
    QElapsedTimer t;

    t.start();
    model->setRootItem(big);
    std::printf("setRootItem (reset and sort by name)      %8.2f ms\n", ms(t));
    t.start();
    // Same root, so the difference from the time above shows what sorting unordered children
    // costs.
    model->setRootItem(big);
    std::printf("setRootItem again (already in order)      %8.2f ms\n", ms(t));

    // Indexed by column, so a model with more than seven columns needs more entries here.
    const char *headers[] = {"Name", "Type", "Compressed Size", "Date", "Date Created", "Size", "(last)"};
    for (int column = 0; column < ZORFileSystemModel::ColumnCount; ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            t.start();
            // Each sort starts from the order the one before left: descending from the same column
            // ascending, ascending from the previous column descending.
            model->sort(column, order);
            std::printf("sort column %d %-16s %-10s     %8.2f ms\n", column, headers[column],
                        order == Qt::AscendingOrder ? "ascending" : "descending", ms(t));
        }
    }

    model->sort(0, Qt::AscendingOrder);
    const int roles[] = {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::TextAlignmentRole};
    // The middle start is 975, so its 50 rows centre on row 1000, where folders would give way to
    // files if the model puts folders first.
    for (int first : {0, FolderCount - 25, 50000}) {
        constexpr int Passes = 20;
        double total = 0;
        double firstPass = 0;
        int answered = 0;
        for (int pass = 0; pass < Passes; ++pass) {
            t.start();
            for (int row = first; row < first + 50; ++row) {
                for (int column = 0; column < ZORFileSystemModel::ColumnCount; ++column) {
                    const QModelIndex index = model->index(row, column);
                    for (int role : roles)
                        answered += model->data(index, role).isValid();
                }
            }
            const double elapsed = ms(t);
            // The first pass is reported apart, as it may pay for work later passes reuse, but it
            // also counts in the mean.
            if (pass == 0)
                firstPass = elapsed;
            total += elapsed;
        }
        std::printf("data() of 50 rows from row %5d x 7 columns x 4 roles: first %6.3f ms, mean %6.3f ms (%d values)\n",
                    first, firstPass, total / Passes, answered / Passes);
    }

    // The folder tree: the folder's 1 000 sub-folders, first on an empty cache.
    for (const char *label : {"after a reset", "cached"}) {
        // Only "after a reset" begins with 'a'. The reset happens before the timer starts, so its
        // own cost is left out.
        if (label[0] == 'a')
            tree->setRootItem(nullptr);
        t.start();
        const QModelIndex vaultIndex = tree->index(0, 0);
        const QModelIndex bigIndex = tree->index(0, 0, vaultIndex);
        const int rows = tree->rowCount(bigIndex);
        int consistent = 0;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = tree->index(row, 0, bigIndex);
            // Adds one for each sub-folder whose parent leads back to the big folder and which
            // shows no rows, its ten files not being folders. A sound tree gives a count equal to
            // rows.
            consistent += tree->parent(index) == bigIndex && tree->rowCount(index) == 0;
        }
        std::printf("tree rowCount, index and parent over %d folders, %-13s %8.2f ms (%d consistent)\n", rows, label,
                    ms(t), consistent);
    }

    root->removeAll();
    model->setRootItem(root);
    tree->setRootItem(nullptr);
    return 0;
}
