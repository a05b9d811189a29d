#pragma once

#include "playcore.h"

#include <QObject>

#include <memory>

class PlayModel;
class TEreignis;
class TMove;
class Tanim;
class Thinter;

namespace toolkit {
class ImageControl;
class ImageList;
class Memo;
} // namespace toolkit

// The playfield of one window, made and connected the same way in the game,
// the editor, the tests and the benchmarks: the level in play (memo, model,
// hub and engine) and what shows it. The background builder reads the level
// text from the memo and draws the maze with the tile set into a hidden
// image; the animator shows it and the model's figures with the sprite set.
class Playfield : public QObject
{
    Q_OBJECT
public:
    using Events = PlayCore::Events;

    // `animator` is the window's playfield widget; one without a parent
    // widget belongs to this object.
    explicit Playfield(Tanim *animator, Events events = Events::Reported, QObject *parent = nullptr);
    ~Playfield() override;

    // The figures, points, steering and walls as `program`'s layout has them,
    // and the animator's font.
    void setUp(SetupFor program);
    // The level text is kept elsewhere (the editor's document).
    void useMemo(toolkit::Memo *memo);
    // Starts the level in the memo: the next engine step places every figure anew.
    void startLevel();
    // Lets go of the level's pictures (maze and frames) until the next level start.
    void releaseLevelPictures();

    toolkit::ImageList *tiles = nullptr;
    toolkit::ImageList *sprites = nullptr;
    toolkit::ImageControl *display = nullptr;
    Thinter *hinter1 = nullptr;
    Tanim *anim1 = nullptr;
    PlayCore *core = nullptr;
    toolkit::Memo *Memo1 = nullptr;
    PlayModel *model = nullptr;
    TEreignis *Ereignis1 = nullptr;
    TMove *Move1 = nullptr;

private:
    std::unique_ptr<Tanim> m_ownAnimator;
};
