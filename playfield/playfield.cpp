/*
 * Creates the parts of a playfield and connects them: the core works on the animator's model, the
 * background builder reads the core's memo, and the animator draws with the builder and the
 * sprites. Later calls are passed on to the core or the animator.
 */
#include "playfield.h"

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
    // With a parent widget the animator belongs to that parent, and deleting it here as well would
    // destroy it twice.
    if (!animator->parentWidget())
        m_ownAnimator.reset(animator);
    core = new PlayCore(&animator->model(), events, this);
    Memo1 = core->Memo1;
    model = core->model;
    Ereignis1 = core->Ereignis1;
    Move1 = core->Move1;

    tiles = new toolkit::ImageList(this);
    sprites = new toolkit::ImageList(this);
    model->setFigureBox(QSize(sprites->width(), sprites->height()));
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
}

Playfield::~Playfield()
{
    // The engine and the builder go first, while the animator and its model still stand.
    delete core;
    // Both are children of this object, but QObject would delete them only after m_ownAnimator is
    // gone.
    delete hinter1;
}

void Playfield::setUp(SetupFor program)
{
    core->setUp(program);
    setUpAnimator(*anim1);
}

void Playfield::useMemo(toolkit::Memo *memo)
{
    // Engine and builder must read the same memo, or the maze drawn would differ from the level
    // played.
    core->useMemo(memo);
    hinter1->DatenMemo = memo;
}

void Playfield::startLevel()
{
    core->startLevel();
}

void Playfield::releaseLevelPictures()
{
    anim1->releaseLevelPictures();
}
