// "Sammlung": the collection of levels the designer works on, beside the level.
#include "UKO_U.h"

#include "collectioncheck.h"
#include "collectionpanel.h"
#include "dialogfit.h"
#include "dialogs.h"
#include "imagesets.h"
#include "playtest.h"
#include "screenscale.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// Where the folder dialogs start: the folder the game lists the player's
// collections from, made when it is missing (a dialog would start elsewhere).
QString playerCollections()
{
    QDir().mkpath(collections::playerFolder());
    return collections::playerFolder();
}

} // namespace

void TUKOS::buildCollectionMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Sammlung"));
    auto entry = [&](QAction *&action, const char *name, const QString &text, void (TUKOS::*handler)()) {
        action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    entry(newCollectionAction, "newCollection", tr("Neue Sammlung …"), &TUKOS::newCollection);
    entry(openCollectionAction, "openCollection", tr("Sammlung öffnen …"), &TUKOS::openCollection);
    menu->addSeparator();
    // The side list's buttons, for the keyboard too.
    entry(addToCollectionAction, "addToCollection", tr("Aktuellen Level hinzufügen"),
          &TUKOS::addToCollection);
    addToCollectionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    QAction *up = menu->addAction(tr("Level nach oben"));
    up->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    connect(up, &QAction::triggered, this, [this] { moveInCollection(collectionPanel->selectedLevel(), -1); });
    QAction *down = menu->addAction(tr("Level nach unten"));
    down->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
    connect(down, &QAction::triggered, this, [this] { moveInCollection(collectionPanel->selectedLevel(), 1); });
    QAction *remove = menu->addAction(tr("Level aus der Sammlung nehmen"));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    connect(remove, &QAction::triggered, this, [this] { removeFromCollection(collectionPanel->selectedLevel()); });
    m_collectionOnlyActions = {addToCollectionAction, up, down, remove};
    menu->addSeparator();
    entry(checkCollectionAction, "checkCollection", tr("Sammlung prüfen"), &TUKOS::checkCollection);
    entry(playCollectionAction, "playCollection", tr("Sammlung testen"), &TUKOS::playCollection);
    playCollectionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    m_collectionOnlyActions << checkCollectionAction << playCollectionAction;
    for (QAction *action : std::as_const(m_collectionOnlyActions))
        action->setEnabled(false);

    collectionPanel = new CollectionPanel(imagesets::tileSet(), this);
    addDockWidget(Qt::RightDockWidgetArea, collectionPanel);
    collectionPanel->hide();
    connect(collectionPanel, &CollectionPanel::openRequested, this, &TUKOS::openFromCollection);
    connect(collectionPanel, &CollectionPanel::addRequested, this, &TUKOS::addToCollection);
    connect(collectionPanel, &CollectionPanel::removeRequested, this, &TUKOS::removeFromCollection);
    connect(collectionPanel, &CollectionPanel::moveRequested, this, &TUKOS::moveInCollection);
}

void TUKOS::newCollection()
{
    const QString folder = toolkit::dialogs().folderName(this, tr("Ordner der neuen Sammlung"),
                                                         playerCollections(), true);
    if (folder.isEmpty())
        return;
    const std::optional<QString> name =
        toolkit::dialogs().askText(this, tr("Name der Sammlung:"), QFileInfo(folder).fileName());
    if (!name || name->trimmed().isEmpty())
        return;
    const std::optional<QString> description =
        toolkit::dialogs().askText(this, tr("Beschreibung der Sammlung:"), QString());
    if (!description)
        return;
    QString error;
    std::optional<OpenCollection> created = OpenCollection::create(folder, name->trimmed(), description->trimmed(), &error);
    // Without a collection, why; with one, a note on an old index set aside.
    if (!error.isEmpty())
        toolkit::dialogs().showMessage(this, error);
    if (!created)
        return;
    m_collection = std::move(created);
    showCollection();
}

void TUKOS::openCollection()
{
    const QString folder =
        toolkit::dialogs().folderName(this, tr("Sammlung öffnen"), playerCollections(), false);
    if (folder.isEmpty())
        return;
    QString error;
    const std::optional<LevelCollection> read = collections::read(folder, &error);
    if (!read) {
        toolkit::dialogs().showMessage(this, error);
        return;
    }
    for (const QString &problem : read->problems)
        toolkit::dialogs().showMessage(this, problem);
    m_collection = OpenCollection(*read);
    showCollection();
}

void TUKOS::showCollection(int selected)
{
    const bool open = m_collection.has_value();
    for (QAction *action : std::as_const(m_collectionOnlyActions))
        action->setEnabled(open);
    if (!open)
        return;
    const bool wasHidden = collectionPanel->isHidden();
    // Taken before the panel shows: the window then grows by its smallest width at once.
    const QSize without = size();
    collectionPanel->show(m_collection->collection(), selected);
    // The panel takes its room beside the level, never over the palettes.
    if (wasHidden)
        fitOnScreen(QSize(without.width() + collectionPanel->sizeHint().width(), without.height()));
}

void TUKOS::fitOnScreen(QSize wanted)
{
    QScreen *shown = screen();
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QSize framed = wanted + outer.size() - inner.size();
    // A window wider than the screen at this factor takes a smaller one, the
    // largest at which it fits whole: the level and the palettes keep their
    // room, and the screen's pixels are the same at every factor.
    if (!shown->availableGeometry().contains(QRect(shown->availableGeometry().topLeft(), framed))) {
        const qreal factor = devicePixelRatioF();
        const QSize pixels = shown->availableGeometry().size() * factor;
        toolkit::rescaleProgram(this, std::min(factor, toolkit::fittingScale(framed, pixels)));
    }
    // Too wide even at factor 1, the panel gives up room down to its
    // narrowest; the level and the palettes keep theirs.
    const QSize frame = outer.size() - inner.size();
    const QSize room = shown->availableGeometry().size() - frame;
    resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
    const QRect place = toolkit::placeOver(frameGeometry().size(), frameGeometry(), shown->availableGeometry());
    move(place.topLeft());
}

void TUKOS::addToCollection()
{
    if (!m_collection)
        return;
    if (const std::optional<QString> failed = m_collection->addLevel(levelText(), currentFile()))
        toolkit::dialogs().showMessage(this, *failed);
    // Refreshes after a failure too, and chooses the last row: 4 levels give index 3.
    showCollection(int(m_collection->collection().levels.size()) - 1);
}

void TUKOS::removeFromCollection(int index)
{
    if (!m_collection || index < 0 || index >= m_collection->collection().levels.size())
        return;
    const QString name = m_collection->collection().levels.at(index);
    if (!toolkit::dialogs().confirm(this, tr("„%1“ aus der Sammlung nehmen? Die Datei kommt in den "
                                                         "Ordner „%2“.")
                                              .arg(name, OpenCollection::kBinFolder)))
        return;
    if (const std::optional<QString> failed = m_collection->remove(index))
        toolkit::dialogs().showMessage(this, *failed);
    showCollection(index);
}

void TUKOS::moveInCollection(int index, int step)
{
    if (!m_collection || index < 0 || index >= m_collection->collection().levels.size())
        return;
    const QString name = m_collection->collection().levels.at(index);
    if (const std::optional<QString> failed = m_collection->move(index, step))
        toolkit::dialogs().showMessage(this, *failed);
    // The moved level stays chosen, wherever the order read anew put it.
    showCollection(int(m_collection->collection().levels.indexOf(name)));
}

void TUKOS::openFromCollection(int index)
{
    if (!m_collection || index < 0 || index >= m_collection->collection().levels.size())
        return;
    // Rows count from 0 but levelPath from 1, so row 0 opens level 1.
    openRecent(m_collection->collection().levelPath(index + 1));
}

void TUKOS::playCollection()
{
    // From the level selected in the list, the first when none is.
    if (m_collection)
        playTest->startCollection(m_collection->collection().folder, std::max(collectionPanel->selectedLevel(), 0) + 1);
}
