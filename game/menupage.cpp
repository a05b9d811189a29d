/*
 * Builds the menu's controls at fixed places on the stage and passes keys, blinking and presses on
 * dark buttons on to the `MenuFocus`. The page starts hidden and keeps no blink phase of its own:
 * the caller hands `blink` the phase and keeps the one returned for the next step. `takeKey` and
 * `darkButtonPressed` tell by their result whether the event is used up or should go its usual
 * way.
 */
#include "menupage.h"

#include "classiccontrols.h"
#include "imagecontrol.h"
#include "imagesets.h"
#include "menufocus.h"
#include "screenscale.h"
#include "startleveloffer.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

using classiccontrols::button;
using classiccontrols::picture;

namespace {

// The swap button's glyph at every whole scale, enlarged pixel for pixel:
// left to itself the icon would enlarge the small one smoothly, and blur it.
QIcon swapIcon()
{
    QIcon glyph;
    for (int factor = 1; factor <= toolkit::kMaxScale; ++factor) {
        for (const auto &[enabled, mode] : {std::pair(true, QIcon::Normal), std::pair(false, QIcon::Disabled)}) {
            const QImage image = imagesets::swapGlyph(enabled);
            QPixmap pixmap = QPixmap::fromImage(
                image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            // Marks the enlarged pixmap as a denser version of the same glyph: 18 pixels at factor
            // 2 become 36, yet still count as 18 wide. Without it the icon would hold glyphs of
            // different sizes.
            pixmap.setDevicePixelRatio(factor);
            glyph.addPixmap(pixmap, mode);
        }
    }
    return glyph;
}

void toggleEnabled(QPushButton *button)
{
    button->setEnabled(!button->isEnabled());
}

} // namespace

MenuPage::MenuPage(QWidget *stage, bool withEditor)
    : QWidget(stage)
{
    setObjectName(QStringLiteral("Panel1"));
    setAutoFillBackground(true);
    setGeometry(stage->rect());
    RadioButton1 = new QRadioButton(tr("Ein Spieler"), this);
    RadioButton1->move(312, 208);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(tr("Zwei Spieler"), this);
    RadioButton2->move(392, 208);
    playKindLine = new QLabel(this);
    playKindLine->setObjectName(QStringLiteral("playKindLine"));
    playKindLine->setFont(classiccontrols::pixelFont(11));
    playKindLine->setAlignment(Qt::AlignCenter);
    playKindLine->setGeometry(230, 226, 300, 13);
    Image4 = picture(this, imagesets::playerIcon(1), 338, 243, 20, 20);
    BitBtn1 = button(this, QString(), 367, 239, 26, 26);
    BitBtn1->setIcon(swapIcon());
    BitBtn1->setIconSize(QSize(18, 18));
    // The glyph is the button's only face: its tooltip and a screen reader say what it does.
    BitBtn1->setToolTip(tr("Mäuse tauschen"));
    BitBtn1->setAccessibleName(BitBtn1->toolTip());
    Image5 = picture(this, imagesets::playerIcon(2), 405, 243, 20, 20);
    Button1 = button(this, tr("Los geht es!"), 342, 272, 75, 25);
    startLevelOffer = new StartLevelOffer(this);
    startLevelOffer->setGeometry(423, 272, 86, 25);
    Button5 = button(this, tr("Eigenen Level machen"), 320, 304, 121, 25);
    Button4 = button(this, tr("Eigenen Level laden"), 312, 336, 137, 25);
    Button8 = button(this, tr("Beenden"), 344, 368, 75, 25);
    if (!withEditor) {
        Button4->hide();
        Button5->hide();
        // "Beenden" rises from 368 to 336. The three buttons below are placed relative to it, so
        // this has to come first: they then start at 368 instead of 400.
        Button8->move(Button8->x(), Button4->y());
    }
    const int x = Button8->x() - 13;
    settingsButton = new QPushButton(tr("Einstellungen"), this);
    settingsButton->setGeometry(x, Button8->y() + 32, 101, 25);
    highScoresButton = new QPushButton(tr("Bestenliste"), this);
    highScoresButton->setGeometry(x, Button8->y() + 64, 101, 25);
    collectionButton = new QPushButton(tr("Levelsammlung spielen"), this);
    collectionButton->setGeometry(x - 15, Button8->y() + 96, 131, 25);
    m_focus = new MenuFocus(this);
    // All controls are listed, also the two hidden without the editor, as the focus passes over
    // hidden ones.
    m_focus->setControls({RadioButton1, RadioButton2, BitBtn1, Button1, startLevelOffer, Button5, Button4, Button8, settingsButton,
                          highScoresButton, collectionButton});
    hide();
}

// Starting from 0 the phases run 1, 2, 3, 4, 5 and then 1 again, since 0 and 5 both land in the
// default and return 1. A button flips once per cycle, so it is dark for one whole cycle and lit
// for the next.
int MenuPage::blink(int phase)
{
    switch (phase) {
    case 1: toggleEnabled(Button1); break;
    case 2: toggleEnabled(Button5); break;
    case 3: toggleEnabled(Button4); break;
    case 4: toggleEnabled(Button8); break;
    default: phase = 0; break;
    }
    // Comes after the flip, so that a waiting button is already enabled when its choice is carried
    // out.
    m_focus->lit();
    return phase + 1;
}

// Blinking that ends in mid-cycle leaves some buttons dark, and `blink` only flips what it finds;
// this brings all four back to the same state.
void MenuPage::lightAll()
{
    for (QPushButton *b : {Button1, Button5, Button4, Button8})
        b->setEnabled(true);
}

// Only the positions change: `Image4` and `Image5` keep their pictures, and a second call restores
// the first arrangement.
void MenuPage::swapMice()
{
    const QPoint left = Image4->pos();
    Image4->move(Image5->pos());
    Image5->move(left);
}

bool MenuPage::takeKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        m_focus->move(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        m_focus->move(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a ring the key is not taken, so Space still works on the control that has the
        // window's focus.
        if (!m_focus->ringShown())
            return false;
        m_focus->activate();
        return true;
    default:
        return false;
    }
}

bool MenuPage::darkButtonPressed(QObject *watched)
{
    auto *pressed = qobject_cast<QAbstractButton *>(watched);
    // A lit button is left to its normal click. The parent check keeps out disabled buttons that
    // are not directly on this page.
    if (!pressed || pressed->isEnabled() || pressed->parentWidget() != this || isHidden())
        return false;
    m_focus->choose(pressed);
    return true;
}
