// The settings, the sound switch, the help and the high-score table: what the
// game offers beyond its classic menu, each with a page or a key of its own.
#include "Unit1.h"

#include "anim.h"
#include "coverpage.h"
#include "dialogs.h"
#include "gamepads.h"
#include "gamesettings.h"
#include "helptext.h"
#include "highscorekeeper.h"
#include "highscorepage.h"
#include "menupage.h"
#include "pauseoverlay.h"
#include "playkind.h"
#include "playsteering.h"
#include "runtape.h"
#include "settingsdialog.h"
#include "settingsfile.h"
#include "soundswitch.h"
#include "sound.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

void TForm1::createOptions()
{
    helpPage = new CoverPage(m_stage, help::title());
    highScorePage = new CoverPage(m_stage, tr("Bestenliste"));
    highScorePage->body()->setTextFormat(Qt::RichText);
    m_sound = new SoundSwitch(anim1, m_stage, this);
    m_flow.attach(*Memo1, anim1->model(), *Move1, *Ereignis1, *this);
    m_highScores = std::make_unique<HighScoreKeeper>(this, HighScoreFile::standardPath());
    // The help comes up by itself the first time the menu shows.
    Panel1->installEventFilter(this);
    Panel2->installEventFilter(this);

    SettingsFile file;
    const LoadedSettings loaded = file.load();
    applySettings(loaded.settings);
    if (!loaded.damage.isEmpty())
        m_startMessages << loaded.damage;
    if (!loaded.problems.isEmpty())
        m_startMessages << tr("In den Einstellungen „%1“ war nicht alles brauchbar:\n%2")
                               .arg(QDir::toNativeSeparators(file.path()), loaded.problems.join(QLatin1Char('\n')));
    if (!m_startMessages.isEmpty())
        QTimer::singleShot(0, this, &TForm1::showStartMessages);
}

void TForm1::showStartMessages()
{
    if (isVisible() && !m_placed)
        return; // centreOnScreen() calls again
    const QStringList messages = std::exchange(m_startMessages, {});
    for (const QString &text : messages)
        toolkit::dialogs().showMessage(this, text);
}

void TForm1::saveSettingsChange(const GameSettings &before)
{
    if (const std::optional<QString> error = SettingsFile().save(before, m_settings))
        toolkit::dialogs().showMessage(this, *error);
}

void TForm1::applySettings(const GameSettings &settings)
{
    const bool windowChanged =
        settings.fullScreen != m_settings.fullScreen || settings.normalWindow != m_settings.normalWindow;
    m_settings = settings;
    if (windowChanged)
        applyWindowMode();
    m_flow.setPlayerSettings(settings.play);
    Panel1->playKindLine->setText(playkind::menuLine(settings.play));
    updateSound();
    if (!settings.blinkingMenu)
        Panel1->lightAll();
}

void TForm1::editSettings()
{
    SettingsDialog dialog(m_settings, this);
    if (!toolkit::dialogs().runDialog(dialog))
        return;
    const GameSettings before = m_settings;
    applySettings(dialog.settings());
    saveSettingsChange(before);
}

void TForm1::showHighScores()
{
    highScorePage->body()->setText(highScoreHtml(m_highScores->scores()));
    highScorePage->open();
}

void TForm1::showHelp()
{
    pauseIfRunning();
    QStringList pads;
    for (int player : {1, 2}) {
        const int pad = m_settings.padOfPlayer[size_t(player - 1)];
        pads << (pad != 0 && !toolkit::gamepads().name(pad).isEmpty() ? tr("Gamepad %1").arg(pad) : QString());
    }
    helpPage->body()->setText(help::text(m_settings.keys, pads, livesAtStart(m_settings.play) > 0));
    helpPage->open();
}

bool TForm1::inGame() const
{
    return m_flow.inLevel();
}

void TForm1::toggleSound()
{
    // "Ton" is the player's setting: M changes it as the dialog would, the
    // one line of the settings file and nothing else.
    const GameSettings before = m_settings;
    m_settings.sound = !m_settings.sound;
    updateSound();
    saveSettingsChange(before);
    m_sound->announce(m_settings.sound);
}

bool TForm1::optionKey(int key, bool autoRepeat)
{
    // A page over the window takes every key: any key turns it away. A key
    // held down repeats, and its repeats (which a busy window may take at
    // once with the press) neither turn away the page it opened nor bring
    // back the help it turned away.
    if (!helpPage->isHidden() || !highScorePage->isHidden()) {
        if (!autoRepeat) {
            helpPage->dismiss();
            highScorePage->dismiss();
        }
        return true;
    }
    if (key == Qt::Key_F1) {
        if (!autoRepeat)
            showHelp();
        return true;
    }
    if (key == Qt::Key_M && inGame()) {
        toggleSound();
        return true;
    }
    return false;
}

void TForm1::updateSound()
{
    if (m_sound)
        m_sound->update(m_settings.sound, isDemoRunning() || isReplaying());
}

void TForm1::menuShown()
{
    // Never over a test level, the editor's test included, nor after a replay.
    if (TestModus || isDemoRunning() || m_flow.isReplaySession())
        return;
    if (helpShown())
        return;
    // Noted in the game's state file; the player hears of it only when a
    // damaged file had to be set aside, and the levels reached with it.
    if (const std::optional<QString> problem = saveHelpShown())
        toolkit::dialogs().showMessage(this, *problem);
    showHelp();
}

void TForm1::runEnded(int levels)
{
    const HighScoreKeeper::Run run{ZweiSpieler, m_session.score(1), m_session.score(2), levels,
                                   m_session.modes().firstLevel};
    // A collection's table is its own, beside the game's.
    if (collection())
        HighScoreKeeper(this, collectionScorePath(*collection())).enterRun(run);
    else
        m_highScores->enterRun(run);
}
