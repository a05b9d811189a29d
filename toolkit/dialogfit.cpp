#include "dialogfit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace toolkit {

namespace {

constexpr char kPlacedProperty[] = "zoppelPlaced";

// A window manager's frame in screen pixels, a little more than most take:
// a title bar and thin borders.
constexpr QMargins kAssumedFrame(8, 36, 8, 8);

// The room the window manager's frame takes around a dialog not shown yet:
// as much as around its window, or, where that has none (the classic
// borderless window), as much as a frame usually takes.
QMargins frameOf(const QWidget *owner, const QWidget &dialog)
{
    if (owner && owner->isVisible() && owner->frameGeometry() != owner->geometry()) {
        const QRect frame = owner->frameGeometry();
        const QRect inner = owner->geometry();
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    }
    const qreal factor = dialog.devicePixelRatioF();
    return {int(kAssumedFrame.left() / factor), int(kAssumedFrame.top() / factor),
            int(kAssumedFrame.right() / factor), int(kAssumedFrame.bottom() / factor)};
}

class DialogPlacer final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before the window system maps it: then it opens in its place.
        if (event->type() == QEvent::Show) {
            // A message box sizes itself while it is shown, and Qt keeps it
            // on the screen.
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow() && !qobject_cast<QMessageBox *>(dialog))
                fit(*dialog);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fit(QDialog &dialog)
    {
        const QWidget *owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : dialog.screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const QMargins frame = frameOf(owner, dialog);
        // A dialog not sized by its program has been given at most two thirds
        // of the screen by Qt: it may have all the room it asks for.
        const QSize wanted = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
        const QSize frameSize = wanted.expandedTo(dialog.minimumSize()).grownBy(frame);
        // Over its window the first time; shown again, it stays where it was
        // (moved there, perhaps, by the player), as long as that is on the screen.
        const bool placed = dialog.property(kPlacedProperty).toBool();
        dialog.setProperty(kPlacedProperty, true);
        const QRect over = placed ? QRect(dialog.pos(), frameSize) : owner ? owner->frameGeometry() : available;
        const QRect place = placeOver(frameSize, over, available);
        const QSize inner = place.size().shrunkBy(frame).expandedTo(dialog.minimumSizeHint());
        if (inner != dialog.size())
            dialog.resize(inner);
        dialog.move(place.topLeft());
    }
};

} // namespace

QRect placeOver(QSize frame, QRect owner, QRect available)
{
    const QSize size = frame.boundedTo(available.size());
    QRect place(QPoint(), size);
    place.moveCenter(owner.center());
    place.moveLeft(std::clamp(place.left(), available.left(), available.right() + 1 - size.width()));
    place.moveTop(std::clamp(place.top(), available.top(), available.bottom() + 1 - size.height()));
    return place;
}

void keepDialogsOnScreen(QCoreApplication &app)
{
    static QPointer<DialogPlacer> placer;
    if (placer)
        return;
    placer = new DialogPlacer(&app);
    app.installEventFilter(placer);
}

ScrollingBody::ScrollingBody(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
}

QSize ScrollingBody::sizeHint() const
{
    // QScrollArea caps its wish at a few dozen lines; this one wants all,
    // and room for the bar it may need.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->sizeHint() + QSize(bar + 2 * frameWidth(), 2 * frameWidth());
}

QSize ScrollingBody::minimumSizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(widget()->minimumSizeHint().width() + bar, 3 * bar);
}

} // namespace toolkit
