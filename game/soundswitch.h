#pragma once

#include <QObject>

class NoSoundNote;
class QTimer;
class QWidget;
class TextOverlay;

// What the player hears of the game: its sound is on while "Ton" is and
// neither the demo nor a replay plays; the switch by M is said over the
// field ("Ton an", "Ton aus") for a moment; and once, while "Ton" is on,
// that no sound can be heard where none can.
class SoundSwitch : public QObject
{
    Q_OBJECT
public:
    // The word lies over `field`, the note on `stage`.
    SoundSwitch(QWidget *field, QWidget *stage, QObject *parent);

    // The player wants sound (`wanted`), and no demo or replay `silences` it.
    void update(bool wanted, bool silenced);
    // M has switched the sound on or off: said over the field.
    void announce(bool on);

private:
    TextOverlay *m_notice;
    QTimer *m_noticeTimer;
    NoSoundNote *m_note;
};
