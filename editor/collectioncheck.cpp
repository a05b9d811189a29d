/*
 * Checks the levels of a collection and shows the verdicts in a table. checkCollectionLevel() does
 * the work for one level: read the file, look for problems, then let the demo player try it.
 * checkCollection() runs that over the whole collection in one go. The dialog can be filled with
 * finished verdicts or start with names alone and take each verdict through setVerdict() as it
 * arrives.
 */
#include "collectioncheck.h"

#include "checkprogress.h"
#include "headlessgame.h"
#include "levelcheck.h"
#include "lines.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

std::vector<LevelVerdict> checkCollection(const LevelCollection &collection, qint64 playLimit)
{
    std::vector<LevelVerdict> verdicts;
    // With an empty goOn nobody can say no; the dereference relies on a verdict coming back for
    // each level.
    for (int number = 1; number <= collection.levels.size(); ++number)
        verdicts.push_back(*checkCollectionLevel(collection, number, playLimit, {}));
    return verdicts;
}

// Returns nothing only when the demo report was broken off. A file that cannot be read still gives
// a verdict, with the error under checks and the demo text empty.
std::optional<LevelVerdict> checkCollectionLevel(const LevelCollection &collection, int number, qint64 playLimit,
                                                 const std::function<bool(qint64)> &goOn)
{
    // `number` counts from 1 and the list from 0, while levelPath() takes the number as it is.
    LevelVerdict verdict{collection.levels.at(number - 1), {}, {}};
    QString error;
    const std::optional<toolkit::Lines> level = toolkit::readLevelFile(collection.levelPath(number), &error);
    if (!level) {
        verdict.checks = error;
        return verdict;
    }
    const QStringList problems = levelcheck::problems(*level);
    verdict.checks = problems.isEmpty() ? QCoreApplication::translate("CollectionCheck", "in Ordnung")
                                        : problems.join(QLatin1Char('\n'));
    // Problems alone do not keep the demo player out: a start cell and at least one point cell are
    // enough.
    const bool playable = levelcheck::startCell(*level, 'S') && !levelcheck::pointCells(*level).empty();
    if (!playable) {
        verdict.demo = QCoreApplication::translate("CollectionCheck", "nicht spielbar");
        return verdict;
    }
    const std::optional<QString> demo = demoReport(*level, playLimit, goOn);
    if (!demo)
        return std::nullopt;
    verdict.demo = *demo;
    return verdict;
}

// Creates the items for all three columns up front, since setVerdict() writes into existing items
// and makes none.
CollectionCheckDialog::CollectionCheckDialog(const QString &name, const QStringList &levels, QWidget *parent)
    : QDialog(parent)
    , m_table(new QTableWidget(int(levels.size()), 3, this))
    , m_progress(new CheckProgress(this))
{
    // The title names the editor too, as task switchers show it apart from the editor window.
    setWindowTitle(tr("Sammlung prüfen: %1 – UKO").arg(name));
    m_table->setHorizontalHeaderLabels({QCoreApplication::translate("CollectionCheck", "Level"),
        QCoreApplication::translate("CollectionCheck", "Prüfung"),
        QCoreApplication::translate("CollectionCheck", "Demo-Spieler")});
    m_table->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < int(levels.size()); ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(levels.at(row)));
        m_table->setItem(row, 1, new QTableWidgetItem());
        m_table->setItem(row, 2, new QTableWidgetItem());
    }
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->resizeColumnsToContents();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a button box, so its click arrives as `rejected`.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
    resize(820, 480);
}

namespace {

QStringList levelsOf(const std::vector<LevelVerdict> &verdicts)
{
    QStringList levels;
    for (const LevelVerdict &v : verdicts)
        levels << v.level;
    return levels;
}

} // namespace

// Builds the table from the names first, then fills it the way a running check does.
CollectionCheckDialog::CollectionCheckDialog(const QString &name, const std::vector<LevelVerdict> &verdicts,
                                             QWidget *parent)
    : CollectionCheckDialog(name, levelsOf(verdicts), parent)
{
    for (int row = 0; row < int(verdicts.size()); ++row)
        setVerdict(row, verdicts[size_t(row)]);
}

void CollectionCheckDialog::setVerdict(int row, const LevelVerdict &verdict)
{
    // A row outside the table is ignored; item() would give a null pointer there.
    if (row < 0 || row >= m_table->rowCount())
        return;
    m_table->item(row, 1)->setText(verdict.checks);
    m_table->item(row, 2)->setText(verdict.demo);
    // The column's width comes first, because the row's height depends on how the text wraps in
    // it. Column 2 stretches and needs no resizing.
    m_table->resizeColumnToContents(1);
    m_table->resizeRowToContents(row);
}
