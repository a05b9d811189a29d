#pragma once

#include <QWidget>

class MenuFocus;
class StartLevelOffer;
class QLabel;
class QPushButton;
class QRadioButton;
namespace toolkit {
class ImageControl;
}

// The menu panel over the whole stage: the choice of one or two players and
// of where each mouse starts, the buttons that start a game or an own level,
// open the editor, end the program, and those beyond the classic menu
// (settings, high scores, collections). The first four blink in the classic
// way; the menu's own focus, moved by the arrows, walks all of them.
class MenuPage : public QWidget
{
    Q_OBJECT
public:
    // Without the editor ("/ns"), its two buttons are hidden and "Beenden"
    // moves up into their place.
    MenuPage(QWidget *stage, bool withEditor);

    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    toolkit::ImageControl *Image4 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    toolkit::ImageControl *Image5 = nullptr;
    QPushButton *Button1 = nullptr;
    // "ab Level N" beside "Los geht es!": the stock levels reached so far.
    StartLevelOffer *startLevelOffer = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *settingsButton = nullptr;
    QPushButton *highScoresButton = nullptr;
    QPushButton *collectionButton = nullptr;
    // The kind of play, in one line under the choice of players.
    QLabel *playKindLine = nullptr;
    MenuFocus *focus() const { return m_focus; }

    // One step of the blinking at `phase` (0 at the start); the next phase.
    // One cycle has five steps: the four buttons flip one after the other,
    // top to bottom, then one step passes without change.
    int blink(int phase);
    // The blinking is off: every button stays lit.
    void lightAll();
    // The two mice's pictures change places.
    void swapMice();
    // An arrow moves the menu's focus; Return or Space chooses, once the
    // arrows have shown the focus (before, the key goes on to the control
    // that has the window's). True when taken.
    bool takeKey(int key);
    // A press on a button the blinking has made dark: it waits for its next
    // lit phase. True when taken.
    bool darkButtonPressed(QObject *watched);

private:
    MenuFocus *m_focus = nullptr;
};
