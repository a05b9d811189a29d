/*
 * Lets the player pick a level collection and the level to start from; the caller reads both back
 * once the dialog has closed. A row of the list is also the index into m_collections, so add()
 * extends the two together. Each change of row runs showChosen(), which rebuilds the details, the
 * level cells and the start level offer, then has a new LevelPictures deliver the pictures by
 * signal. How far the player has come is asked through a callback that setReached() may supply
 * after construction.
 */
#include "collectionchooser.h"

#include "dialogs.h"
#include "levelpictures.h"
#include "lines.h"
#include "startleveloffer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each level's title, the first level's first.
QStringList levelTitles(const LevelCollection &collection)
{
    QStringList titles;
    for (int number = 1; number <= collection.levels.size(); ++number)
        titles << collection.levelTitle(number);
    return titles;
}

} // namespace

CollectionChooser::CollectionChooser(std::vector<LevelCollection> collections, QList<QImage> tiles,
                                     BestScore bestScore, QWidget *parent)
    : QDialog(parent)
    , m_tiles(std::move(tiles))
    , m_bestScore(std::move(bestScore))
    , m_list(new QListWidget(this))
    , m_levels(new QListWidget(this))
    , m_details(new QLabel(this))
    , m_play(nullptr)
    , m_startLevel(new StartLevelOffer(this))
{
    // The title names the game too, as task switchers show it apart from the game window.
    setWindowTitle(tr("Levelsammlung spielen – Valdorien"));
    m_list->setMinimumWidth(220);
    m_levels->setViewMode(QListView::IconMode);
    m_levels->setIconSize(QSize(140, 104));
    // Each level a cell of its own from the start: the pictures come later,
    // and a view laid out for items without them would let them overlap.
    m_levels->setGridSize(QSize(140 + 16, 104 + 2 * m_levels->fontMetrics().height() + 8));
    m_levels->setMovement(QListView::Static);
    m_levels->setResizeMode(QListView::Adjust);
    // The cells take no keyboard focus: the start level is picked in m_startLevel, not here.
    m_levels->setFocusPolicy(Qt::NoFocus);
    m_levels->setMinimumSize(480, 260);
    m_details->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    m_play = buttons->addButton(tr("Spielen"), QDialogButtonBox::AcceptRole);
    m_play->setDefault(true);
    // A button with ActionRole neither accepts nor rejects, so the dialog stays open while another
    // folder is picked.
    QPushButton *other = buttons->addButton(tr("Andere Sammlung …"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(other, &QPushButton::clicked, this, &CollectionChooser::addOther);
    connect(m_list, &QListWidget::currentRowChanged, this, &CollectionChooser::showChosen);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *right = new QVBoxLayout;
    right->addWidget(m_details);
    right->addWidget(m_startLevel, 0, Qt::AlignLeft);
    right->addWidget(m_levels, 1);
    auto *columns = new QHBoxLayout;
    columns->addWidget(m_list);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    for (const LevelCollection &collection : collections)
        add(collection);
    m_list->setCurrentRow(0);
    // With no collections the row stays at -1 and no change is signalled; this call then puts up
    // the hint and disables the play button.
    showChosen();
}

// Defined here, where LevelPictures is a complete type, as destroying m_pictures requires.
CollectionChooser::~CollectionChooser() = default;

// The constructor has already shown the first collection with only level 1 reached, so the offer
// is made again here. With a collection selected, the function is called at once and must not be
// empty.
void CollectionChooser::setReached(Reached reached)
{
    m_reached = std::move(reached);
    // Only the offer of a start level depends on them: the list, its
    // pictures and their drawing stay.
    const int row = m_list->currentRow();
    if (row >= 0 && row < int(m_collections.size())) {
        const LevelCollection &collection = m_collections[size_t(row)];
        m_startLevel->offer(levelTitles(collection), m_reached(collection));
    }
}

int CollectionChooser::firstLevel() const
{
    return m_startLevel->chosen();
}

// Gives a copy, which outlives the dialog, and only after it was accepted with a valid row; a
// cancelled dialog or row -1 gives nullopt.
std::optional<LevelCollection> CollectionChooser::chosen() const
{
    const int row = m_list->currentRow();
    if (result() != QDialog::Accepted || row < 0 || row >= int(m_collections.size()))
        return std::nullopt;
    return m_collections[size_t(row)];
}

void CollectionChooser::addOther()
{
    const QString folder = toolkit::dialogs().folderName(this, tr("Levelsammlung wählen"), QString(), false);
    if (folder.isEmpty())
        return;
    QString error;
    const std::optional<LevelCollection> collection = collections::read(folder, &error);
    if (!collection) {
        toolkit::dialogs().showMessage(this, error);
        return;
    }
    add(*collection);
    // Selecting the new last row runs showChosen() through the list's signal. A cancelled or
    // unreadable folder returns earlier and leaves the selection as it was.
    m_list->setCurrentRow(m_list->count() - 1);
}

void CollectionChooser::add(const LevelCollection &collection)
{
    // Stored before its row is added, so no row exists without its collection.
    m_collections.push_back(collection);
    m_list->addItem(tr("%1 (%n Level)", nullptr, int(collection.levels.size())).arg(collection.name));
}

void CollectionChooser::showChosen()
{
    // The old drawing goes before the cells do: its connection ends with it, so no late picture
    // lands in another collection's cell.
    m_pictures.reset();
    m_levels->clear();
    const int row = m_list->currentRow();
    m_play->setEnabled(row >= 0);
    // Emptied first, so that the early return below leaves no levels of the previous collection on
    // offer.
    m_startLevel->offer({}, 1);
    if (row < 0 || row >= int(m_collections.size())) {
        m_details->setText(tr("Keine Levelsammlung gefunden. Mit „Andere Sammlung …“ wählst du einen "
                                          "Ordner mit Leveln."));
        return;
    }
    const LevelCollection &collection = m_collections[size_t(row)];
    QStringList lines{collection.description};
    lines << tr("%n Level, %1", nullptr, int(collection.levels.size()))
                 .arg(collection.players == 2 ? tr("zwei Spieler") : tr("ein Spieler"));
    if (const std::optional<qint32> best = m_bestScore ? m_bestScore(collection) : std::nullopt)
        lines << tr("Bestenliste: %1 Punkte").arg(*best);
    else
        lines << tr("Noch kein Eintrag in der Bestenliste");
    // Drops the blank line that an empty description would leave.
    lines.removeAll(QString());
    m_details->setText(lines.join(QLatin1Char('\n')));
    const QStringList titles = levelTitles(collection);
    // The title is filled in last, so a "%1" within it is not taken for a placeholder. Passing
    // m_levels as parent appends the cell and hands over its ownership.
    for (int number = 1; number <= titles.size(); ++number)
        new QListWidgetItem(QStringLiteral("%1. %2").arg(number).arg(titles[number - 1]), m_levels);
    m_startLevel->offer(titles, m_reached ? m_reached(collection) : 1);
    // The pictures come as they are drawn; those of a collection left
    // before they are all there go with it.
    m_pictures = std::make_unique<LevelPictures>(collection, m_tiles);
    // Connected before start(), so no picture is missed. Levels count from 1 and rows from 0: the
    // picture of level 3 goes to row 2. A null picture marks the cell's text instead.
    connect(m_pictures.get(), &LevelPictures::pictureReady, m_pictures.get(),
            [this](int number, const QImage &picture) {
                QListWidgetItem *item = m_levels->item(number - 1);
                if (!item)
                    return;
                if (!picture.isNull())
                    item->setIcon(QPixmap::fromImage(picture));
                else
                    item->setText(item->text() + tr(" (nicht lesbar)"));
            });
    m_pictures->start();
}
