/*
 * Turns the game's sound on or off from two conditions and shows a short word over the field when
 * the player switches it.
 */
#include "soundswitch.h"

#include "nosoundnote.h"
#include "pauseoverlay.h"
#include "sound.h"

#include <QTimer>

namespace {

// "Ton aus" and "Ton an" stay this long over the field.
constexpr int kNoticeMs = 1000;

} // namespace

SoundSwitch::SoundSwitch(QWidget *field, QWidget *stage, QObject *parent)
    : QObject(parent)
    , m_notice(new TextOverlay(field, QString()))
    , m_noticeTimer(new QTimer(this))
    , m_note(new NoSoundNote(stage))
{
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(kNoticeMs);
    connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
}

void SoundSwitch::update(bool wanted, bool silenced)
{
    toolkit::setSoundOn(wanted && !silenced);
    if (wanted)
        m_note->sayOnceIfSilent();
}

// Starting a running timer begins its time anew: a second switch after 600 ms replaces the word
// and shows the new one for the full kNoticeMs.
void SoundSwitch::announce(bool on)
{
    m_notice->setShownText(on ? tr("Ton an") : tr("Ton aus"));
    m_notice->raise();
    m_notice->show();
    m_noticeTimer->start();
}
