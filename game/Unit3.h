#pragma once

#include <QWidget>

// The backdrop: a borderless window over the whole screen behind the game,
// in the colour of a button face. It takes no input.
class TForm3 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
};
