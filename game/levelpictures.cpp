/*
 * Reads the levels in order of number on the worker's thread and emits each picture from there, so
 * a receiver living in another thread gets it through its event loop.
 */
#include "levelpictures.h"

#include "levelpreview.h"
#include "lines.h"

LevelPictures::LevelPictures(LevelCollection collection, QList<QImage> tiles)
    : m_collection(std::move(collection))
    , m_tiles(std::move(tiles))
{
}

LevelPictures::~LevelPictures() = default;

void LevelPictures::start()
{
    m_work.start([this] {
        // Asked before each level, so a stop waits for one picture at most.
        for (int number = 1; number <= m_collection.levels.size() && !m_work.stopRequested(); ++number) {
            const std::optional<toolkit::Lines> level = toolkit::readLevelFile(m_collection.levelPath(number));
            emit pictureReady(number, level ? levelPreview(*level, m_tiles) : QImage());
        }
    });
}
