#pragma once

#include "gamesettings.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Einstellungen": the kind of play and its single settings, the menu's blinking, the sound and both
// players' keys. A key is set by clicking its button and pressing the key; a
// key that is taken is refused with a message. The settings it shows become
// the game's only when it is closed with OK.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(const GameSettings &settings, QWidget *parent = nullptr);

    GameSettings settings() const;

    // The key button of a player's action; a click on it waits for a key.
    QPushButton *keyButton(int player, KeyMap::Action action) const;
    QPushButton *classicKeysButton() const { return m_classicKeys; }
    // "Spielart": "Klassisch" and "Modern" set the single settings below them
    // as that kind has them; whichever kind the settings are is marked, or
    // neither, with "Eigene Auswahl", when they are a choice of one's own.
    QRadioButton *classicButton() const { return m_classic; }
    QRadioButton *modernButton() const { return m_modern; }
    QLabel *ownChoiceLabel() const { return m_ownChoice; }
    // "Leben": none (the classic game), by the difficulty, or 1 to 9.
    QComboBox *livesBox() const { return m_lives; }
    QComboBox *difficultyBox() const { return m_difficulty; }
    QCheckBox *bufferedTurnsBox() const { return m_bufferedTurns; }
    QCheckBox *smartChasersBox() const { return m_smartChasers; }
    QCheckBox *blinkingMenuBox() const { return m_blinkingMenu; }
    QCheckBox *soundBox() const { return m_sound; }
    // Below "Ton" when no sound can be played; else nullptr.
    QLabel *noSoundLabel() const { return m_noSound; }
    QCheckBox *fullScreenBox() const { return m_fullScreen; }
    QCheckBox *normalWindowBox() const { return m_normalWindow; }
    // The choice of a player's gamepad: "Kein Gamepad", then pads 1 to 4.
    QComboBox *padBox(int player) const;
    // "Sprache": the desktop's, "Deutsch" or "English", from the next start on.
    QComboBox *languageBox() const { return m_language; }

    // Waits for the key of a player's action; the next key press sets it.
    void waitForKey(int player, KeyMap::Action action);
    // A key pressed while waiting: set, or refused with a message. Escape
    // stops waiting. False when the dialog was not waiting for a key.
    bool takeKey(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createPlayKind();
    QWidget *createOptions();
    QWidget *createWindowOptions();
    QWidget *createKeys();
    QWidget *createPads(const GameSettings &settings);
    QWidget *createLanguage(const GameSettings &settings);
    void showKeys();
    PlaySettings playSettings() const;
    void showPlaySettings(const PlaySettings &play);
    // Marks the kind the single settings make.
    void showKind();

    KeyMap m_keys;
    QRadioButton *m_classic = nullptr;
    QRadioButton *m_modern = nullptr;
    QLabel *m_ownChoice = nullptr;
    QComboBox *m_lives = nullptr;
    QComboBox *m_difficulty = nullptr;
    QCheckBox *m_bufferedTurns = nullptr;
    QCheckBox *m_smartChasers = nullptr;
    QCheckBox *m_blinkingMenu = nullptr;
    QCheckBox *m_sound = nullptr;
    QLabel *m_noSound = nullptr;
    QCheckBox *m_fullScreen = nullptr;
    QCheckBox *m_normalWindow = nullptr;
    std::array<QPushButton *, 2 * KeyMap::kActions> m_keyButtons{};
    QPushButton *m_classicKeys = nullptr;
    std::array<QComboBox *, 2> m_padBoxes{};
    QComboBox *m_language = nullptr;
    QLabel *m_hint = nullptr;
    struct Waiting {
        int player;
        KeyMap::Action action;
    };
    std::optional<Waiting> m_waiting;
};
