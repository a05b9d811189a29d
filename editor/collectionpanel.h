#pragma once

#include "levelcollection.h"

#include <QDockWidget>
#include <QImage>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

// The side list of the collection open in the editor: a small picture of
// each level in order, and the buttons that open, add, remove and move them.
// It shows; the window does what the buttons ask.
class CollectionPanel : public QDockWidget
{
    Q_OBJECT
public:
    CollectionPanel(QList<QImage> tiles, QWidget *parent);

    // Shows `collection`, with level `selected` (from 0) chosen.
    void show(const LevelCollection &collection, int selected = 0);
    // The chosen level, from 0; -1 for none.
    int selectedLevel() const;

    QListWidget *levelList() const { return m_levels; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

signals:
    void openRequested(int index);
    void addRequested();
    void removeRequested(int index);
    void moveRequested(int index, int step);

private:
    void updateButtons();

    QList<QImage> m_tiles;
    QLabel *m_title;
    QListWidget *m_levels;
    QPushButton *m_open;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
};
