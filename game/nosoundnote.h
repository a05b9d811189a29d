#pragma once

#include <QLabel>

class QTimer;

// The line at the bottom of the game's window that says, once a program
// run, that no sound can be played: the machine has no sound server or
// device, so "Ton" on changes nothing.
class NoSoundNote : public QLabel
{
    Q_OBJECT
public:
    // How long the line stays.
    static constexpr int kShownMs = 8000;

    explicit NoSoundNote(QWidget *stage);

    // What the line and the settings dialog say.
    static QString text();

    // Says it when no sound can be played and it has not been said yet.
    void sayOnceIfSilent();

private:
    QTimer *m_timer = nullptr;
    bool m_said = false;
};
