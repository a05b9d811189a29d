#pragma once

#include "levelcollection.h"
#include "stoppablework.h"

#include <QImage>
#include <QList>
#include <QObject>

// The small pictures of a collection's levels for the chooser, read and
// drawn on a thread of their own, so that the chooser answers at once
// however many levels a collection has; each arrives as it is drawn.
// Destroying it stops the drawing and waits for its thread.
class LevelPictures : public QObject
{
    Q_OBJECT
public:
    LevelPictures(LevelCollection collection, QList<QImage> tiles);
    ~LevelPictures() override;

    void start();

signals:
    // Level `number` (from 1): its picture, or a null one for a level that
    // cannot be read.
    void pictureReady(int number, const QImage &picture);

private:
    LevelCollection m_collection;
    QList<QImage> m_tiles;
    // Last: its thread has ended before the rest goes.
    toolkit::StoppableWork m_work;
};
