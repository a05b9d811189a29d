#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "builtinlevel.h"
#include "editorhandover.h"
#include "classiccontrols.h"
#include "gamepalette.h"
#include "highscorekeeper.h"
#include "hinter.h"
#include "imagecontrol.h"
#include "imagelist.h"
#include "imagesets.h"
#include "levelgeometry.h"
#include "livesstrip.h"
#include "memo.h"
#include "menupage.h"
#include "overviewmap.h"
#include "pauseoverlay.h"
#include "progresspanel.h"
#include "recording.h"
#include "playfield.h"
#include "playsteering.h"
#include "programfolders.h"
#include "screenscale.h"
#include "sound.h"
#include "standardsetup.h"
#include "steeringkey.h"
#include "titlepage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The classic dialog font's size, at which every caption fits its classic place.
constexpr int kDialogPixels = 10;

// The classic window.
constexpr QSize kStageSize(797, 574);

} // namespace

using classiccontrols::button;
using classiccontrols::label;
using classiccontrols::picture;
using classiccontrols::pixelFont;

TForm1::TForm1(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_commandLine(GameCommandLine::parse(arguments))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Valdorien"));
    setFont(pixelFont(kDialogPixels));
    m_startFactor = devicePixelRatioF();
    // Every control lies on the stage, which has the classic window's size;
    // a larger window (fullscreen, or a normal one made larger) centres it
    // on a dark margin.
    m_stage = new QWidget(this);
    m_stage->setObjectName(QStringLiteral("stage"));
    m_stage->setFixedSize(kStageSize);
    m_stage->setPalette(gamePalette());
    m_stage->setAutoFillBackground(true);

    createComponents();
    m_flow.setReachedLevels(&m_reached);
    createGameView();
    createMenuPanel();
    createTitlePanel();
    FormCreate();
    createOptions();
    createPads();
    applyWindowMode();

    // Every key reaches the game before the focused control sees it.
    qApp->installEventFilter(this);
    // A player who turns to another program finds the game waiting.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            pauseIfRunning();
    });
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::createComponents()
{
    anim1 = new Tanim(m_stage);
    anim1->setObjectName(QStringLiteral("anim1"));
    anim1->move(0, 32);
    // A larger level is seen through a view of this size, beside the panel.
    anim1->setPlace(QSize(700, 520));
    auto *playfield = new Playfield(anim1, Playfield::Events::Reported, this);
    Memo1 = playfield->Memo1;
    Memo1->setLines(builtinLevel());
    Image1 = playfield->display;
    ImageList1 = playfield->tiles;
    ImageList1->setImages(imagesets::tileSet());
    ImageList2 = playfield->sprites;
    ImageList2->setImages(imagesets::gameSpriteSet());
    hinter1 = playfield->hinter1;
    Move1 = playfield->Move1;
    playfield->setUp(SetupFor::Game);
    m_pauseOverlay = new PauseOverlay(anim1);

    Ereignis1 = playfield->Ereignis1;

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer2->start();
    Timer4 = new QTimer(this);
    Timer4->setInterval(100);
    connect(Timer4, &QTimer::timeout, this, &TForm1::Timer4Timer);
    Timer4->start();

    m_editorHandOver = new EditorHandOver(this);
    m_demoTimer = new QTimer(this);
    m_demoTimer->setSingleShot(true);
    m_demoTimer->setInterval(kDemoAfterMs);
    connect(m_demoTimer, &QTimer::timeout, this, &TForm1::startDemo);
    m_demoTimer->start();
}

void TForm1::createGameView()
{
    const QColor blue(0, 0, 255);
    Image2 = picture(m_stage, imagesets::playerIcon(1), 16, 8, 20, 20);
    Label2 = label(m_stage, QStringLiteral("0"), 40, 12, pixelFont(13, true), blue);
    Image3 = picture(m_stage, imagesets::playerIcon(2), 424, 8, 20, 20);
    Label3 = label(m_stage, QStringLiteral("0"), 448, 12, pixelFont(13, true), blue);
    // Beside each score, with room for a score of six places.
    m_livesStrips = {new LivesStrip(m_stage, imagesets::playerIcon(1), 100, 13),
                     new LivesStrip(m_stage, imagesets::playerIcon(2), 508, 13)};
    Label7 = label(m_stage, tr("Level:"), 728, 56, pixelFont(11, true), blue);
    Label8 = label(m_stage, QStringLiteral("0"), 738, 72, pixelFont(11, true), blue);
    progressPanel = new ProgressPanel(m_stage);
    Button9 = button(m_stage, tr("Spiel abbrechen"), 704, 208, 89, 25);
    // The playfield keeps the focus during play, so no key press clicks this.
    Button9->setFocusPolicy(Qt::NoFocus);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    // Under it, for a level larger than the field's view, a map of the whole.
    auto *overview = new OverviewMap(m_stage);
    overview->setObjectName(QStringLiteral("overview"));
    overview->setGeometry(703, 245, 91, 91);
    overview->watch(anim1);
}

void TForm1::createMenuPanel()
{
    Panel1 = new MenuPage(m_stage, !m_commandLine.hideEditorButtons);
    connect(Panel1->RadioButton1, &QRadioButton::toggled, this, &TForm1::offerStartLevels);
    connect(Panel1->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(Panel1->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Panel1->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Panel1->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Panel1->Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Panel1->settingsButton, &QPushButton::clicked, this, &TForm1::editSettings);
    connect(Panel1->highScoresButton, &QPushButton::clicked, this, &TForm1::showHighScores);
    connect(Panel1->collectionButton, &QPushButton::clicked, this, &TForm1::chooseCollection);
}

void TForm1::createTitlePanel()
{
    Panel2 = new TitlePage(m_stage);
    Image6 = Panel2->Image6;
    Label4 = Panel2->Label4;
    Label6 = Panel2->Label6;
    connect(Panel2, &TitlePage::activated, this, &TForm1::Image6Click);
}

void TForm1::FormCreate()
{
    // The run's modes start clear, in the flow.
    m_flow.runStart().setCommandLine(m_commandLine);
    // The stock levels and collections: share/zoppel when installed, beside the program in the build.
    Programmverzeichnis = toolkit::assetFolder();
}

void TForm1::setCompanionWindows(QWidget *marker, QWidget *backdrop)
{
    m_markerWindow = marker;
    m_backdrop = backdrop;
}

TFigur *TForm1::figure(int n) const
{
    return anim1->figur(n);
}

TMoveFigur *TForm1::FigurMove(int n) const
{
    return Move1->FigurMove(n);
}

bool TForm1::isPlayTest() const
{
    return m_flow.isPlayTest();
}

bool TForm1::keyPressed(const QKeyEvent &keyEvent)
{
    // The window's size is the player's business at any time, even in the demo.
    const bool altReturn = (keyEvent.key() == Qt::Key_Return || keyEvent.key() == Qt::Key_Enter)
                           && keyEvent.modifiers().testFlag(Qt::AltModifier);
    if (keyEvent.key() == Qt::Key_F11 || altReturn) {
        if (!keyEvent.isAutoRepeat())
            toggleFullScreen();
        return true;
    }
    const int key = steeringKey(keyEvent);
    // Any key ends the demo; a replay listens to Escape and P only.
    if (isDemoRunning()) {
        stopDemo();
        return true;
    }
    if (isReplaying()) {
        m_flow.replayKey(key, keyEvent.isAutoRepeat());
        return true;
    }
    restartDemoTimer();
    if (optionKey(key, keyEvent.isAutoRepeat()))
        return true;
    if (menuKey(key))
        return true;
    // A steering key of a level is the game's alone: passed on, it would come
    // here again from each widget on its way up to the window and steer (and
    // be recorded) once at each.
    if (m_flow.takeKey(key, keyEvent.isAutoRepeat(), m_settings.keys))
        return true;
    // The arrow keys steer player 1 and would otherwise also move the
    // focus or the radio buttons' choice; every other key goes on to the
    // focused control.
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || w->window() != this)
            return false;
        return keyPressed(*static_cast<QKeyEvent *>(event));
    }
    // A deactivation that arrives after the window has got the focus back
    // (a message box answered quickly) is no loss of the focus.
    if (watched == this && event->type() == QEvent::WindowDeactivate && !isActiveWindow()) {
        pauseIfRunning();
        return false;
    }
    // Sent whenever the menu is shown, even while the window itself is not.
    // No level is seen behind the menu, so its pictures go.
    if (watched == Panel1 && event->type() == QEvent::ShowToParent) {
        anim1->releaseLevelPictures();
        offerStartLevels();
        menuShown();
        wakeMenuBlinking();
        return false;
    }
    if (watched == Panel2 && event->type() == QEvent::ShowToParent) {
        wakeMenuBlinking();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && isDemoRunning()) {
            stopDemo();
            return true;
        }
        if (m_settings.blinkingMenu && Panel1->darkButtonPressed(watched))
            return true;
        restartDemoTimer();
    }
    return false;
}

void TForm1::showEvent(QShowEvent *event)
{
    // FormShow: at program start and on the return from the editor; a window
    // restored by the window system is no new start.
    if (!event->spontaneous())
        toolkit::sound().play(QStringLiteral("tarnwick.wav"), true);
    // FormPaint, once: centred on the screen as it is when the window first
    // appears, after it has settled (a short wait that does not block).
    if (!m_centred) {
        m_centred = true;
        QTimer::singleShot(10, this, &TForm1::centreOnScreen);
    }
    QWidget::showEvent(event);
}

void TForm1::centreOnScreen()
{
    if (!isFullScreen())
        move(centredPlace(size()).topLeft());
    m_placed = true;
    if (!m_startMessages.isEmpty())
        QTimer::singleShot(0, this, &TForm1::showStartMessages);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery: the window goes to the taskbar and the program ends.
    m_flow.tapeRunEnded(replay::Ending::Quit);
    showMinimized();
    event->accept();
    emit quitRequested();
}
