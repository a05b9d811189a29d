// The editor window's selection, clipboard, brush, mirrored painting, picker
// and "Ansicht": menu entries and keys that hand their work to the document's
// part operations (partedits) and the tools.
#include "UKO_U.h"

#include "cellnames.h"
#include "dialogs.h"
#include "editoranim.h"
#include "languagemenu.h"
#include "levelscrollarea.h"
#include "statusline.h"
#include "toolimage.h"
#include "toolpalette.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// Adds the part operations to the Edit menu the caller passes in. Copy, cut, delete and select all
// work on the document's selection. Paste loads the stamp, and the four turns act on either.
void TUKOS::buildEditEntries(QMenu *editMenu)
{
    // The action comes in by reference to its member pointer, so the member is set before the
    // connection uses it. The handler is `auto` because the clipboard entries pass member
    // functions, while the turns need lambdas to carry their Turn.
    auto entry = [&](QAction *&action, const char *name, const QString &text, const QKeySequence &key, auto handler) {
        action = editMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    };
    editMenu->addSeparator();
    entry(cutAction, "cut", tr("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), &TUKOS::cutSelection);
    entry(copyAction, "copy", tr("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), &TUKOS::copySelection);
    entry(pasteAction, "paste", tr("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), &TUKOS::paste);
    entry(deleteAction, "delete", tr("Löschen"), QKeySequence(Qt::Key_Delete), &TUKOS::deleteSelection);
    entry(selectAllAction, "selectAll", tr("Alles auswählen"), QKeySequence(Qt::CTRL | Qt::Key_A), &TUKOS::selectAll);
    editMenu->addSeparator();
    using partedits::Turn;
    entry(flipLeftRightAction, "flipLeftRight", tr("Links–rechts kippen"), QKeySequence(Qt::Key_X),
          [this] { turn(Turn::LeftRight); });
    entry(flipTopBottomAction, "flipTopBottom", tr("Oben–unten kippen"), QKeySequence(Qt::Key_Y),
          [this] { turn(Turn::TopBottom); });
    entry(turnClockwiseAction, "turnClockwise", tr("Rechts drehen"), QKeySequence(Qt::Key_Z),
          [this] { turn(Turn::Clockwise); });
    entry(turnBackAction, "turnBack", tr("Links drehen"), QKeySequence(Qt::SHIFT | Qt::Key_Z),
          [this] { turn(Turn::Anticlockwise); });
    // The document owns the selection and the paint box only mirrors it. Methods here therefore
    // change the document alone and leave the display to this signal.
    connect(&m_document, &LevelDocument::selectionChanged, this,
            [this] { paintbox1->setSelection(m_document.selection()); });
}

// Makes one checkable entry for each row of kMirrors, in the same order; setMirror pairs the two
// lists by index, so nothing else may be put into mirrorActions.
void TUKOS::buildMirrorMenu(QMenu *toolMenu)
{
    toolMenu->addSeparator();
    QMenu *mirrors = toolMenu->addMenu(tr("Spiegeln"));
    mirrors->setObjectName(QStringLiteral("mirrorMenu"));
    // An action group is exclusive by default, so choosing one mirror unchecks the one before.
    auto *group = new QActionGroup(mirrors);
    for (const MirrorInfo &info : kMirrors) {
        QAction *action = mirrors->addAction(QCoreApplication::translate("Mirror", info.name));
        action->setObjectName(QString::fromLatin1(info.objectName));
        action->setCheckable(true);
        action->setChecked(info.mirror == m_mirror);
        group->addAction(action);
        // `triggered` comes from the user's choice and not from setChecked, so the ticks setMirror
        // sets do not call it again.
        connect(action, &QAction::triggered, this, [this, m = info.mirror] { setMirror(m); });
        mirrorActions << action;
    }
}

// Inserts the menu in front of `before`. The three zoom actions and levelArea are used here, so
// they must have been created earlier.
void TUKOS::buildViewMenu(QAction *before)
{
    auto *view = new QMenu(tr("Ansicht"), this);
    menuBar()->insertMenu(before, view);
    fitLevelAction = view->addAction(tr("Ganzer Level"));
    fitLevelAction->setObjectName(QStringLiteral("fitLevel"));
    fitLevelAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    connect(fitLevelAction, &QAction::triggered, this, &TUKOS::fitLevelInView);
    view->addActions({zoomInAction, zoomOutAction, zoomResetAction});
    view->addSeparator();
    view->addMenu(new LanguageMenu(view));
    connect(&m_document, &LevelDocument::opened, levelArea, &LevelScrollArea::showOpened);
}

void TUKOS::fitLevelInView()
{
    levelArea->zoomToFit();
}

void TUKOS::setMirror(Mirror mirror)
{
    m_mirror = mirror;
    for (int i = 0; i < mirrorActions.size(); ++i)
        mirrorActions[i]->setChecked(kMirrors[i].mirror == mirror);
    paintbox1->setMirrorAxes(mirror::leftRight(mirror), mirror::topBottom(mirror));
}

void TUKOS::selectAll()
{
    m_document.setSelection(m_document.canvas().bounds());
}

// An empty rectangle stands for "nothing selected", which is what the isEmpty() tests in cut,
// delete and turn look for.
void TUKOS::dropSelection()
{
    m_document.setSelection({});
}

// With nothing to copy, the clipboard keeps what it held. The part travels as plain text, which
// paste reads back with LevelPart::fromText.
void TUKOS::copySelection()
{
    const LevelPart part = partedits::copy(m_document);
    if (!part.isEmpty())
        QGuiApplication::clipboard()->setText(part.toText());
}

void TUKOS::cutSelection()
{
    if (m_document.selection().isEmpty())
        return;
    // Copying has to come first, as erasing changes the very cells that copy reads.
    copySelection();
    deleteSelection();
}

void TUKOS::deleteSelection()
{
    if (!m_document.selection().isEmpty())
        showPartChange(partedits::erase(m_document));
}

// Writes nothing into the level: the clipboard's part becomes the stamp's part. The text is parsed
// before anything else, so unusable text only shows the reason and leaves the tools as they were.
void TUKOS::paste()
{
    QString why;
    const std::optional<LevelPart> part = LevelPart::fromText(QGuiApplication::clipboard()->text(), &why);
    if (!part) {
        toolkit::dialogs().showMessage(this, why);
        return;
    }
    m_tools.cancel();
    m_tools.stamp().setPart(*part);
    updateStatus();
}

const LevelPart &TUKOS::brush()
{
    return m_tools.stamp().part();
}

// A part on the stamp goes before the selection. With both present, X flips the stamp's part and
// the level stays unchanged; with neither, nothing happens.
void TUKOS::turn(partedits::Turn how)
{
    if (m_tools.stamp().hasPart()) {
        m_tools.stamp().setPart(partedits::turned(m_tools.stamp().part(), how));
        updateStatus();
    } else if (!m_document.selection().isEmpty()) {
        showPartChange(partedits::turnSelection(m_document, how));
    }
}

void TUKOS::showPartChange(const CanvasChange &change)
{
    showCells(change, '\0');
}

void TUKOS::showPart(QPoint origin, const LevelPart &part)
{
    std::vector<std::pair<QPoint, QImage>> cells;
    for (int line = 0; line < part.height(); ++line)
        for (int column = 0; column < part.width(); ++column) {
            const QPoint cell = origin + QPoint(column, line);
            // A character without a palette entry has no picture to show, and cells beyond the
            // canvas are dropped, so a part may hang over the edge.
            if (const ToolImage *entry = palette->entryWriting(part.at({column, line})); entry && m_document.canvas().contains(cell))
                cells.emplace_back(cell, entry->picture());
        }
    paintbox1->setPreview(cells);
}

void TUKOS::pick(QPoint cell)
{
    // A point's x is the column and its y the line, while cell() takes the line first. No
    // character, or one without a palette entry, leaves the chosen tool alone.
    const std::optional<char> c = levelText().cell(cell.y(), cell.x());
    ToolImage *entry = c ? palette->entryWriting(*c) : nullptr;
    if (!entry)
        return;
    // Picking runs the palette's own click handlers, as if the entry had been clicked; whether its
    // Hint is empty decides which of the two.
    if (entry->Hint.isEmpty())
        Image1Click(entry);
    else
        Image11Click(entry);
}
