#pragma once

#include "gamecommandline.h"
#include "gameflow.h"
#include "gamerules.h"
#include "gamesession.h"
#include "gamesettings.h"
#include "levelcollection.h"
#include "levelsequence.h"
#include "reachedlevels.h"
#include "menupage.h"
#include "titlepage.h"
#include "windowlook.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class CoverPage;
class EditorHandOver;
class MenuFocus;

class SoundSwitch;
class HighScoreKeeper;
class LivesStrip;
class PauseOverlay;
class ProgressPanel;
class StartLevelOffer;
class TextOverlay;
namespace replay {
class Tape;
enum class Ending;
enum class RunKind;
} // namespace replay
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class TEreignis;
class TFigur;
class TMove;
class TMoveFigur;
class Tanim;
class Thinter;

namespace toolkit {
class ImageControl;
class ImageList;
class Memo;
struct PadEvent;
} // namespace toolkit

// The game's main window. It hosts one of each playfield component and runs
// the game: the title and menu panels, the 100 ms tick with the player keys,
// the rules of the encounters and the level sequence. The handlers keep the
// names under which the game's flow is told, and tests call them directly.
class TForm1 : public QWidget, private FlowView
{
    Q_OBJECT
    // First of all members: Levelnummer, Punkte1, Punkte2 and the modes are its session's.
    GameFlow m_flow;
    GameSession &m_session = m_flow.session();

public:
    // `arguments` is the command line without the program's own name.
    explicit TForm1(const QStringList &arguments, QWidget *parent = nullptr);
    ~TForm1() override;

    // The marker and backdrop windows, hidden and shown with this one while
    // the editor runs; a play-test has no backdrop.
    void setCompanionWindows(QWidget *marker, QWidget *backdrop);

    // The window as the settings have it, with the backdrop behind it where
    // one belongs: the classic borderless window on top, or a normal framed
    // one ("NormalesFenster"), either of them in fullscreen ("Vollbild").
    void showWindow();
    // F11 and Alt+Return: into fullscreen and out again, kept in the settings.
    void toggleFullScreen();
    // Every control lies on the stage, of the classic window's size; a larger
    // window centres it on a dark margin.
    QWidget *stage() const { return m_stage; }

    // The tick and the keys.
    void Timer1Timer();
    // A classic key (arrows and Delete, W A S D and Q) for the player's
    // action it stands for; other keys do nothing.
    void FormKeyDown(int key);

    // The rules, bound to Ereignis1.
    void Ereignis1FigurenKollision(TFigur *SenderFigur, TFigur *KollmitFigur);
    void Ereignis1Punkt_gesammelt(TFigur *Figur, qint32 index);
    void Ereignis1Alle_Punkte_gesammelt(TMoveFigur *Sender);

    // Title, menu and game view.
    void Image6Click();
    void BitBtn1Click();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button8Click();
    void Button9Click();
    void Timer2Timer();
    void Timer4Timer();

    // Pause: "P" stops a running level's tick and shows "Pause" over the
    // playfield, "P" again lets it go on. The other timers keep running.
    void togglePause();
    // Pauses a running level; the window lost the focus.
    void pauseIfRunning();
    bool isPaused() const { return m_flow.isPaused(); }

    // Beyond the classic menu: the settings, the sound switch (M), the help
    // (F1) and the high-score table.
    const GameSettings &settings() const { return m_settings; }
    // Takes new settings: the play options, the keys, the blinking and the sound.
    void applySettings(const GameSettings &settings);
    void editSettings();
    void showHighScores();
    // Pauses a running level and shows "Steuerung und Regeln".
    void showHelp();
    void toggleSound();
    CoverPage *helpPage = nullptr;
    CoverPage *highScorePage = nullptr;

    // Recording and replay: `tape` (not owned, made before this window so
    // that the engine is created on its clock) records the next run into
    // `recordPath`, or plays its recording back from Timer2's first tick.
    void setTape(replay::Tape *tape, const QString &recordPath = {});
    // A recorded run being played back: the keyboard steers nothing.
    bool isReplaying() const;

    // Started with the test switch, as the editor's "Level testen" starts the
    // game: "Spiel abbrechen" and Escape end the program, not just the run,
    // and the window neither stays on top nor hides the screen.
    bool isPlayTest() const;

    // The demo on the title: after kDemoAfterMs without input the demo player
    // plays a stock level, without sound, until a key or a click.
    static constexpr int kDemoAfterMs = 20000;
    void startDemo();
    void stopDemo();
    bool isDemoRunning() const { return m_flow.isDemoRunning(); }
    QTimer *demoTimer() const { return m_demoTimer; }

    // The gamepads: read every few milliseconds. In a running level a pad
    // steers the player it is set for, Start pauses and Back asks to abort;
    // elsewhere its buttons are the arrow keys, Return and Escape.
    void padEvent(const toolkit::PadEvent &event);
    // The player pad `pad` steers, or 0.
    int playerOfPad(int pad) const;
    // The menu's focus, which the arrows and a pad's D-pad move.
    MenuFocus *menuFocus() const;
    // The short note over the window when a pad comes or goes.
    QLabel *padNotice() const { return m_padNotice; }
    // How often the pads are read now, in milliseconds.
    int padPollInterval() const;

    // Level collections: "Levelsammlung spielen" offers the stock collections
    // beside the program, the player's in collectionsFolder() and any other
    // folder; the chosen one is played as the stock levels are, with a
    // high-score table of its own.
    void chooseCollection();
    // The collection is played from level `firstLevel` on.
    void playCollection(const LevelCollection &collection, int firstLevel = 1);
    // The collection being played, if any.
    const std::optional<LevelCollection> &collection() const { return m_flow.collection(); }
    // "Sammlungen" in the game's data folder.
    static QString collectionsFolder();
    // The high-score table of a collection, beside the game's own.
    static QString collectionScorePath(const LevelCollection &collection);

    // The scores, the referee and the tick that the headless game plays by too.
    GameSession &session() { return m_session; }

    // Figure n and its movement record, counted from 1.
    TFigur *figure(int n) const;
    TMoveFigur *FigurMove(int n) const;

    // The level text and the components that play it.
    toolkit::Memo *Memo1 = nullptr;
    toolkit::ImageControl *Image1 = nullptr;
    toolkit::ImageList *ImageList1 = nullptr;
    toolkit::ImageList *ImageList2 = nullptr;
    Thinter *hinter1 = nullptr;
    Tanim *anim1 = nullptr;
    TMove *Move1 = nullptr;
    TEreignis *Ereignis1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer4 = nullptr;

    // The game view.
    toolkit::ImageControl *Image2 = nullptr;
    QLabel *Label2 = nullptr;
    toolkit::ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QPushButton *Button9 = nullptr;
    // The lives of the black and the grey mouse beside their scores.
    LivesStrip *livesStrip(int player) const { return m_livesStrips[player == 2 ? 1 : 0]; }
    // The set, the level's title and the cheese left, beside the field in
    // every kind of play but the classic one.
    ProgressPanel *progressPanel = nullptr;
    // The panel shows where the run stands, as the kind of play has it.
    void showProgress();

    // The menu panel, with the menu's controls (`Panel1->Button1` …).
    MenuPage *Panel1 = nullptr;

    // The title panel.
    TitlePage *Panel2 = nullptr;
    toolkit::ImageControl *Image6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;

    // The run's modes and counters are the session's.
    qint32 &Levelnummer = m_session.modes().levelNumber;
    qint32 &Punkte1 = m_session.levelPoints(1);
    qint32 &Punkte2 = m_session.levelPoints(2);
    bool &ZweiSpieler = m_session.modes().twoPlayers;
    bool &EinzelLevel = m_session.modes().ownLevel;
    bool &TestModus = m_session.modes().testLevel;
    // The folder of the game program, ending in "/": the stock levels and the
    // editor are found there.
    QString &Programmverzeichnis = m_flow.stockFolder();
    // Timer4's phase counter.
    int Tag = 0;
    // 11 once Timer2 has looked at the command line.
    int Timer2Tag = 0;

signals:
    // The game is over: the window was closed, a test level was won or left,
    // or the replay of a test level has ended.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What the flow reports within a tick.
    void callMade(const GameSession::Call &call) override { showCall(call); }
    void livesChanged() override;
    void levelWon() override { m_flow.endLevel(); }
    void showMessage(const QString &text) override;
    void playSound(const QString &file, bool loop) override;
    void setTicking(bool on) override;
    bool isTicking() const override;
    void showMenu() override;
    void showPause(bool shown) override;
    void runFinished(int levels) override { runEnded(levels); }
    void quit() override { emit quitRequested(); }
    void demoOver() override { stopDemo(); }
    bool confirm(const QString &question) override;
    void report(const QString &text) override;
    void scoresCleared() override;
    // The game view comes up over the title and the menu; the menu's
    // blinking rests until the menu or the title is shown again.
    void fieldShown() override;
    // "Level:" names the own level, test level or demo level in `file`.
    void levelNamed(const QString &file) override;
    void silenceChanged() override { updateSound(); }
    void playersSwapped() override;
    void playersChosen(bool twoPlayers) override;

    void createComponents();
    void createGameView();
    void createMenuPanel();
    void createTitlePanel();
    void FormCreate();
    void centreOnScreen();
    // Window flags and size limits as the settings have them; a shown window
    // is shown anew with them.
    void applyWindowMode();
    // The look the settings and the window system give the window.
    WindowLook look() const;
    // A window of `size` in the middle of the screen.
    QRect centredPlace(QSize size) const;
    // The factor the content takes: the start factor in the classic window,
    // else the largest quarter step at which the stage fits the window.
    qreal fittingFactor() const;
    // The program takes the fitting factor, and the window size limits that
    // go with it.
    void takeFittingFactor();

    // What a player hears and sees of the session's call.
    void showCall(const GameSession::Call &call);
    // The score labels show the session's scores.
    void showScore(int player);

    // A key pressed in the window: the demo, a replay, the pages, the pause
    // and the players' steering each take what is theirs. True when taken.
    bool keyPressed(const QKeyEvent &keyEvent);
    void createOptions();
    void createPads();
    void readPads();
    // A key in the title or the menu: Return goes on from the title; the
    // arrows move the menu's focus and Return or Space chooses. True when taken.
    bool menuKey(int key);
    // Sends `key` to the focused control, as the keyboard would.
    void pressKey(int key);
    void showPadNotice(const QString &text);
    // The messages about the settings read at start, over the window once it
    // stands at its place (a box shown before would open at the screen's
    // corner); at once when the window is not shown.
    void showStartMessages();
    // Writes what changed against `before` into the settings file.
    void saveSettingsChange(const GameSettings &before);
    // A level runs, or stands paused.
    bool inGame() const;
    // F1, M, and any key while a page lies over the window; true when taken.
    bool optionKey(int key, bool autoRepeat);
    // The menu has appeared: the first time ever, the help comes up with it.
    void menuShown();
    // A run whose scores count (the flow decides) has ended with `levels`
    // finished: its scores enter the high-score table.
    void runEnded(int levels);
    // The menu offers the stock levels reached by the chosen number of players.
    void offerStartLevels();
    // How far each set has come, in the state file.
    ReachedLevels m_reached;
    // The player's sound switch, silent while the demo or a replay plays.
    void updateSound();
    void wakeMenuBlinking();
    void restartDemoTimer();

    QTimer *m_demoTimer = nullptr;
    // "Demo" over the playfield, made when the first demo starts.
    TextOverlay *m_demoOverlay = nullptr;

    GameCommandLine m_commandLine;
    QWidget *m_stage = nullptr;
    // Where the window stood before it went fullscreen, in screen pixels: the
    // factor may change in fullscreen.
    QRect m_windowedGeometry;
    // The program's factor when it started, the classic window's.
    qreal m_startFactor = 1;
    bool m_refitPending = false;
    bool m_centred = false;
    bool m_placed = false;
    QStringList m_startMessages;
    QPointer<QWidget> m_markerWindow;
    QPointer<QWidget> m_backdrop;
    EditorHandOver *m_editorHandOver = nullptr;
    PauseOverlay *m_pauseOverlay = nullptr;
    std::array<LivesStrip *, 2> m_livesStrips{};

    GameSettings m_settings;
    std::unique_ptr<HighScoreKeeper> m_highScores;
    SoundSwitch *m_sound = nullptr;
    QLabel *m_padNotice = nullptr;
    QTimer *m_padNoticeTimer = nullptr;
    QTimer *m_padTimer = nullptr;
    int m_padsConnected = 0;
    // The menu's blinking was stopped for a level and starts with the menu.
    bool m_blinkingResting = false;
};
