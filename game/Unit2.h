#pragma once

#include <QWidget>

// The small marker window "Spiel": no behaviour of its own; it is hidden and
// shown with the game's other windows while the editor runs, but never
// appears on the screen.
class TSpiel : public QWidget
{
    Q_OBJECT
public:
    explicit TSpiel(QWidget *parent = nullptr);
};
