/*
 * A label that starts hidden, shows itself at most once and is hidden again by a single-shot
 * timer.
 */
#include "nosoundnote.h"

#include "sound.h"

#include <QTimer>

NoSoundNote::NoSoundNote(QWidget *stage)
    : QLabel(stage)
{
    setObjectName(QStringLiteral("noSoundNote"));
    // The game's own colours, whatever the desktop's palette.
    setStyleSheet(QStringLiteral("#noSoundNote { background: rgb(255, 255, 210); color: black; "
                                 "border: 1px solid rgb(120, 120, 120); padding: 4px; }"));
    hide();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kShownMs);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

QString NoSoundNote::text()
{
    return tr("Es kann kein Ton abgespielt werden: kein Tonausgabegerät gefunden.");
}

void NoSoundNote::sayOnceIfSilent()
{
    // Sound being available does not use up the one showing; a later call can still bring it.
    if (m_said || toolkit::soundAvailable())
        return;
    m_said = true;
    setText(text());
    // The size has to fit the text before the label is centred by its own width.
    adjustSize();
    const QWidget *stage = parentWidget();
    move((stage->width() - width()) / 2, stage->height() - height() - 8);
    raise();
    show();
    m_timer->start();
}
