#include "playfield.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "hinter.h"
#include "imagecontrol.h"
#include "imagelist.h"
#include "levelgeometry.h"
#include "memo.h"

Playfield::Playfield(Tanim *animator, Events events, QObject *parent)
    : QObject(parent)
    , anim1(animator)
{
    if (!animator->parentWidget())
        m_ownAnimator.reset(animator);
    Memo1 = new toolkit::Memo(this);
    tiles = new toolkit::ImageList(this);
    sprites = new toolkit::ImageList(this);
    // The builder's picture is never shown itself: the animator copies it.
    display = new toolkit::ImageControl(animator);
    display->hide();

    hinter1 = new Thinter(this);
    hinter1->setObjectName(QStringLiteral("hinter1"));
    hinter1->setGrose(level::kCellSize);
    hinter1->DatenMemo = Memo1;
    hinter1->ImageList = tiles;
    hinter1->anzeigeImage = display;

    anim1->Hintergrund = hinter1;
    anim1->ImageList = sprites;

    if (events == Events::Reported) {
        Ereignis1 = new TEreignis(this);
        Ereignis1->setObjectName(QStringLiteral("Ereignis1"));
    }
    Move1 = new TMove(this);
    Move1->setObjectName(QStringLiteral("Move1"));
    Move1->setAnimation(anim1);
    Move1->setEreignisKomponente(Ereignis1);
}

Playfield::~Playfield()
{
    // The engine and the builder go first, while the animator they point at still stands.
    delete Move1;
    delete hinter1;
}

void Playfield::setUp(SetupFor program)
{
    setUpAnimator(*anim1, program);
    setUpEngine(*Move1, program);
}

void Playfield::useMemo(toolkit::Memo *memo)
{
    hinter1->DatenMemo = memo;
}

void Playfield::startLevel()
{
    anim1->start = false;
    Move1->los();
}
