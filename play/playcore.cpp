/*
 * Builds the parts of a level in play and wires them together: the memo's text goes to the model,
 * and the model and the optional hub go to the engine.
 */
#include "playcore.h"

#include "Ereignis.h"
#include "Move.h"
#include "levelgeometry.h"
#include "memo.h"
#include "playmodel.h"

PlayCore::PlayCore(PlayModel *playModel, Events events, QObject *parent)
    : QObject(parent)
    , model(playModel ? playModel : new PlayModel(this))
{
    Memo1 = new toolkit::Memo(this);
    model->setLevelText(Memo1);
    model->setCellSize(level::kCellSize);
    if (events == Events::Reported) {
        Ereignis1 = new TEreignis(this);
        Ereignis1->setObjectName(QStringLiteral("Ereignis1"));
    }
    Move1 = new TMove(this);
    Move1->setObjectName(QStringLiteral("Move1"));
    Move1->setModel(model);
    // Ereignis1 is still nullptr here when events is Silent.
    Move1->setEventHub(Ereignis1);
}

// The engine goes first, while the model it acts on still stands.
PlayCore::~PlayCore()
{
    // Left to QObject, Move1 would be deleted among the other children, and a model owned by this
    // object could go before it.
    delete Move1;
}

void PlayCore::setUp(SetupFor program)
{
    setUpModel(*model, program);
    setUpEngine(*Move1, program);
}

void PlayCore::useMemo(toolkit::Memo *memo)
{
    model->setLevelText(memo);
}

void PlayCore::startLevel()
{
    // Makes the model's next go() find the points and size the field again.
    model->start = false;
    Move1->los();
}
