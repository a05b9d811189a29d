/*
 * Lists a collection's levels with small previews and turns clicks into signals. The collection is
 * not changed here: a button emits the selected row, whoever receives the signal acts on it, and a
 * later call of show rebuilds the list from the collection it is given. No copy of the collection
 * is kept between calls, so a row number means a level only as long as the list matches the
 * collection it was built from.
 */
#include "collectionpanel.h"

#include "levelpreview.h"
#include "lines.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

CollectionPanel::CollectionPanel(QList<QImage> tiles, QWidget *parent)
    : QDockWidget(tr("Sammlung"), parent)
    , m_tiles(std::move(tiles))
{
    setObjectName(QStringLiteral("collectionPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto *body = new QWidget(this);
    m_title = new QLabel(body);
    m_title->setWordWrap(true);
    m_levels = new QListWidget(body);
    // No width of its own below the buttons': on a small screen the panel
    // goes down to theirs, where the pictures still show whole.
    m_levels->setIconSize(QSize(105, 78));
    m_open = new QPushButton(tr("Öffnen"), body);
    m_add = new QPushButton(tr("Aktuellen Level hinzufügen"), body);
    m_remove = new QPushButton(tr("Entfernen"), body);
    m_up = new QPushButton(tr("Nach oben"), body);
    m_down = new QPushButton(tr("Nach unten"), body);
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_open, 0, 0);
    buttons->addWidget(m_remove, 0, 1);
    buttons->addWidget(m_up, 1, 0);
    buttons->addWidget(m_down, 1, 1);
    buttons->addWidget(m_add, 2, 0, 1, 2);
    auto *layout = new QVBoxLayout(body);
    layout->addWidget(m_title);
    layout->addWidget(m_levels, 1);
    layout->addLayout(buttons);
    body->setMaximumWidth(320);
    setWidget(body);

    connect(m_open, &QPushButton::clicked, this, [this] { emit openRequested(selectedLevel()); });
    connect(m_levels, &QListWidget::itemActivated, this, [this] { emit openRequested(selectedLevel()); });
    connect(m_add, &QPushButton::clicked, this, &CollectionPanel::addRequested);
    connect(m_remove, &QPushButton::clicked, this, [this] { emit removeRequested(selectedLevel()); });
    // The step counts rows: -1 goes towards the top, 1 towards the bottom. The index sent is the
    // row before the move.
    connect(m_up, &QPushButton::clicked, this, [this] { emit moveRequested(selectedLevel(), -1); });
    connect(m_down, &QPushButton::clicked, this, [this] { emit moveRequested(selectedLevel(), 1); });
    connect(m_levels, &QListWidget::currentRowChanged, this, &CollectionPanel::updateButtons);
    updateButtons();
}

void CollectionPanel::show(const LevelCollection &collection, int selected)
{
    m_title->setText(collection.name + QLatin1Char('\n') + tr("%n Level", nullptr, int(collection.levels.size())));
    m_levels->clear();
    for (int number = 1; number <= collection.levels.size(); ++number) {
        const QString file = QFileInfo(collection.levels.at(number - 1)).completeBaseName();
        // The file to open, and the title the game shows where `[Titel]` gives one.
        const QString title = collection.levelTitle(number);
        // File and title go in with one call of arg, so a "%1" inside a file name is not taken for
        // a place to fill. Level 3 reads "3. burg" when both agree, else "3. burg – Die Burg".
        auto *item = new QListWidgetItem(title == file ? QStringLiteral("%1. %2").arg(number).arg(file)
                                                       : QStringLiteral("%1. %2 – %3").arg(number).arg(file, title),
                                         m_levels);
        if (const std::optional<toolkit::Lines> level = toolkit::readLevelFile(collection.levelPath(number))) {
            if (const QImage preview = levelPreview(*level, m_tiles, 3); !preview.isNull())
                item->setIcon(QPixmap::fromImage(preview));
        } else {
            // An unreadable level keeps its entry, since rows must stay equal to the collection's
            // indices.
            item->setText(item->text() + tr(" (fehlt)"));
        }
    }
    // After the last of four levels is removed, a selected index of 3 becomes row 2; an empty list
    // gives -1, no row.
    m_levels->setCurrentRow(std::min(selected, int(m_levels->count()) - 1));
    // Needed besides the signal, which stays silent when the row does not change, although the
    // count that m_down depends on may have.
    updateButtons();
    // Qualified because this class's own show hides the one that makes the dock visible.
    QDockWidget::show();
}

int CollectionPanel::selectedLevel() const
{
    return m_levels->currentRow();
}

void CollectionPanel::updateButtons()
{
    const int row = selectedLevel();
    m_open->setEnabled(row >= 0);
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    // With three levels, row 2 is the last: 2 + 1 < 3 fails. Without a selection the row is -1,
    // and the first test keeps -1 + 1 < count from enabling the button.
    m_down->setEnabled(row >= 0 && row + 1 < m_levels->count());
}
