#include "sound.h"

#include "programfolders.h"
#include "replaceable.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <optional>

namespace toolkit {

namespace {

// Owns the loaded effects. A child of the application, so the effects go
// before the application does and never outlive the audio system.
class EffectPlayer final : public QObject
{
public:
    using QObject::QObject;

    void play(const QString &fileName, bool loop)
    {
        stopCurrent();
        const QString path = assetFolder() + fileName;
        if (!QFileInfo(path).isFile() || !audioAvailable())
            return;
        QSoundEffect *&effect = m_effects[fileName];
        if (!effect) {
            effect = new QSoundEffect(this);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
        // Loading is asynchronous: an effect still loading plays once it is ready.
        effect->play();
        m_current = effect;
    }

    void stopCurrent()
    {
        if (!m_current)
            return;
        if (m_current->status() == QSoundEffect::Ready) {
            m_current->stop();
        } else {
            // An effect still loading would start later, over the sound that
            // replaced it: drop it instead, and load it again next time.
            m_effects.remove(m_effects.key(m_current));
            m_current->deleteLater();
        }
        m_current = nullptr;
    }

    bool audioAvailable()
    {
        // Asked once: without a sound device every sound is passed over.
        if (!m_audio)
            m_audio = !QMediaDevices::defaultAudioOutput().isNull();
        return *m_audio;
    }

private:
    QHash<QString, QSoundEffect *> m_effects;
    QPointer<QSoundEffect> m_current;
    std::optional<bool> m_audio;
};

class EffectSound final : public Sound
{
public:
    void play(const QString &fileName, bool loop) override
    {
        if (EffectPlayer *p = player())
            p->play(fileName, loop);
    }

    void stop() override
    {
        if (EffectPlayer *p = player())
            p->stopCurrent();
    }

    bool isAvailable() const override
    {
        EffectPlayer *p = player();
        return p && p->audioAvailable();
    }

private:
    EffectPlayer *player() const
    {
        if (!m_player && QCoreApplication::instance())
            m_player = new EffectPlayer(QCoreApplication::instance());
        return m_player;
    }

    // Made on first use, by a const question too.
    mutable QPointer<EffectPlayer> m_player;
};

Replaceable<Sound, EffectSound> &service()
{
    static Replaceable<Sound, EffectSound> service;
    return service;
}

// Passes every call on to the sound in use while the switch is on.
class SwitchedSound final : public Sound
{
public:
    void play(const QString &fileName, bool loop) override
    {
        if (on)
            service().current().play(fileName, loop);
    }

    void stop() override { service().current().stop(); }

    bool on = true;
};

SwitchedSound &switched()
{
    static SwitchedSound sound;
    return sound;
}

} // namespace

Sound &sound()
{
    return switched();
}

void setSoundOn(bool on)
{
    if (!on && switched().on)
        service().current().stop();
    switched().on = on;
}

bool soundOn()
{
    return switched().on;
}

bool soundAvailable()
{
    return service().current().isAvailable();
}

void setSound(Sound *replacement)
{
    service().replace(replacement);
}

void nameSoundStreams()
{
    // Qt names its connection "QtPulseAudio:<process id>"; the OVERRIDE
    // variables win over the name a program gives, the plain one only sets
    // what nobody set. A program started from this one names itself anew.
    qputenv("PULSE_PROP_OVERRIDE_application.name", QCoreApplication::applicationName().toUtf8());
    qputenv("PULSE_PROP_OVERRIDE_application.icon_name", QGuiApplication::desktopFileName().toUtf8());
    if (!qEnvironmentVariableIsSet("PULSE_PROP_media.role"))
        qputenv("PULSE_PROP_media.role", "game");
}

} // namespace toolkit
