#pragma once

#include "levelcollection.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LevelPictures;
class StartLevelOffer;
class QLabel;
class QListWidget;
class QPushButton;

// "Levelsammlung spielen": the collections to choose from, each with its
// name, description, number of levels, a small picture of every level and
// its best score; "Andere Sammlung …" adds one from any folder. The levels
// are listed at once, their pictures drawn beside the window as they come.
class CollectionChooser : public QDialog
{
    Q_OBJECT
public:
    // The best score of a collection's table, if it has one.
    using BestScore = std::function<std::optional<qint32>(const LevelCollection &)>;

    CollectionChooser(std::vector<LevelCollection> collections, QList<QImage> tiles, BestScore bestScore,
                      QWidget *parent = nullptr);
    ~CollectionChooser() override;

    // The highest level of a collection reached so far.
    using Reached = std::function<int(const LevelCollection &)>;
    // The chooser offers to start a collection at any level reached (level 1
    // without this).
    void setReached(Reached reached);

    // The collection chosen, once the dialog was closed with "Spielen".
    std::optional<LevelCollection> chosen() const;
    // The level it is to start at, from 1.
    int firstLevel() const;
    StartLevelOffer *startLevelOffer() const { return m_startLevel; }

    QListWidget *collectionList() const { return m_list; }
    QListWidget *levelList() const { return m_levels; }
    QLabel *details() const { return m_details; }
    QPushButton *playButton() const { return m_play; }
    // Asks for a folder and adds its collection, chosen; a folder that holds
    // none is named in a message.
    void addOther();

private:
    void add(const LevelCollection &collection);
    void showChosen();

    std::vector<LevelCollection> m_collections;
    QList<QImage> m_tiles;
    BestScore m_bestScore;
    Reached m_reached;
    QListWidget *m_list;
    QListWidget *m_levels;
    QLabel *m_details;
    QPushButton *m_play;
    StartLevelOffer *m_startLevel;
    std::unique_ptr<LevelPictures> m_pictures;
};
