#include "UKO_U.h"

#include "Move.h"
#include "UKO_U2.h"
#include "canvasstep.h"
#include "cast.h"
#include "cellnames.h"
#include "dialogs.h"
#include "drawingtoolactions.h"
#include "editoranim.h"
#include "hinter.h"
#include "imagelist.h"
#include "imagesets.h"
#include "headlessgame.h"
#include "levelbounds.h"
#include "levelcheck.h"
#include "levelfiles.h"
#include "levelgeometry.h"
#include "playfield.h"
#include "playtest.h"
#include "pointer.h"
#include "recentfilesmenu.h"
#include "shapes.h"
#include "standardsetup.h"
#include "statusline.h"
#include "statustext.h"
#include "tickcount.h"
#include "toolimage.h"
#include "toolpalette.h"
#include "toolrow.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace {

constexpr int kCellSize = LevelCanvas::kCellSize;
// A dragged figure is placed at most once in this many milliseconds.
constexpr quint32 kDragHold = 200;
// The client area: wide enough for the button "Speichern" at 704 and the
// label at 736, both beside the level; the status bar comes below it.
constexpr QSize kClientSize(816, 562);
// The tool row, below the selected tool at the level's right.
constexpr QPoint kToolRowAt(704, 150);

const QString kAskToSave = QStringLiteral("Der Level wurde geändert. Änderungen speichern?");
const QString kLevelIsFine = QStringLiteral("Der Level ist in Ordnung.");

// The window's names for the palettes' entries.
struct PaletteName {
    ToolImage *TUKOS::*image;
    const char *name;
};

constexpr PaletteName kPaletteNames[] = {
    {&TUKOS::Image1, "Image1"},   {&TUKOS::Image2, "Image2"},   {&TUKOS::Image3, "Image3"},
    {&TUKOS::Image4, "Image4"},   {&TUKOS::Image5, "Image5"},   {&TUKOS::Image6, "Image6"},
    {&TUKOS::Image7, "Image7"},   {&TUKOS::Image8, "Image8"},   {&TUKOS::imagex, "imagex"},
    {&TUKOS::Image11, "Image11"}, {&TUKOS::Image12, "Image12"}, {&TUKOS::Image13, "Image13"},
    {&TUKOS::Image14, "Image14"}, {&TUKOS::Image15, "Image15"}, {&TUKOS::Image16, "Image16"},
    {&TUKOS::Image17, "Image17"}, {&TUKOS::Image18, "Image18"}, {&TUKOS::Image19, "Image19"},
    {&TUKOS::Image20, "Image20"}, {&TUKOS::Image21, "Image21"}, {&TUKOS::Image22, "Image22"},
};

// `picture` with `area` of `source` drawn over its top-left 20 x 20 pixels.
QImage withTopLeftCell(QImage picture, const QImage &source, QRect area)
{
    if (picture.isNull()) {
        picture = QImage(kCellSize, kCellSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, kCellSize, kCellSize), source, area);
    return picture;
}

} // namespace

// Records a change of the whole level made while it lives as one step of
// the undo history. A Step opened inside another belongs to the outer one,
// and so does a paint that comes while a load's refresh lets events run.
class TUKOS::Step
{
public:
    explicit Step(TUKOS &window)
        : m_window(window)
    {
        if (m_window.m_stepDepth++ == 0)
            m_before = m_window.levelState();
    }
    ~Step()
    {
        if (--m_window.m_stepDepth == 0)
            m_window.finishStep(m_before);
    }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    TUKOS &m_window;
    LevelState m_before;
};

TUKOS::TUKOS(QWidget *parent)
    : QMainWindow(parent)
    , Figurplatz(m_canvas.places())
    , m_checkPlayLimit(kDemoTickLimit)
{
    setObjectName(QStringLiteral("UKOS"));
    setWindowTitle(QStringLiteral("UKOS"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);

    auto *client = new QWidget(this);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);
    buildPlayfield(client);
    buildPalettes(client);
    buildControls(client);
    statusLine = new StatusLine(this);
    setStatusBar(statusLine);
    drawingTools = new DrawingToolActions(this);
    connect(drawingTools, &DrawingToolActions::chosen, this, &TUKOS::setDrawingTool);
    toolRow = new ToolRow(drawingTools->actions(), client);
    toolRow->move(kToolRowAt);

    undoStack = new QUndoStack(this);
    connect(undoStack, &QUndoStack::indexChanged, this, &TUKOS::updateCaption);
    connect(undoStack, &QUndoStack::cleanChanged, this, &TUKOS::updateCaption);
    playTest = new PlayTest(this);

    buildMenu();
    updateCaption();

    // The first refresh waits until the window is up and drawn.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TUKOS::Timer1Timer);
    Timer1->start();

    Form2 = new TForm2(this);
    Form2->Memo1->setLines(levelfiles::newLevel());
    m_playfield->useMemo(Form2->Memo1);
    m_canvas.setText(Form2->Memo1);
    connect(Form2->Memo1, &toolkit::Memo::changed, this, &TUKOS::updateStatus);
    updateStatus();

    centreOnScreen();
}

void TUKOS::buildPlayfield(QWidget *client)
{
    paintbox1 = new EditorAnim(client);
    paintbox1->setObjectName(QStringLiteral("paintbox1"));
    // At the left edge of the window, so that column 0 is seen whole.
    paintbox1->setGeometry(0, 0, 289, 241);
    m_playfield = new Playfield(paintbox1, Playfield::Events::Silent, this);
    ImageList1 = m_playfield->tiles;
    ImageList1->setImages(imagesets::tileSet());
    ImageList2 = m_playfield->sprites;
    ImageList2->setImages(imagesets::editorSpriteSet());
    Image10 = m_playfield->display;
    Image10->setObjectName(QStringLiteral("Image10"));
    hinter1 = m_playfield->hinter1;
    Move1 = m_playfield->Move1;
    m_playfield->setUp(SetupFor::Editor);
    // Moves without a button matter too: they renew a dragged figure's hold.
    paintbox1->setMouseTracking(true);
    paintbox1->installEventFilter(this);
}

void TUKOS::buildControls(QWidget *client)
{
    Label2 = new QLabel(client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(736, 72);
    Label2->resize(80, 13);
    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(752, 128);
    Label1->hide();

    Button1 = new QPushButton(QStringLiteral("Aktualisieren"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(600, 520, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &TUKOS::Button1Click);
    Button2 = new QPushButton(QStringLiteral("Speichern"), client);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(704, 520, 89, 25);
    connect(Button2, &QPushButton::clicked, this, &TUKOS::Button2Click);
}

TUKOS::~TUKOS()
{
    // The history empties itself as it goes, after this part of the window
    // is gone: its signals must not reach the caption any more.
    undoStack->disconnect(this);
}

void TUKOS::buildMenu()
{
    auto entry = [&](QMenu *menu, QAction *&action, const char *name, const QString &text,
                     void (TUKOS::*handler)()) {
        action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    buildFileMenu();

    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    entry(editMenu, undoAction, "undo", QStringLiteral("Rückgängig"), &TUKOS::undo);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    entry(editMenu, redoAction, "redo", QStringLiteral("Wiederholen"), &TUKOS::redo);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    connect(undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);

    QMenu *toolMenu = menuBar()->addMenu(QStringLiteral("Werkzeug"));
    toolMenu->addActions(drawingTools->actions());

    QMenu *level = menuBar()->addMenu(QStringLiteral("Level"));
    entry(level, checkAction, "checkLevel", QStringLiteral("Level prüfen"), &TUKOS::checkLevel);
    entry(level, playAction, "playLevel", QStringLiteral("Level testen"), &TUKOS::playLevel);
    playAction->setShortcut(QKeySequence(Qt::Key_F5));
}

void TUKOS::buildFileMenu()
{
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("Datei"));
    auto entry = [&](QAction *&action, const char *name, const QString &text, void (TUKOS::*handler)(),
                     const QKeySequence &key) {
        action = fileMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    };
    entry(Neu1, "Neu1", QStringLiteral("Neu"), &TUKOS::Neu1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    entry(Laden1, "Laden1", QStringLiteral("Laden..."), &TUKOS::Laden1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu = new RecentFilesMenu(fileMenu);
    connect(recentMenu, &RecentFilesMenu::fileChosen, this, &TUKOS::openRecent);
    fileMenu->addMenu(recentMenu);
    entry(Schnellspeichern1, "Schnellspeichern1", QStringLiteral("Speichern"), &TUKOS::Schnellspeichern1Click,
          QKeySequence(Qt::CTRL | Qt::Key_S));
    entry(Speichern1, "Speichern1", QStringLiteral("Speichern unter...."), &TUKOS::Speichern1Click,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fileMenu->addSeparator();
    entry(TextAnzeige1, "TextAnzeige1", QStringLiteral("Text-Anzeige"), &TUKOS::TextAnzeige1Click, {});
    fileMenu->addSeparator();
    entry(Ende1, "Ende1", QStringLiteral("Ende"), &TUKOS::Ende1Click, {});
}

void TUKOS::buildPalettes(QWidget *client)
{
    palette = new ToolPalette(*ImageList2, client);
    for (const PaletteName &p : kPaletteNames)
        this->*p.image = palette->entry(QString::fromLatin1(p.name));
    connect(palette, &ToolPalette::tileChosen, this, &TUKOS::Image1Click);
    connect(palette, &ToolPalette::figureChosen, this, &TUKOS::Image11Click);

    // At the start the wall "1" is the tool, shown as its enlarged tile of
    // which only the top-left part fits.
    Image9 = new ToolImage(client);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setGeometry(752, 48, kCellSize, kCellSize);
    Image9->setPicture(imagesets::tilePalettePicture(1));
    Image9->Tag = 1;
    Image9->setToolTip(cellnames::tooltip(Image9->tileByte()));
}

void TUKOS::centreOnScreen()
{
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

const toolkit::Lines &TUKOS::levelText() const
{
    return Form2->Memo1->lines();
}

QString TUKOS::currentFile() const
{
    return Label1->text();
}

void TUKOS::setCurrentFile(const QString &path)
{
    Label1->setText(path);
    updateCaption();
}

bool TUKOS::isModified() const
{
    return !undoStack->isClean() || currentFile() != m_savedFile;
}

LevelState TUKOS::levelState() const
{
    return {levelText(), m_canvas.places(), currentFile()};
}

void TUKOS::markSaved()
{
    undoStack->setClean();
    m_savedFile = currentFile();
    updateCaption();
}

void TUKOS::updateCaption()
{
    const QString file = currentFile();
    setWindowTitle(file.isEmpty() ? QStringLiteral("UKOS[*]")
                                  : QStringLiteral("UKOS - %1[*]").arg(QFileInfo(file).fileName()));
    setWindowModified(isModified());
    updateStatus();
}

void TUKOS::finishStep(const LevelState &before)
{
    LevelState after = levelState();
    if (LevelStep::sameLevel(before, after))
        return;
    undoStack->push(new LevelStep(before, std::move(after),
                                  [this](const LevelState &state, bool withFile) { applyState(state, withFile); }));
}

void TUKOS::applyState(const LevelState &state, bool withFile)
{
    replaceText(state.text);
    if (withFile)
        setCurrentFile(state.file);
    m_canvas.setPlaces(state.places);
}

void TUKOS::undo()
{
    moveInHistory(&QUndoStack::undo, undoStack->canUndo());
}

void TUKOS::redo()
{
    moveInHistory(&QUndoStack::redo, undoStack->canRedo());
}

void TUKOS::moveInHistory(void (QUndoStack::*move)(), bool possible)
{
    // A step is being recorded or drawn: its end is not yet in the history.
    if (m_stepDepth > 0 || m_redrawing || !possible)
        return;
    // Cells the stroke under way paints after this form a step of their own.
    if (m_stroke > 0)
        m_stroke = ++m_strokeCount;
    (undoStack->*move)();
    // Only a redraw: the figures' places came back with the text, and a
    // refresh would relearn them from the engine and lose a place that no
    // letter marks.
    redraw();
}

bool TUKOS::mayDiscardChanges()
{
    if (!isModified())
        return true;
    switch (toolkit::dialogs().askYesNoCancel(this, kAskToSave)) {
    case toolkit::Dialogs::Answer::Yes:
        return save();
    case toolkit::Dialogs::Answer::No:
        return true;
    case toolkit::Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void TUKOS::checkLevel()
{
    const QStringList found = levelcheck::problems(levelText());
    QString report = found.isEmpty()
                         ? kLevelIsFine
                         : QStringLiteral("Der Level hat diese Probleme:\n\n") + found.join(QLatin1Char('\n'));
    // Hints follow the verdict: a gap in the border is allowed by the game.
    const QStringList hints = levelcheck::hints(levelText());
    if (!hints.isEmpty())
        report += QStringLiteral("\n\nHinweise:\n\n") + hints.join(QLatin1Char('\n'));
    // Reachable is not yet playable: the demo player plays it by the game's rules.
    const bool playable = levelcheck::startCell(levelText(), 'S') && !levelcheck::pointCells(levelText()).empty();
    if (playable)
        report += QStringLiteral("\n\n") + demoReport(levelText(), m_checkPlayLimit);
    toolkit::dialogs().showMessage(this, report);
}

void TUKOS::playLevel()
{
    playTest->start(levelText());
}

void TUKOS::replaceText(const toolkit::Lines &lines)
{
    Form2->Memo1->setLines(lines);
}

void TUKOS::Timer1Timer()
{
    Timer1->stop();
    QCoreApplication::processEvents();
    Aktualisieren();
}

void TUKOS::Image1Click(ToolImage *clicked)
{
    Image9->setPicture(withTopLeftCell(Image9->picture(), clicked->picture(), QRect(0, 0, 25, 25)));
    Image9->Tag = clicked->Tag;
    FigurWerkzeug = false;
    Image9->setToolTip(clicked->toolTip());
    cancelShape();
    updateStatus();
}

void TUKOS::Image11Click(ToolImage *clicked)
{
    Image9->setPicture(withTopLeftCell(Image9->picture(), clicked->picture(), QRect(0, 0, kCellSize, kCellSize)));
    Image9->Hint = clicked->Hint;
    Image9->Tag = clicked->Tag;
    FigurWerkzeug = true;
    Image9->setToolTip(clicked->toolTip());
    cancelShape();
    updateStatus();
}

void TUKOS::FeldMalen(int X, int Y, bool isFigure, ToolImage *tool)
{
    if (MalSperre > 0 || X < 0 || X > paintbox1->width() || Y < 0 || Y > paintbox1->height())
        return;
    ++MalSperre;
    const auto finished = qScopeGuard([this] {
        Label2->clear();
        --MalSperre;
    });
    Label2->setText(QStringLiteral("Bitte warten"));

    const QPoint cell = LevelCanvas::cellAt({X, Y});
    const char written = isFigure ? tool->figureByte() : tool->tileByte();
    if (written == '\0')
        return;
    // A figure keeps its place in the slot of the selected tool.
    CanvasChange change = isFigure ? m_canvas.placeFigure(cell, Image9->Tag, written)
                                   : m_canvas.paintTile(cell, written);
    showChange(change, tool, written);
    recordChange(std::move(change));
}

void TUKOS::showChange(const CanvasChange &change, const ToolImage *tool, char written)
{
    // The cells show their new bytes at once: the tool's own picture where it
    // wrote, elsewhere the palette's picture of that byte (a figure's old
    // cell turned floor). The next refresh draws everything from the text.
    for (const CellEdit &edit : change.cells) {
        const ToolImage *shown = edit.after == written ? tool : palette->entryWriting(edit.after);
        if (shown)
            paintbox1->drawCell(edit.cell * kCellSize, shown->picture());
    }
}

void TUKOS::recordChange(CanvasChange change)
{
    // A paint that comes inside a step of the whole level belongs to it.
    if (m_stepDepth > 0 || !change.changesText())
        return;
    undoStack->push(new CanvasStep(m_canvas, std::move(change), m_stroke));
}

void TUKOS::PaintBox1MouseUp(Qt::MouseButtons buttons, int X, int Y)
{
    // Every button that is down paints, in this order: the last one wins the cell.
    if (buttons & Qt::LeftButton)
        FeldMalen(X, Y, FigurWerkzeug, Image9);
    if (buttons & Qt::RightButton)
        FeldMalen(X, Y, false, Image7);
    if (buttons & Qt::MiddleButton)
        FeldMalen(X, Y, false, Image6);
}

void TUKOS::paintbox1MouseMove(Qt::MouseButtons buttons, int X, int Y)
{
    // A drag that brushes the playfield's edge paints nothing there.
    if (X < 3 || Y < 3 || X > paintbox1->width() - 2 || Y > paintbox1->height() - 2)
        return;
    if (FigurWerkzeug && Image9->Tag != 0) {
        // A dragged figure follows the pointer in steps, each resetting its
        // previous cell; painting on every move would smear the text.
        const quint32 now = toolkit::tickCount();
        if (quint32(now - m_dragTime) > kDragHold) {
            if (buttons & Qt::LeftButton)
                FeldMalen(X, Y, true, Image9);
            m_dragTime = now;
        }
    } else if (buttons & Qt::LeftButton) {
        FeldMalen(X, Y, FigurWerkzeug, Image9);
    }
    if (buttons & Qt::RightButton)
        FeldMalen(X, Y, false, Image7);
    if (buttons & Qt::MiddleButton)
        FeldMalen(X, Y, false, Image6);
}

bool TUKOS::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == paintbox1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a double click comes as a double click of its own.
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The first button down begins a stroke: everything painted
            // until the last one is up is one step of the history.
            if (mouse->buttons() == mouse->button())
                m_stroke = ++m_strokeCount;
            const QPoint at = toolkit::pixelUnder(*mouse);
            // While a shape is dragged, other buttons wait for its end.
            if (m_shape.active())
                return true;
            if (mouse->buttons() == Qt::LeftButton && pressForShape(at, mouse->modifiers() & Qt::ShiftModifier))
                return true;
            PaintBox1MouseUp(penButtons(mouse->buttons()), at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && m_shape.active())
                finishShape(toolkit::pixelUnder(*mouse), mouse->modifiers() & Qt::ShiftModifier);
            if (mouse->buttons() == Qt::NoButton)
                m_stroke = 0;
            break;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = toolkit::pixelUnder(*mouse);
            showPointerCell(at);
            if (m_shape.active())
                dragShapeTo(at, mouse->modifiers() & Qt::ShiftModifier);
            else
                paintbox1MouseMove(penButtons(mouse->buttons()), at.x(), at.y());
            return true;
        }
        case QEvent::Leave:
            showPointerCell(std::nullopt);
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TUKOS::leftLaysShapes() const
{
    return drawingTools->current() != DrawingTool::Pen && (!FigurWerkzeug || Image9->Tag == 0);
}

Qt::MouseButtons TUKOS::penButtons(Qt::MouseButtons buttons) const
{
    return leftLaysShapes() ? buttons & ~Qt::MouseButtons(Qt::LeftButton) : buttons;
}

char TUKOS::chosenByte() const
{
    return FigurWerkzeug ? Image9->figureByte() : Image9->tileByte();
}

QPoint TUKOS::fieldCellAt(QPoint pixel) const
{
    const QPoint cell = LevelCanvas::cellAt(pixel);
    const int lastColumn = std::max(0, levelText().width() - 1);
    const int lastLine = std::max(0, levelText().count() - 1);
    return {std::clamp(cell.x(), 0, lastColumn), std::clamp(cell.y(), 0, lastLine)};
}

bool TUKOS::pressForShape(QPoint pixel, bool filled)
{
    if (!leftLaysShapes())
        return false;
    if (pixel.x() < 0 || pixel.x() > paintbox1->width() || pixel.y() < 0 || pixel.y() > paintbox1->height())
        return true;
    const QPoint cell = fieldCellAt(pixel);
    if (drawingTools->current() == DrawingTool::Fill) {
        layCells(shapes::floodFill(levelText(), cell));
        return true;
    }
    m_shape.begin(drawingTools->current(), cell);
    paintbox1->setPreview(m_shape.cells(filled), Image9->picture());
    return true;
}

void TUKOS::dragShapeTo(QPoint pixel, bool filled)
{
    m_shape.moveTo(fieldCellAt(pixel));
    paintbox1->setPreview(m_shape.cells(filled), Image9->picture());
}

void TUKOS::finishShape(QPoint pixel, bool filled)
{
    const std::vector<QPoint> cells = m_shape.finish(fieldCellAt(pixel), filled);
    paintbox1->clearPreview();
    layCells(cells);
}

void TUKOS::cancelShape()
{
    m_shape.cancel();
    paintbox1->clearPreview();
}

void TUKOS::layCells(const std::vector<QPoint> &cells)
{
    const char written = chosenByte();
    CanvasChange change = m_canvas.paintTiles(cells, written);
    showChange(change, Image9, written);
    recordChange(std::move(change));
}

void TUKOS::setDrawingTool(DrawingTool tool)
{
    cancelShape();
    if (QAction *action = drawingTools->action(tool); action && !action->isChecked())
        action->trigger();
    updateStatus();
}

DrawingTool TUKOS::drawingTool() const
{
    return drawingTools->current();
}

void TUKOS::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_shape.active()) {
        cancelShape();
        return;
    }
    // Shift turns the rectangle being dragged into a block at once.
    if (event->key() == Qt::Key_Shift && m_shape.active())
        paintbox1->setPreview(m_shape.cells(true), Image9->picture());
    QMainWindow::keyPressEvent(event);
}

void TUKOS::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift && m_shape.active())
        paintbox1->setPreview(m_shape.cells(false), Image9->picture());
    QMainWindow::keyReleaseEvent(event);
}

void TUKOS::showPointerCell(std::optional<QPoint> pixel)
{
    m_pointer = pixel;
    std::optional<QPoint> cell;
    if (pixel && pixel->x() >= 0 && pixel->y() >= 0 && pixel->x() < paintbox1->width() &&
        pixel->y() < paintbox1->height())
        cell = LevelCanvas::cellAt(*pixel);
    statusLine->cell->setText(statustext::cell(levelText(), cell));
}

void TUKOS::updateStatus()
{
    // Called while the window is still being built, before the level exists.
    if (!statusLine || !Form2)
        return;
    statusLine->tool->setText(statustext::tool(drawingTools->current(), chosenByte()));
    statusLine->points->setText(statustext::points(int(levelcheck::pointCells(levelText()).size())));
    statusLine->modified->setText(statustext::modified(isModified()));
    showPointerCell(m_pointer);
}

void TUKOS::redraw()
{
    // A refresh lets events run, so another may come from inside this one.
    const bool outer = !m_redrawing;
    m_redrawing = true;
    const auto done = qScopeGuard([this, outer] {
        if (outer)
            m_redrawing = false;
    });
    paintbox1->clearCells();
    paintbox1->start = false;
    Move1->los();
}

void TUKOS::Aktualisieren()
{
    redraw();
    // The engine has put each figure on its letter: that is where the
    // figure's tool takes it away from when it is placed again.
    for (const cast::Figure &member : cast::kFigures) {
        const TFigur &f = *paintbox1->figur(member.number);
        m_canvas.setPlace(member.paletteSlot, {f.x(), f.y(), f.anzeigen});
    }
}

void TUKOS::Button1Click()
{
    Aktualisieren();
}

void TUKOS::TextAnzeige1Click()
{
    const std::optional<toolkit::Lines> typed = Form2->editText();
    // A level the editor holds must load again once saved, so typed text
    // beyond the size bound is not taken.
    if (const std::optional<QString> why = typed ? toolkit::beyondLevelBounds(*typed) : std::nullopt) {
        toolkit::dialogs().showMessage(this, toolkit::tooLargeMessage(QStringLiteral("Der Text"), *why));
        return;
    }
    const Step step(*this);
    if (typed)
        replaceText(*typed);
    Aktualisieren();
}

void TUKOS::Ende1Click()
{
    close();
}

void TUKOS::closeEvent(QCloseEvent *event)
{
    if (!mayDiscardChanges()) {
        event->ignore();
        return;
    }
    showMinimized();
    event->accept();
}

void TUKOS::Neu1Click()
{
    if (!mayDiscardChanges())
        return;
    {
        const Step step(*this);
        replaceText(levelfiles::newLevel());
        setCurrentFile(QString());
        Aktualisieren();
    }
    markSaved();
}

void TUKOS::Laden1Click()
{
    if (!mayDiscardChanges())
        return;
    const QString name = toolkit::dialogs().openFileName(this, levelfiles::kFilter);
    if (name.isEmpty())
        return;
    loadFile(name);
}

void TUKOS::rememberRecent(const QString &path)
{
    if (const std::optional<QString> error = recentMenu->files().add(path))
        toolkit::dialogs().showMessage(this, *error);
}

void TUKOS::openRecent(const QString &path)
{
    // A file that is gone is told first: there is nothing to ask about then.
    if (const std::optional<QString> gone = recentMenu->files().dropIfVanished(path)) {
        toolkit::dialogs().showMessage(this, *gone);
        return;
    }
    if (!mayDiscardChanges())
        return;
    loadFile(path);
}

void TUKOS::loadFile(const QString &name)
{
    if (levelfiles::isProtected(name)) {
        toolkit::dialogs().showMessage(this, levelfiles::kProtected);
        return;
    }
    QString error;
    const std::optional<toolkit::Lines> lines = toolkit::readLevelFile(name, &error);
    if (!lines) {
        toolkit::dialogs().showMessage(this, error);
        return;
    }
    {
        const Step step(*this);
        replaceText(*lines);
        Aktualisieren();
        setCurrentFile(name);
    }
    markSaved();
    rememberRecent(name);
}

void TUKOS::Speichern1Click()
{
    saveAs();
}

void TUKOS::Schnellspeichern1Click()
{
    save();
}

void TUKOS::Button2Click()
{
    Schnellspeichern1Click();
}

bool TUKOS::save()
{
    if (currentFile().isEmpty())
        return saveAs();
    if (!writeTo(currentFile()))
        return false;
    markSaved();
    return true;
}

bool TUKOS::saveAs()
{
    QString name = toolkit::dialogs().saveFileName(this, levelfiles::kFilter, m_saveProposal);
    if (name.isEmpty())
        return false;
    m_saveProposal = name;
    if (levelfiles::isProtected(name)) {
        toolkit::dialogs().showMessage(this, levelfiles::kProtected);
        return false;
    }
    name = levelfiles::withOwnExtension(name);
    m_saveProposal = name;
    // The dialog cannot ask: it never saw the ".lei" added above.
    if (QFileInfo::exists(name) && !toolkit::dialogs().confirm(this, levelfiles::replaceQuestion(name)))
        return false;
    if (!writeTo(name))
        return false;
    setCurrentFile(name);
    markSaved();
    rememberRecent(name);
    return true;
}

bool TUKOS::writeTo(const QString &path)
{
    QString error;
    if (!toolkit::writeLevelFile(path, levelText(), &error)) {
        toolkit::dialogs().showMessage(this, error);
        return false;
    }
    return true;
}
