/*
 * Builds the settings dialog from six groups of widgets, fills them from a GameSettings value and
 * puts a new one together from them on request. While the dialog is open the widgets hold the
 * state, except for the key map, which is edited in a copy, and the note of which key button is
 * waiting. In the play group, control runs both ways: a click on a kind sets the single settings,
 * and a changed setting marks the kind again. Key presses arrive through an event filter on the
 * key buttons or through the dialog's own handler, and both lead to takeKey.
 */
#include "settingsdialog.h"

#include "dialogfit.h"
#include "dialogs.h"
#include "gamepads.h"
#include "nosoundnote.h"
#include "playkind.h"
#include "sound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Player 1's actions fill the first kActions places of m_keyButtons, player 2's the next: action 2
// of player 2 lies at kActions + 2. The player must be 1 or 2, or the index leaves the array.
int slot(int player, KeyMap::Action action)
{
    return (player - 1) * KeyMap::kActions + int(action);
}

// The choices of "Leben" in the order of the box: none, by the difficulty,
// then 1 to 9.
int livesIndex(int lives)
{
    // The value for "by the difficulty" is tested first, so it is not taken for a number of lives.
    // 3 lives give index 4, 0 or less gives 0, and more than kMaxLives gives the last entry.
    return lives == kLivesByDifficulty ? 1 : (lives <= 0 ? 0 : std::min(lives, kMaxLives) + 1);
}

// The way back from livesIndex: index 4 gives 3 lives, index 0 gives max(0, -1) = 0. A box with
// nothing chosen has index -1 and counts as no lives too.
int livesAt(int index)
{
    return index == 1 ? kLivesByDifficulty : std::max(0, index - 1);
}

} // namespace

SettingsDialog::SettingsDialog(const GameSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_keys(settings.keys)
{
    setWindowTitle(tr("Einstellungen – Valdorien"));
    // The groups scroll where the screen is too low for all of them: OK and
    // Abbrechen stay in sight below.
    auto *groups = new QWidget(this);
    auto *groupsLayout = new QVBoxLayout(groups);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->addWidget(createPlayKind());
    groupsLayout->addWidget(createOptions());
    groupsLayout->addWidget(createWindowOptions());
    groupsLayout->addWidget(createKeys());
    groupsLayout->addWidget(createPads(settings));
    groupsLayout->addWidget(createLanguage(settings));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new toolkit::ScrollingBody(groups, this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    // Both buttons just close the dialog with a result. Nothing is written back here, so the
    // caller has to fetch settings() after an OK.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Values go in after all groups are built, because the methods called here use the widgets
    // without a null check. Pads and language were already set while their groups were made.
    showPlaySettings(settings.play);
    m_blinkingMenu->setChecked(settings.blinkingMenu);
    m_sound->setChecked(settings.sound);
    m_fullScreen->setChecked(settings.fullScreen);
    m_normalWindow->setChecked(settings.normalWindow);
    showKeys();
}

QWidget *SettingsDialog::createPlayKind()
{
    auto *box = new QGroupBox(tr("Spielart"), this);
    auto *layout = new QGridLayout(box);
    m_classic = new QRadioButton(playkind::name(playkind::Kind::Classic), box);
    m_modern = new QRadioButton(playkind::name(playkind::Kind::Modern), box);
    m_ownChoice = new QLabel(tr("Eigene Auswahl"), box);
    auto *kinds = new QHBoxLayout;
    // Neither is marked for a choice of one's own, so they are not exclusive.
    for (QRadioButton *kind : {m_classic, m_modern}) {
        // A checked button that is auto-exclusive ignores setChecked(false), so showKind could not
        // clear both marks.
        kind->setAutoExclusive(false);
        kinds->addWidget(kind);
    }
    kinds->addWidget(m_ownChoice);
    kinds->addStretch(1);
    layout->addLayout(kinds, 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Modern: Richtung vormerken, kluge Verfolger, Leben nach Schwierigkeit"), box), 1,
                      0, 1, 2);
    // setChecked does not emit clicked, so the marks showKind sets do not lead back into
    // showPlaySettings. Default-made PlaySettings stand for the classic kind.
    connect(m_classic, &QRadioButton::clicked, this, [this] { showPlaySettings(PlaySettings()); });
    connect(m_modern, &QRadioButton::clicked, this, [this] { showPlaySettings(playkind::modern()); });

    m_bufferedTurns = new QCheckBox(tr("Richtung vormerken: früh gedrückt, an der nächsten Abzweigung "
                                       "abbiegen"),
        box);
    m_smartChasers = new QCheckBox(tr("Kluge Verfolger: Katzen, Schlange und Gespenst finden den Weg "
                                      "um Wände und Türen"),
        box);
    layout->addWidget(m_bufferedTurns, 2, 0, 1, 2);
    layout->addWidget(m_smartChasers, 3, 0, 1, 2);
    m_lives = new QComboBox(box);
    m_lives->addItem(tr("keine: ein Fang kostet nur Punkte"));
    m_lives->addItem(tr("nach Schwierigkeit: 5, 3 oder 2"));
    for (int lives = 1; lives <= kMaxLives; ++lives)
        m_lives->addItem(QString::number(lives));
    m_difficulty = new QComboBox(box);
    // In the order of Difficulty.
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        m_difficulty->addItem(playkind::difficultyLabel(d));
    layout->addWidget(new QLabel(tr("Leben"), box), 4, 0);
    layout->addWidget(m_lives, 4, 1);
    layout->addWidget(new QLabel(tr("Schwierigkeit (wie schnell die Verfolger sind)"), box), 5, 0);
    layout->addWidget(m_difficulty, 5, 1);
    layout->setColumnStretch(1, 1);
    // Connected after the boxes are filled: the first addItem moves the index from -1 to 0, which
    // would run showKind before both lists are complete.
    for (QCheckBox *check : {m_bufferedTurns, m_smartChasers})
        connect(check, &QCheckBox::toggled, this, &SettingsDialog::showKind);
    for (QComboBox *choice : {m_lives, m_difficulty})
        connect(choice, &QComboBox::currentIndexChanged, this, &SettingsDialog::showKind);
    return box;
}

// The boxes are read by position, so their entries must keep the order that livesAt and Difficulty
// count in.
PlaySettings SettingsDialog::playSettings() const
{
    PlaySettings play;
    play.bufferedTurns = m_bufferedTurns->isChecked();
    play.smartChasers = m_smartChasers->isChecked();
    play.lives = livesAt(m_lives->currentIndex());
    play.difficulty = Difficulty(m_difficulty->currentIndex());
    return play;
}

// Each setter that changes something already runs showKind through its signal, on a mixture of old
// and new values; the last call settles the marks. It is also needed when nothing changes:
// clicking "Modern" while it is marked unchecks the button, no setter emits, and only this call
// marks it again.
void SettingsDialog::showPlaySettings(const PlaySettings &play)
{
    m_bufferedTurns->setChecked(play.bufferedTurns);
    m_smartChasers->setChecked(play.smartChasers);
    m_lives->setCurrentIndex(livesIndex(play.lives));
    m_difficulty->setCurrentIndex(int(play.difficulty));
    showKind();
}

void SettingsDialog::showKind()
{
    const playkind::Kind kind = playkind::kindOf(playSettings());
    m_classic->setChecked(kind == playkind::Kind::Classic);
    m_modern->setChecked(kind == playkind::Kind::Modern);
    m_ownChoice->setVisible(kind == playkind::Kind::Own);
}

QWidget *SettingsDialog::createOptions()
{
    auto *box = new QGroupBox(tr("Spiel"), this);
    auto *layout = new QVBoxLayout(box);
    m_blinkingMenu = new QCheckBox(tr("Menüknöpfe blinken (und gehen nur, solange sie leuchten)"), box);
    m_sound = new QCheckBox(tr("Ton (im Spiel auch mit M)"), box);
    for (QCheckBox *check : {m_blinkingMenu, m_sound})
        layout->addWidget(check);
    // Asked once, while the dialog is built: the note does not come or go later, and m_noSound
    // stays null where sound is available.
    if (!toolkit::soundAvailable()) {
        m_noSound = new QLabel(NoSoundNote::text(), box);
        m_noSound->setWordWrap(true);
        layout->addWidget(m_noSound);
    }
    return box;
}

QWidget *SettingsDialog::createWindowOptions()
{
    auto *box = new QGroupBox(tr("Fenster"), this);
    auto *layout = new QVBoxLayout(box);
    m_fullScreen = new QCheckBox(tr("Vollbild (auch mit F11 oder Alt+Eingabe)"), box);
    m_normalWindow = new QCheckBox(tr("Normales Fenster: mit Rahmen, verschiebbar und in der Größe "
                                      "veränderbar"),
        box);
    layout->addWidget(m_fullScreen);
    layout->addWidget(m_normalWindow);
    return box;
}

QWidget *SettingsDialog::createKeys()
{
    auto *box = new QGroupBox(tr("Tasten"), this);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Spieler 1 (schwarz)"), box), 0, 1);
    grid->addWidget(new QLabel(tr("Spieler 2 (grau)"), box), 0, 2);
    for (KeyMap::Action action : KeyMap::kAllActions) {
        // Row 0 holds the headings, so action 0 goes to row 1; the column is the player's number.
        const int row = 1 + int(action);
        grid->addWidget(new QLabel(actionName(action), box), row, 0);
        for (int player : {1, 2}) {
            auto *button = new QPushButton(box);
            // Reached with Tab too; while it waits, every key is the new key.
            button->installEventFilter(this);
            // Player and action are captured by value, as the loop variables are gone when the
            // click comes.
            connect(button, &QPushButton::clicked, this, [this, player, action] { waitForKey(player, action); });
            m_keyButtons[size_t(slot(player, action))] = button;
            grid->addWidget(button, row, player);
        }
    }
    m_classicKeys = new QPushButton(tr("Ursprüngliche Tasten"), box);
    // A click leaves the focus where it was, and a Space meant as the new key cannot press this
    // button.
    m_classicKeys->setFocusPolicy(Qt::NoFocus);
    connect(m_classicKeys, &QPushButton::clicked, this, [this] {
        // Waiting ends as well, or the next key press would change the map just restored. Only the
        // dialog's copy changes until the caller takes over settings().
        m_keys = KeyMap::classic();
        m_waiting.reset();
        showKeys();
    });
    grid->addWidget(m_classicKeys, 1 + KeyMap::kActions, 1, 1, 2);
    m_hint = new QLabel(tr("Zum Ändern auf eine Taste klicken und die neue Taste drücken."), box);
    grid->addWidget(m_hint, 2 + KeyMap::kActions, 0, 1, 3);
    return box;
}

QWidget *SettingsDialog::createPads(const GameSettings &settings)
{
    auto *box = new QGroupBox(tr("Gamepads"), this);
    auto *grid = new QGridLayout(box);
    for (int player : {1, 2}) {
        auto *choice = new QComboBox(box);
        // Entry 0 is no gamepad and entry n is pad n, so the index is itself the value kept in
        // padOfPlayer: pad 3 is index 3. Names are read once, when the dialog is built.
        choice->addItem(tr("Kein Gamepad"));
        for (int pad = 1; pad <= kMaxPads; ++pad) {
            const QString name = toolkit::gamepads().name(pad);
            choice->addItem(
                name.isEmpty() ? tr("Gamepad %1 (nicht verbunden)").arg(pad) : tr("Gamepad %1: %2").arg(pad).arg(name));
        }
        choice->setCurrentIndex(settings.padOfPlayer[size_t(player - 1)]);
        m_padBoxes[size_t(player - 1)] = choice;
        grid->addWidget(
            new QLabel(player == 1 ? tr("Spieler 1 (schwarz)") : tr("Spieler 2 (grau)"), box), player - 1, 0);
        grid->addWidget(choice, player - 1, 1);
    }
    grid->addWidget(new QLabel(tr("Steuerkreuz oder linker Stick: laufen, A: anhalten, Start: Pause, "
                                  "Zurück: Spiel abbrechen"),
                        box),
        2, 0, 1, 2);
    return box;
}

QWidget *SettingsDialog::createLanguage(const GameSettings &settings)
{
    auto *box = new QGroupBox(tr("Sprache"), this);
    auto *layout = new QHBoxLayout(box);
    m_language = new QComboBox(box);
    // In the order of toolkit::LanguageChoice.
    for (toolkit::LanguageChoice choice : toolkit::kLanguageChoices)
        m_language->addItem(toolkit::languageChoiceLabel(choice));
    m_language->setCurrentIndex(int(settings.language));
    layout->addWidget(m_language);
    layout->addWidget(new QLabel(tr("gilt ab dem nächsten Start"), box), 1);
    return box;
}

QComboBox *SettingsDialog::padBox(int player) const
{
    return player == 1 || player == 2 ? m_padBoxes[size_t(player - 1)] : nullptr;
}

// Reads the widgets as they stand, whether or not the dialog was closed with OK.
GameSettings SettingsDialog::settings() const
{
    GameSettings s;
    s.play = playSettings();
    s.blinkingMenu = m_blinkingMenu->isChecked();
    s.sound = m_sound->isChecked();
    s.fullScreen = m_fullScreen->isChecked();
    s.normalWindow = m_normalWindow->isChecked();
    s.keys = m_keys;
    s.language = toolkit::LanguageChoice(m_language->currentIndex());
    for (int player : {1, 2})
        s.padOfPlayer[size_t(player - 1)] = m_padBoxes[size_t(player - 1)]->currentIndex();
    return s;
}

QPushButton *SettingsDialog::keyButton(int player, KeyMap::Action action) const
{
    // Player 0 would make slot negative, and size_t would turn that into a huge index.
    if (player != 1 && player != 2)
        return nullptr;
    return m_keyButtons[size_t(slot(player, action))];
}

// A second call replaces the first wait: showKeys gives the earlier button its key name back and
// moves the prompt.
void SettingsDialog::waitForKey(int player, KeyMap::Action action)
{
    m_waiting = Waiting{player, action};
    showKeys();
}

bool SettingsDialog::takeKey(int key)
{
    if (!m_waiting)
        return false;
    // Copied, then cleared before assign and the message, so that a key press reaching the dialog
    // meanwhile is not taken as another new key.
    const Waiting waiting = *m_waiting;
    m_waiting.reset();
    // Escape therefore cannot be given to an action here. It still counts as taken, like a refused
    // key, and the method returns true.
    if (key != Qt::Key_Escape) {
        if (const std::optional<QString> refused = m_keys.assign(waiting.player, waiting.action, key))
            toolkit::dialogs().showMessage(this, *refused);
    }
    showKeys();
    return true;
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the press from the button; otherwise Space would click it and start
    // waiting again. The type is tested first because the cast holds for key events alone.
    if (event->type() == QEvent::KeyPress && m_waiting && takeKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Gets the presses the focused widget leaves unhandled.
void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    // While a key is awaited, Escape and Return are keys too, not the
    // dialog's Cancel and OK.
    if (takeKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

// Rewrites every button from m_keys, so the prompt disappears wherever m_waiting no longer points.
// Needs createKeys to have run.
void SettingsDialog::showKeys()
{
    for (int player : {1, 2}) {
        for (KeyMap::Action action : KeyMap::kAllActions) {
            const bool waiting = m_waiting && m_waiting->player == player && m_waiting->action == action;
            keyButton(player, action)->setText(waiting ? tr("Taste drücken …") : keyName(m_keys.key(player, action)));
        }
    }
}
