#pragma once

#include <QString>

namespace toolkit {

// Sounds played by bare file name, fire and forget: playing never holds up
// the caller, a new sound replaces the one playing, and a missing file or a
// machine without audio is passed over in silence.
class Sound
{
public:
    virtual ~Sound() = default;

    // Starts `fileName`, looked up beside the program; `loop` repeats it until
    // the next sound starts or stop() is called.
    virtual void play(const QString &fileName, bool loop) = 0;
    virtual void stop() = 0;
    // Whether sounds can be heard at all: false without a sound server or
    // device, where play() passes every sound over.
    virtual bool isAvailable() const { return true; }
};

// The sound in use: the real one unless a test has put its own in place,
// behind the player's sound switch.
Sound &sound();
// The player's sound switch. Off, nothing is played and the sound playing
// stops; on again, the next sound started is heard.
void setSoundOn(bool on);
bool soundOn();
// Whether the sound in use can be heard at all, whatever the switch says.
bool soundAvailable();
// Puts `replacement` in place (not owned); nullptr brings back the real sound.
void setSound(Sound *replacement);

// Names this program's sound stream for the sound server (PulseAudio, or
// PipeWire's PulseAudio server), which mixers show: the application's name
// (QCoreApplication::applicationName), its icon (the desktop file name) and
// the media role "game" unless the environment already asks for another.
// Qt Multimedia has no property for these; the server's client library reads
// them from the environment when the connection opens, so this is called
// before the first sound and before anything asks for sound devices.
void nameSoundStreams();

} // namespace toolkit
