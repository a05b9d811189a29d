#include "collectioncheck.h"

#include "headlessgame.h"
#include "levelcheck.h"
#include "lines.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

std::vector<LevelVerdict> checkCollection(const LevelCollection &collection, qint64 playLimit)
{
    std::vector<LevelVerdict> verdicts;
    for (int number = 1; number <= collection.levels.size(); ++number) {
        LevelVerdict verdict{collection.levels.at(number - 1), {}, {}};
        QString error;
        const std::optional<toolkit::Lines> level = toolkit::readLevelFile(collection.levelPath(number), &error);
        if (!level) {
            verdict.checks = error;
            verdicts.push_back(verdict);
            continue;
        }
        const QStringList problems = levelcheck::problems(*level);
        verdict.checks = problems.isEmpty() ? QStringLiteral("in Ordnung") : problems.join(QLatin1Char('\n'));
        const bool playable = levelcheck::startCell(*level, 'S') && !levelcheck::pointCells(*level).empty();
        verdict.demo = playable ? demoReport(*level, playLimit) : QStringLiteral("nicht spielbar");
        verdicts.push_back(verdict);
    }
    return verdicts;
}

CollectionCheckDialog::CollectionCheckDialog(const QString &name, const std::vector<LevelVerdict> &verdicts,
                                             QWidget *parent)
    : QDialog(parent)
    , m_table(new QTableWidget(int(verdicts.size()), 3, this))
{
    // The title names the editor too, as task switchers show it apart from the editor window.
    setWindowTitle(tr("Sammlung prüfen: %1 – UKO").arg(name));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Level"), QStringLiteral("Prüfung"),
                                        QStringLiteral("Demo-Spieler")});
    m_table->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < int(verdicts.size()); ++row) {
        const LevelVerdict &v = verdicts[size_t(row)];
        m_table->setItem(row, 0, new QTableWidgetItem(v.level));
        m_table->setItem(row, 1, new QTableWidgetItem(v.checks));
        m_table->setItem(row, 2, new QTableWidgetItem(v.demo));
    }
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(820, 480);
}
