#pragma once

#include "standardsetup.h"

#include <QObject>

class PlayModel;
class TEreignis;
class TMove;

namespace toolkit {
class Memo;
}

// The parts of one level in play, made and connected the same way for a
// window and for a run no one watches: the memo holds the level text, the
// model the figures and points, the engine moves the model's figures and
// reports through the hub.
class PlayCore : public QObject
{
    Q_OBJECT
public:
    // Whether the engine reports meetings and points through a hub. The
    // editor listens to none.
    enum class Events { Reported, Silent };

    // Acts on `model` (a window's view shows it), or on a model of its own
    // when given none.
    explicit PlayCore(PlayModel *model = nullptr, Events events = Events::Reported, QObject *parent = nullptr);
    ~PlayCore() override;

    // The figures, points, steering and walls as `program`'s layout has them.
    void setUp(SetupFor program);
    // The level text is kept elsewhere (the editor's document).
    void useMemo(toolkit::Memo *memo);
    // Starts the level in the memo: the next engine step places every figure anew.
    void startLevel();

    toolkit::Memo *Memo1 = nullptr;
    PlayModel *model = nullptr;
    TEreignis *Ereignis1 = nullptr;
    TMove *Move1 = nullptr;
};
