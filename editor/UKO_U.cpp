#include "UKO_U.h"

#include "Move.h"
#include "UKO_U2.h"
#include "dialogs.h"
#include "editoranim.h"
#include "hinter.h"
#include "imagelist.h"
#include "imagesets.h"
#include "levelcheck.h"
#include "levelfiles.h"
#include "playtest.h"
#include "pointer.h"
#include "standardsetup.h"
#include "tickcount.h"
#include "toolimage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>

namespace {

constexpr int kGrose = 20;
constexpr QColor kFloorGreen(0, 255, 0);
// A dragged figure is placed at most once in this many milliseconds.
constexpr quint32 kDragHold = 200;

const QString kGeaendert = QStringLiteral("Der Level wurde geändert. Änderungen speichern?");
const QString kInOrdnung = QStringLiteral("Der Level ist in Ordnung.");

struct TileTool {
    ToolImage *TUKOS::*image;
    const char *name;
    int left;
    int tag;
};

// The tile palette; the Tag is the digit the tool writes and the tile it shows.
constexpr TileTool kTileTools[] = {
    {&TUKOS::Image1, "Image1", 24, 2},  {&TUKOS::Image2, "Image2", 48, 3},
    {&TUKOS::Image3, "Image3", 72, 4},  {&TUKOS::Image4, "Image4", 96, 5},
    {&TUKOS::Image5, "Image5", 120, 6}, {&TUKOS::Image6, "Image6", 152, 1},
    {&TUKOS::Image7, "Image7", 184, 0}, {&TUKOS::Image8, "Image8", 207, 7},
};

struct FigureTool {
    ToolImage *TUKOS::*image;
    const char *name;
    int left;
    int top;
    int tag;      // the Figurplatz slot; 0 for the point, which has none
    const char *hint; // its first byte is what the tool writes
    int sprite;   // the picture, from the editor's sprite set
};

constexpr FigureTool kFigureTools[] = {
    {&TUKOS::imagex, "imagex", 256, 522, 0, "__", 13},
    {&TUKOS::Image17, "Image17", 296, 522, 1, "S", 0},
    {&TUKOS::Image18, "Image18", 320, 522, 2, "T", 6},
    {&TUKOS::Image16, "Image16", 344, 522, 3, "U", 11},
    {&TUKOS::Image21, "Image21", 368, 522, 4, "V", 12},
    {&TUKOS::Image11, "Image11", 392, 521, 6, "W", 16},
    {&TUKOS::Image12, "Image12", 416, 522, 7, "X", 15},
    {&TUKOS::Image15, "Image15", 440, 522, 8, "Y", 14},
    {&TUKOS::Image13, "Image13", 464, 522, 9, "Z", 19},
    {&TUKOS::Image14, "Image14", 488, 522, 10, "A", 18},
    {&TUKOS::Image20, "Image20", 512, 522, 11, "B", 17},
    {&TUKOS::Image19, "Image19", 536, 522, 12, "C", 20},
    {&TUKOS::Image22, "Image22", 560, 522, 13, "D", 21},
};

// The slot that remembers where figure n (1 … 12) stands: slot 5 is skipped.
int slotOfFigure(int n)
{
    return n <= 4 ? n : n + 1;
}

QImage spriteOnFloor(const toolkit::ImageList &sprites, int index)
{
    QImage picture(kGrose, kGrose, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kFloorGreen);
    QPainter painter(&picture);
    sprites.draw(painter, 0, 0, index);
    return picture;
}

// `picture` with `area` of `source` drawn over its top-left 20 x 20 pixels.
QImage withTopLeftCell(QImage picture, const QImage &source, QRect area)
{
    if (picture.isNull()) {
        picture = QImage(kGrose, kGrose, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, kGrose, kGrose), source, area);
    return picture;
}

} // namespace

// Records what changes while it lives as one step of the undo history. A
// Step opened inside another belongs to the outer one: a paint that comes
// while a load's refresh lets events run is part of the load.
class TUKOS::Step
{
public:
    explicit Step(TUKOS &window, int stroke = 0)
        : m_window(window)
        , m_stroke(stroke)
    {
        if (m_window.m_stepDepth++ == 0)
            m_before = m_window.levelState();
    }
    ~Step()
    {
        if (--m_window.m_stepDepth == 0)
            m_window.finishStep(m_before, m_stroke);
    }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    TUKOS &m_window;
    int m_stroke;
    LevelState m_before;
};

TUKOS::TUKOS(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("UKOS"));
    setWindowTitle(QStringLiteral("UKOS"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);

    ImageList1 = new toolkit::ImageList(this);
    ImageList1->setImages(imagesets::tileSet());
    ImageList2 = new toolkit::ImageList(this);
    ImageList2->setImages(imagesets::editorSpriteSet());

    auto *client = new QWidget(this);
    client->setFixedSize(784, 562);
    setCentralWidget(client);

    Image10 = new toolkit::ImageControl(client);
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setGeometry(0, 0, 105, 105);
    Image10->hide();

    hinter1 = new Thinter(this);
    hinter1->setObjectName(QStringLiteral("hinter1"));
    hinter1->setGrose(kGrose);
    hinter1->ImageList = ImageList1;
    hinter1->anzeigeImage = Image10;

    paintbox1 = new EditorAnim(client);
    paintbox1->setObjectName(QStringLiteral("paintbox1"));
    paintbox1->setGeometry(-8, 0, 289, 241);
    setUpAnimator(*paintbox1, SetupFor::Editor);
    paintbox1->Hintergrund = hinter1;
    paintbox1->ImageList = ImageList2;
    // Moves without a button matter too: they renew a dragged figure's hold.
    paintbox1->setMouseTracking(true);
    paintbox1->installEventFilter(this);

    Move1 = new TMove(this);
    Move1->setObjectName(QStringLiteral("Move1"));
    setUpEngine(*Move1, SetupFor::Editor);
    Move1->setAnimation(paintbox1);

    buildPalettes(client);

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
    hinter1->DatenMemo = Form2->Memo1;

    centreOnScreen();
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
    QMenu *datei = menuBar()->addMenu(QStringLiteral("Datei"));
    entry(datei, Neu1, "Neu1", QStringLiteral("Neu"), &TUKOS::Neu1Click);
    entry(datei, Laden1, "Laden1", QStringLiteral("Laden..."), &TUKOS::Laden1Click);
    entry(datei, Schnellspeichern1, "Schnellspeichern1", QStringLiteral("Speichern"),
          &TUKOS::Schnellspeichern1Click);
    Schnellspeichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    entry(datei, Speichern1, "Speichern1", QStringLiteral("Speichern unter...."), &TUKOS::Speichern1Click);
    datei->addSeparator();
    entry(datei, TextAnzeige1, "TextAnzeige1", QStringLiteral("Text-Anzeige"), &TUKOS::TextAnzeige1Click);
    datei->addSeparator();
    entry(datei, Ende1, "Ende1", QStringLiteral("Ende"), &TUKOS::Ende1Click);

    QMenu *bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    entry(bearbeiten, undoAction, "Rueckgaengig1", QStringLiteral("Rückgängig"), &TUKOS::undo);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    entry(bearbeiten, redoAction, "Wiederholen1", QStringLiteral("Wiederholen"), &TUKOS::redo);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    connect(undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);

    QMenu *level = menuBar()->addMenu(QStringLiteral("Level"));
    entry(level, checkAction, "Levelpruefen1", QStringLiteral("Level prüfen"), &TUKOS::checkLevel);
    entry(level, playAction, "Leveltesten1", QStringLiteral("Level testen"), &TUKOS::playLevel);
    playAction->setShortcut(QKeySequence(Qt::Key_F5));
}

void TUKOS::buildPalettes(QWidget *client)
{
    for (const TileTool &t : kTileTools) {
        auto *image = new ToolImage(client);
        image->setObjectName(QString::fromLatin1(t.name));
        image->setGeometry(t.left, 523, kGrose, kGrose);
        image->setStretch(true);
        image->setPicture(imagesets::tilePalettePicture(t.tag));
        image->Tag = t.tag;
        connect(image, &ToolImage::clicked, this, [this, image] { Image1Click(image); });
        this->*t.image = image;
    }
    for (const FigureTool &t : kFigureTools) {
        auto *image = new ToolImage(client);
        image->setObjectName(QString::fromLatin1(t.name));
        image->setGeometry(t.left, t.top, kGrose, kGrose);
        image->setPicture(spriteOnFloor(*ImageList2, t.sprite));
        image->Tag = t.tag;
        image->Hint = t.hint;
        connect(image, &ToolImage::clicked, this, [this, image] { Image11Click(image); });
        this->*t.image = image;
    }

    // At the start the wall "1" is the tool, shown as its enlarged tile of
    // which only the top-left part fits.
    Image9 = new ToolImage(client);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setGeometry(752, 48, kGrose, kGrose);
    Image9->setPicture(imagesets::tilePalettePicture(1));
    Image9->Tag = 1;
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
    return {levelText(), Figurplatz, currentFile()};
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
}

void TUKOS::finishStep(const LevelState &before, int stroke)
{
    LevelState after = levelState();
    if (LevelStep::sameLevel(before, after))
        return;
    undoStack->push(new LevelStep(before, std::move(after), stroke,
                                  [this](const LevelState &state, bool withFile) { applyState(state, withFile); }));
}

void TUKOS::applyState(const LevelState &state, bool withFile)
{
    replaceText(state.text);
    if (withFile)
        setCurrentFile(state.file);
    Figurplatz = state.places;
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
    switch (toolkit::dialogs().askYesNoCancel(this, kGeaendert)) {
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
                         ? kInOrdnung
                         : QStringLiteral("Der Level hat diese Probleme:\n\n") + found.join(QLatin1Char('\n'));
    // Hints follow the verdict: a gap in the border is allowed by the game.
    const QStringList hints = levelcheck::hints(levelText());
    if (!hints.isEmpty())
        report += QStringLiteral("\n\nHinweise:\n\n") + hints.join(QLatin1Char('\n'));
    toolkit::dialogs().showMessage(this, report);
}

void TUKOS::playLevel()
{
    playTest->start(levelText());
}

void TUKOS::writeLine(int line, const QByteArray &text)
{
    Form2->Memo1->setLine(line, text);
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
}

void TUKOS::Image11Click(ToolImage *clicked)
{
    Image9->setPicture(withTopLeftCell(Image9->picture(), clicked->picture(), QRect(0, 0, kGrose, kGrose)));
    Image9->Hint = clicked->Hint;
    Image9->Tag = clicked->Tag;
    FigurWerkzeug = true;
}

void TUKOS::FeldMalen(int X, int Y, bool figur, ToolImage *tool)
{
    if (MalSperre > 0 || X < 0 || X > paintbox1->width() || Y < 0 || Y > paintbox1->height())
        return;
    const Step step(*this, m_stroke);
    ++MalSperre;
    const auto finished = qScopeGuard([this] {
        Label2->clear();
        --MalSperre;
    });
    Label2->setText(QStringLiteral("Bitte warten"));

    const int line = Y / kGrose;
    const int column = X / kGrose;
    const QPoint corner(column * kGrose, line * kGrose);
    // The text view takes any text, so a line may end before this column or
    // the text before this line. Such a cell is not in the level: painting
    // it would mean writing outside the text, so nothing changes at all.
    if (!levelText().cell(line, column))
        return;
    QByteArray working = levelText().at(line);

    if (!figur) {
        working[column] = QByteArray::number(tool->Tag).front();
    } else {
        const int k = Image9->Tag;
        const bool hasSlot = k >= 1 && k < int(Figurplatz.size());
        if (hasSlot && Figurplatz[k].gesetzt) {
            // One place per figure: its previous cell becomes floor again,
            // whatever was painted over it since.
            const TFigurplatz previous = Figurplatz[k];
            const int previousLine = previous.y / kGrose;
            const int previousColumn = previous.x / kGrose;
            if (levelText().cell(previousLine, previousColumn)) {
                if (previousLine == line) {
                    working[previousColumn] = '0';
                } else {
                    QByteArray other = levelText().at(previousLine);
                    other[previousColumn] = '0';
                    writeLine(previousLine, other);
                }
                paintbox1->drawCell(QPoint(previous.x, previous.y), Image7->picture());
            }
        }
        if (hasSlot)
            Figurplatz[k] = {corner.x(), corner.y(), true};
        if (!tool->Hint.isEmpty())
            working[column] = tool->Hint.front();
    }

    writeLine(line, working);
    paintbox1->drawCell(corner, tool->picture());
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
            PaintBox1MouseUp(mouse->buttons(), at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                m_stroke = 0;
            break;
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = toolkit::pixelUnder(*mouse);
            paintbox1MouseMove(mouse->buttons(), at.x(), at.y());
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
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
    for (int n = 1; n <= 12; ++n) {
        const TFigur &f = *paintbox1->figur(n);
        Figurplatz[slotOfFigure(n)] = {f.x(), f.y(), f.anzeigen};
    }
}

void TUKOS::Button1Click()
{
    Aktualisieren();
}

void TUKOS::TextAnzeige1Click()
{
    const std::optional<toolkit::Lines> typed = Form2->editText();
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
    if (levelfiles::isProtected(name)) {
        toolkit::dialogs().showMessage(this, levelfiles::kGeschuetzt);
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
        toolkit::dialogs().showMessage(this, levelfiles::kGeschuetzt);
        return false;
    }
    name = levelfiles::withOwnExtension(name);
    m_saveProposal = name;
    if (!writeTo(name))
        return false;
    setCurrentFile(name);
    markSaved();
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
