#pragma once

#include "standardsetup.h"

#include <QObject>
#include <QPointer>

#include <memory>

class TEreignis;
class TMove;
class Tanim;
class Thinter;

namespace toolkit {
class ImageControl;
class ImageList;
class Memo;
} // namespace toolkit

// The playfield components of one window, made and connected the same way in
// the game, the editor, the tests and the benchmarks: the background builder
// reads the level text from the memo and draws the maze with the tile set
// into a hidden image; the animator shows it and the figures with the sprite
// set; the engine moves the animator's figures and reports through the hub.
class Playfield : public QObject
{
    Q_OBJECT
public:
    // Whether the engine reports meetings and points through a hub. The
    // editor listens to none.
    enum class Events { Reported, Silent };

    // `animator` is the window's playfield widget; one without a parent
    // widget belongs to this object.
    explicit Playfield(Tanim *animator, Events events = Events::Reported, QObject *parent = nullptr);
    ~Playfield() override;

    // The figures, points, steering and walls as `program`'s layout has them.
    void setUp(SetupFor program);
    // The level text is kept elsewhere (the editor's text view).
    void useMemo(toolkit::Memo *memo);
    // Starts the level in the memo: the next engine step places every figure anew.
    void startLevel();

    toolkit::Memo *Memo1 = nullptr;
    toolkit::ImageList *tiles = nullptr;
    toolkit::ImageList *sprites = nullptr;
    toolkit::ImageControl *display = nullptr;
    Thinter *hinter1 = nullptr;
    Tanim *anim1 = nullptr;
    TEreignis *Ereignis1 = nullptr;
    TMove *Move1 = nullptr;

private:
    std::unique_ptr<Tanim> m_ownAnimator;
};
