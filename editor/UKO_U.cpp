#include "UKO_U.h"

#include "Move.h"
#include "UKO_U2.h"
#include "cast.h"
#include "cellnames.h"
#include "checkprogress.h"
#include "checkrun.h"
#include "dialogs.h"
#include "drawingtoolactions.h"
#include "edgelayout.h"
#include "editoranim.h"
#include "hinter.h"
#include "imagelist.h"
#include "headlessgame.h"
#include "imagesets.h"
#include "largeblocks.h"
#include "levelcheck.h"
#include "levelfiles.h"
#include "levelscrollarea.h"
#include "levelview.h"
#include "memo.h"
#include "playfield.h"
#include "playtest.h"
#include "pointer.h"
#include "recentfilesmenu.h"
#include "standardsetup.h"
#include "statusline.h"
#include "statustext.h"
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
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kCellSize = LevelCanvas::kCellSize;
// The client area as first laid out: wide enough for the button "Speichern"
// at 704 and the label at 736, both beside the level; the status bar comes
// below it. A larger window gives the room it adds to the level.
constexpr QSize kClientSize(816, 562);
// The level's room at that size, left of the tool column and above the palettes.
constexpr QRect kLevelArea(0, 0, 700, 520);
// The tool row, below the selected tool at the level's right.
constexpr QPoint kToolRowAt(704, 150);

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

TUKOS::TUKOS(QWidget *parent)
    : QMainWindow(parent)
    , Figurplatz(m_document.canvas().places())
    , m_tools(*this)
    , m_checkPlayLimit(kDemoTickLimit)
{
    setObjectName(QStringLiteral("UKOS"));
    setWindowTitle(QStringLiteral("UKOS"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);

    auto *client = new QWidget(this);
    client->setMinimumSize(kClientSize);
    setCentralWidget(client);
    buildPlayfield(client);
    buildPalettes(client);
    buildControls(client);
    statusLine = new StatusLine(this);
    setStatusBar(statusLine);
    checkProgress = new CheckProgress(statusLine);
    statusLine->addPermanentWidget(checkProgress);
    drawingTools = new DrawingToolActions(this);
    connect(drawingTools, &DrawingToolActions::chosen, this, &TUKOS::setDrawingTool);
    toolRow = new ToolRow(drawingTools->actions(), client);
    toolRow->move(kToolRowAt);
    new EdgeLayout(client, levelArea, kLevelArea, kClientSize);

    undoStack = m_document.undoStack();
    connect(&m_document, &LevelDocument::fileStateChanged, this, &TUKOS::updateCaption);
    // Directly: the places the refresh learns belong to the step under way.
    connect(&m_document, &LevelDocument::replaced, this, &TUKOS::Aktualisieren, Qt::DirectConnection);
    connect(&m_document, &LevelDocument::loaded, this, &TUKOS::rememberRecent);
    connect(&m_document, &LevelDocument::savedAs, this, &TUKOS::rememberRecent);
    playTest = new PlayTest(this);

    buildMenu();
    updateCaption();

    // The first refresh waits until the window is up and drawn.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TUKOS::Timer1Timer);
    Timer1->start();

    Form2 = new TForm2(&m_document, this);
    m_playfield->useMemo(m_document.memo());
    connect(m_document.memo(), &toolkit::Memo::changed, this, &TUKOS::updateStatus);
    updateStatus();

    centreOnScreen();
}

void TUKOS::buildPlayfield(QWidget *client)
{
    paintbox1 = new EditorAnim(client);
    paintbox1->setObjectName(QStringLiteral("paintbox1"));
    // At the left edge of the window, so that column 0 is seen whole.
    paintbox1->setGeometry(0, 0, 289, 241);
    levelView = new LevelView(paintbox1);
    levelView->setObjectName(QStringLiteral("levelView"));
    levelArea = new LevelScrollArea(levelView, client);
    levelArea->setObjectName(QStringLiteral("levelArea"));
    levelArea->setGeometry(kLevelArea);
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
    levelView->installEventFilter(this);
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

    Button1 = new QPushButton(tr("Aktualisieren"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(600, 520, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &TUKOS::Button1Click);
    Button2 = new QPushButton(tr("Speichern"), client);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(704, 520, 89, 25);
    connect(Button2, &QPushButton::clicked, this, &TUKOS::Button2Click);
}

TUKOS::~TUKOS()
{
    // A check still running stops before the window it reports to goes.
    m_check.reset();
    // The document goes after this part of the window, its history emptying
    // itself as it goes: its signals must not reach the caption any more.
    m_document.disconnect(this);
    m_document.memo()->disconnect(this);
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

    QMenu *editMenu = menuBar()->addMenu(tr("Bearbeiten"));
    entry(editMenu, undoAction, "undo", tr("Rückgängig"), &TUKOS::undo);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    entry(editMenu, redoAction, "redo", tr("Wiederholen"), &TUKOS::redo);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    connect(undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    buildEditEntries(editMenu);

    QMenu *toolMenu = menuBar()->addMenu(tr("Werkzeug"));
    toolMenu->addActions(drawingTools->actions());
    buildMirrorMenu(toolMenu);

    QMenu *level = menuBar()->addMenu(tr("Level"));
    entry(level, checkAction, "checkLevel", tr("Level prüfen"), &TUKOS::checkLevel);
    entry(level, playAction, "playLevel", tr("Level testen"), &TUKOS::playLevel);
    playAction->setShortcut(QKeySequence(Qt::Key_F5));
    buildCollectionMenu();
    buildViewKeys();
    buildViewMenu(toolMenu->menuAction());
}

void TUKOS::buildViewKeys()
{
    auto key = [&](QAction *&action, const char *name, const QString &text, const QList<QKeySequence> &keys) {
        action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        addAction(action);
    };
    // Ctrl+= as well: on many keyboards "+" lies on that key with Shift.
    key(zoomInAction, "zoomIn", tr("Vergrößern"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    key(zoomOutAction, "zoomOut", tr("Verkleinern"),
        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    key(zoomResetAction, "zoomReset", tr("Originalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    key(fullScreenAction, "fullScreen", tr("Vollbild"), {QKeySequence(Qt::Key_F11)});
    connect(zoomInAction, &QAction::triggered, levelArea, &LevelScrollArea::zoomIn);
    connect(zoomOutAction, &QAction::triggered, levelArea, &LevelScrollArea::zoomOut);
    connect(zoomResetAction, &QAction::triggered, levelArea, &LevelScrollArea::resetZoom);
    connect(fullScreenAction, &QAction::triggered, this, &TUKOS::toggleFullScreen);
    connect(levelArea, &LevelScrollArea::zoomChanged, this, &TUKOS::showCellUnderPointer);
    connect(levelArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TUKOS::showCellUnderPointer);
    connect(levelArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &TUKOS::showCellUnderPointer);
}

void TUKOS::showCellUnderPointer()
{
    if (!m_pointerOnScreen)
        return;
    QWidget *viewport = levelArea->viewport();
    if (!viewport->rect().contains(viewport->mapFromGlobal(*m_pointerOnScreen).toPoint()))
        return;
    showPointerCell(levelView->levelPixel(levelView->mapFromGlobal(*m_pointerOnScreen)));
}

void TUKOS::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TUKOS::buildFileMenu()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("Datei"));
    auto entry = [&](QAction *&action, const char *name, const QString &text, void (TUKOS::*handler)(),
                     const QKeySequence &key) {
        action = fileMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    };
    entry(Neu1, "Neu1", tr("Neu"), &TUKOS::Neu1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    entry(Laden1, "Laden1", tr("Laden..."), &TUKOS::Laden1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu = new RecentFilesMenu(fileMenu);
    connect(recentMenu, &RecentFilesMenu::fileChosen, this, &TUKOS::openRecent);
    fileMenu->addMenu(recentMenu);
    entry(Schnellspeichern1, "Schnellspeichern1", tr("Speichern"), &TUKOS::Schnellspeichern1Click,
        QKeySequence(Qt::CTRL | Qt::Key_S));
    entry(Speichern1, "Speichern1", tr("Speichern unter...."), &TUKOS::Speichern1Click,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fileMenu->addSeparator();
    entry(TextAnzeige1, "TextAnzeige1", tr("Text-Anzeige"), &TUKOS::TextAnzeige1Click, {});
    fileMenu->addSeparator();
    entry(Ende1, "Ende1", tr("Ende"), &TUKOS::Ende1Click, {});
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
    // What the selected tool lays, by name: the picture alone is small.
    chosenName = new QLabel(cellnames::tooltip(Image9->tileByte()), client);
    chosenName->setObjectName(QStringLiteral("chosenName"));
    chosenName->setGeometry(704, 96, 110, 28);
    chosenName->setWordWrap(true);
}

void TUKOS::centreOnScreen()
{
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

void TUKOS::updateCaption()
{
    const QString file = currentFile();
    Label1->setText(file);
    setWindowTitle(file.isEmpty() ? QStringLiteral("UKOS[*]")
                                  : QStringLiteral("UKOS - %1[*]").arg(QFileInfo(file).fileName()));
    setWindowModified(isModified());
    updateStatus();
}

FileQuestions TUKOS::questions()
{
    toolkit::Dialogs &dialogs = toolkit::dialogs();
    return {
        [this, &dialogs](
            const QString &proposal) { return dialogs.saveFileName(this, levelfiles::filter(), proposal); },
        [this, &dialogs](const QString &question) { return dialogs.confirm(this, question); },
        [this, &dialogs](const QString &question) { return dialogs.askYesNoCancel(this, question); },
        [this, &dialogs](const QString &message) { dialogs.showMessage(this, message); },
    };
}

void TUKOS::undo()
{
    // A refresh under way lets events run: the step it draws is not yet done.
    if (!m_redrawing && m_document.undo())
        redraw();
}

void TUKOS::redo()
{
    // Only a redraw: the figures' places came back with the text, and a
    // refresh would relearn them from the engine and lose a place that no
    // letter marks.
    if (!m_redrawing && m_document.redo())
        redraw();
}

void TUKOS::playLevel()
{
    playTest->start(levelText());
}

void TUKOS::Timer1Timer()
{
    Timer1->stop();
    QCoreApplication::processEvents();
    Aktualisieren();
    levelArea->showOpened();
}

void TUKOS::Image1Click(ToolImage *clicked)
{
    Image9->setPicture(withTopLeftCell(Image9->picture(), clicked->picture(), QRect(0, 0, 25, 25)));
    Image9->Tag = clicked->Tag;
    FigurWerkzeug = false;
    Image9->setToolTip(clicked->toolTip());
    chosenName->setText(clicked->toolTip());
    toolChosen();
}

void TUKOS::Image11Click(ToolImage *clicked)
{
    Image9->setPicture(withTopLeftCell(Image9->picture(), clicked->picture(), QRect(0, 0, kCellSize, kCellSize)));
    Image9->Hint = clicked->Hint;
    Image9->Tag = clicked->Tag;
    FigurWerkzeug = true;
    Image9->setToolTip(clicked->toolTip());
    chosenName->setText(clicked->toolTip());
    toolChosen();
}

void TUKOS::setDrawingTool(DrawingTool tool)
{
    if (QAction *action = drawingTools->action(tool); action && !action->isChecked())
        action->trigger();
    toolChosen();
}

DrawingTool TUKOS::drawingTool() const
{
    return drawingTools->current();
}

void TUKOS::toolChosen()
{
    // A shape under way is dropped, whichever tool held it.
    m_tools.cancel();
    updateStatus();
}

Tool &TUKOS::currentTool()
{
    // The point has no place to keep: it is laid as a tile is.
    return m_tools.current(drawingTools->current(), FigurWerkzeug && Image9->Tag != 0);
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
    Label2->setText(tr("Bitte warten"));

    const QPoint cell = LevelCanvas::cellAt({X, Y});
    const char written = isFigure ? tool->figureByte() : tool->tileByte();
    if (written == '\0')
        return;
    // A figure keeps its place in the slot of the selected tool.
    LevelCanvas &canvas = m_document.canvas();
    // A figure has one place: it is not mirrored. The point has none.
    const bool onePlace = isFigure && Image9->Tag != 0;
    CanvasChange change = onePlace ? canvas.placeFigure(cell, Image9->Tag, written)
                                   : canvas.paintTiles(mirror::cells({cell}, m_mirror, canvas.bounds().size()), written);
    showChange(change, tool, written);
    m_document.recordChange(std::move(change));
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

QSize TUKOS::fieldSize() const
{
    return paintbox1->size();
}

char TUKOS::chosenByte() const
{
    return FigurWerkzeug ? Image9->figureByte() : Image9->tileByte();
}

void TUKOS::paintCell(QPoint pixel)
{
    FeldMalen(pixel.x(), pixel.y(), FigurWerkzeug, Image9);
}

void TUKOS::showCells(const CanvasChange &change, char written)
{
    showChange(change, Image9, written);
    // A part may hold bytes no palette entry writes: only a new frame shows them.
    for (const CellEdit &edit : change.cells)
        if (edit.after != written && !palette->entryWriting(edit.after)) {
            redraw();
            break;
        }
}

void TUKOS::showPreview(const std::vector<QPoint> &cells)
{
    paintbox1->setPreview(cells, cells.empty() ? QImage() : Image9->picture());
}

void TUKOS::PaintBox1MouseUp(Qt::MouseButtons buttons, int X, int Y, Qt::KeyboardModifiers modifiers)
{
    // Every button that is down paints, in this order: the last one wins the cell.
    if (buttons & Qt::LeftButton)
        currentTool().mousePressed({X, Y}, buttons, modifiers);
    if (buttons & Qt::RightButton)
        FeldMalen(X, Y, false, Image7);
    if (buttons & Qt::MiddleButton)
        FeldMalen(X, Y, false, Image6);
}

void TUKOS::paintbox1MouseMove(Qt::MouseButtons buttons, int X, int Y, Qt::KeyboardModifiers modifiers)
{
    // A drag that brushes the playfield's edge paints nothing there.
    if (X < 3 || Y < 3 || X > paintbox1->width() - 2 || Y > paintbox1->height() - 2)
        return;
    currentTool().mouseMoved({X, Y}, buttons, modifiers);
    if (buttons & Qt::RightButton)
        FeldMalen(X, Y, false, Image7);
    if (buttons & Qt::MiddleButton)
        FeldMalen(X, Y, false, Image6);
}

bool TUKOS::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == paintbox1 || watched == levelView) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a double click comes as a double click of its own.
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The first button down begins a stroke: everything painted
            // until the last one is up is one step of the history.
            if (mouse->buttons() == mouse->button())
                m_document.beginStroke();
            const QPoint at = levelPixelUnder(watched, *mouse);
            // Alt and the left button take the tile from the level, with any tool.
            if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::AltModifier) && !currentTool().isBusy()) {
                if (at.x() >= 0 && at.y() >= 0 && at.x() < paintbox1->width() && at.y() < paintbox1->height())
                    pick(LevelCanvas::cellAt(at));
                return true;
            }
            // While a shape is dragged, other buttons wait for its end.
            if (!currentTool().isBusy())
                PaintBox1MouseUp(mouse->buttons(), at.x(), at.y(), mouse->modifiers());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                currentTool().mouseReleased(levelPixelUnder(watched, *mouse), mouse->modifiers());
            if (mouse->buttons() == Qt::NoButton)
                m_document.endStroke();
            break;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = levelPixelUnder(watched, *mouse);
            m_pointerOnScreen = mouse->globalPosition();
            showPointerCell(at);
            // A shape follows the pointer past the playfield's edge.
            if (currentTool().isBusy())
                currentTool().mouseMoved(at, mouse->buttons(), mouse->modifiers());
            else
                paintbox1MouseMove(mouse->buttons(), at.x(), at.y(), mouse->modifiers());
            return true;
        }
        case QEvent::Leave:
            // The playfield hidden by a zoom leaves the pointer where it was.
            if (static_cast<QWidget *>(watched)->isVisible())
                m_pointerOnScreen.reset();
            showPointerCell(std::nullopt);
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QPoint TUKOS::levelPixelUnder(QObject *watched, const QSinglePointEvent &mouse) const
{
    if (watched != levelView)
        return toolkit::pixelUnder(mouse);
    // The fraction of the pointer's position counts: at zoom 0.5 one view
    // pixel covers two of the level.
    const QPointF scene = mouse.scenePosition();
    return levelView->levelPixel(mouse.position() + (scene - QPointF(scene.toPoint())));
}

void TUKOS::keyPressEvent(QKeyEvent *event)
{
    if (currentTool().keyPressed(event->key()))
        return;
    if (event->key() == Qt::Key_Escape && !m_document.selection().isEmpty()) {
        dropSelection();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TUKOS::keyReleaseEvent(QKeyEvent *event)
{
    currentTool().keyReleased(event->key());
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
    // Called while the window is still being built, before the level is shown.
    if (!statusLine || !Form2)
        return;
    statusLine->tool->setText(m_tools.stamp().hasPart() ? statustext::brush(m_tools.stamp().part().size())
                                                        : statustext::tool(drawingTools->current(), chosenByte()));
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
    const QSize before = paintbox1->size();
    // The pictures kept for a larger level would keep their size: a smaller
    // one starts from none.
    const QSize next(levelText().width() * kCellSize, levelText().count() * kCellSize);
    if (qint64(next.width()) * next.height() < qint64(before.width()) * before.height())
        paintbox1->releaseLevelPictures();
    Move1->los();
    // The zoomed view draws from the frame just made, at the level's size.
    levelView->fitLevel();
    levelView->update();
    // A smaller level has freed the larger pictures: their memory goes back.
    const QSize after = paintbox1->size();
    if (qint64(after.width()) * after.height() < qint64(before.width()) * before.height())
        toolkit::releaseFreeBlocks();
}

void TUKOS::Aktualisieren()
{
    redraw();
    // The engine has put each figure on its letter: that is where the
    // figure's tool takes it away from when it is placed again.
    for (const cast::Figure &member : cast::kFigures) {
        const TFigur &f = *paintbox1->figur(member.number);
        m_document.canvas().setPlace(member.paletteSlot, {f.x(), f.y(), f.anzeigen});
    }
}

void TUKOS::Button1Click()
{
    Aktualisieren();
}

void TUKOS::TextAnzeige1Click()
{
    Form2->editLevel(questions());
}

void TUKOS::Ende1Click()
{
    close();
}

void TUKOS::closeEvent(QCloseEvent *event)
{
    if (!m_document.mayDiscardChanges(questions())) {
        event->ignore();
        return;
    }
    showMinimized();
    event->accept();
}

void TUKOS::Neu1Click()
{
    if (m_document.mayDiscardChanges(questions()))
        m_document.newLevel();
}

void TUKOS::Laden1Click()
{
    if (!m_document.mayDiscardChanges(questions()))
        return;
    const QString name = toolkit::dialogs().openFileName(this, levelfiles::filter());
    if (!name.isEmpty())
        m_document.load(name, questions());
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
    if (m_document.mayDiscardChanges(questions()))
        m_document.load(path, questions());
}

void TUKOS::Speichern1Click()
{
    m_document.saveAs(questions());
}

void TUKOS::Schnellspeichern1Click()
{
    m_document.save(questions());
}

void TUKOS::Button2Click()
{
    Schnellspeichern1Click();
}
