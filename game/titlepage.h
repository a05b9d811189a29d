#pragma once

#include <QWidget>

class QLabel;
namespace toolkit {
class ImageControl;
}

// The title panel over the whole stage: the title picture, the game's name
// and the hint to click it. A left click on any of them goes on to the menu.
class TitlePage : public QWidget
{
    Q_OBJECT
public:
    explicit TitlePage(QWidget *stage);

    toolkit::ImageControl *Image6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;

signals:
    // A left click on the picture, the name or the hint: the player goes on.
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
