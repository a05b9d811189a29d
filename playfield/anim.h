#pragma once

#include "hinter.h"
#include "imagelist.h"
#include "keptframe.h"
#include "playmodel.h"
#include "viewfollow.h"

#include <QImage>
#include <QPointer>
#include <QStaticText>
#include <QWidget>

#include <array>

class TEreignis;

// The visible playfield: the view of its play model, which holds the twenty
// figures and the table of points. `go` steps the model by one frame: the
// maze, the shown figures and the points are composed off screen and shown in
// one piece. The frame is kept between ticks, so a tick recomposes and
// updates only the squares that changed. When the model sets up a level, the
// view takes the field's size, shows "Lade..." and has the background builder
// check the maze; the builder draws it part by part straight into the frame
// as the frame is painted. A level beyond the size bound gets an empty playfield.
// Given a place, a level larger than it is seen through a view of the place's
// size that follows the mice (ViewFollow); then only the parts in view, and a
// margin around them, are drawn and composed.
class Tanim : public QWidget, private PlayView
{
    Q_OBJECT
    // First of all members: the forwarding members below refer into it.
    PlayModel m_model;

public:
    static constexpr int kFigureCount = PlayModel::kFigureCount;
    static constexpr int kMaxPoints = PlayModel::kMaxPoints;

    explicit Tanim(QWidget *parent = nullptr);
    ~Tanim() override;

    PlayModel &model() { return m_model; }
    const PlayModel &model() const { return m_model; }

    void go() { m_model.go(); }
    // Without drawing, `go` keeps the rules and skips every picture: the
    // maze, "Lade..." and the frames. For runs that no one watches.
    void setDrawing(bool on) { m_drawing = on; }

    // The model's figures and points, as the game's window and the tests reach them.
    TFigur *figur(int n) { return m_model.figur(n); }
    const TFigur *figur(int n) const { return m_model.figur(n); }
    void SetGef(int i, qint32 v) { m_model.SetGef(i, v); }
    TPunktEintrag GetPunkt(int i) const { return m_model.GetPunkt(i); }
    QByteArray PunktZeichen() const { return m_model.PunktZeichen(); }

    // The last frame shown, composed wherever it is not yet, or in `part`
    // (level pixels) at least. Of a large level shown whole only a part is
    // kept, around what is shown: its pixel (0, 0) is the level's frameOrigin().
    const QImage &frame() const
    {
        m_kept.prepare(m_kept.image().rect());
        return m_kept.image();
    }
    const QImage &frame(const QRect &part) const;
    QPoint frameOrigin() const { return m_keptArea.topLeft(); }
    // The part of the level a view shows of this playfield while it is
    // hidden (the view draws from its frame): that part stays kept.
    void setShownArea(const QRect &area) { m_shownArea = area; }

    // The room the window has for the field; an empty size (the default)
    // shows every level whole. Taken at the next level start.
    void setPlace(QSize place) { m_place = place; }
    QSize place() const { return m_place; }
    // Where the view of the level in play lies and how it is parted.
    const playfield::ViewFollow &view() const { return m_follow; }
    // Lets go of the level's pictures: the maze and the kept frames, until
    // the next level start draws them anew. For the menu, where no level is shown.
    void releaseLevelPictures();

    QPointer<Thinter> Hintergrund;
    QPointer<TEreignis> Ereigniskomponente;
    QPointer<toolkit::ImageList> ImageList;
    bool &start = m_model.start;
    TPunkte &PunkteBuchstaben = m_model.PunkteBuchstaben;
    qint32 &Punktanimation = m_model.Punktanimation;
    qint32 &Punktanzahl = m_model.Punktanzahl;

signals:
    // A level started with its pictures; its maze is drawn or being drawn.
    void levelShown();
    // A frame was composed and its changes handed to the window.
    void frameShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool mayStartLevel() const override;
    bool levelStarted() override;
    void showFrame() override;

    void showLoading();
    void composeFrame();
    void composeView();
    void placeSprites();
    void followMice();
    void paintView(QPainter &painter, const QRegion &region);
    // Paints `region` of the window from `kept`, whose pixel of a window
    // point p is p + toFrame, composing it there first where it is not yet.
    void paintFrame(QPainter &painter, playfield::KeptFrame &kept, const QRegion &region, QPoint toFrame);

    // What one part of the view keeps: the level area around what it shows
    // and that area's frame, composed as it is shown.
    struct PaneFrame {
        playfield::KeptFrame kept;
        QRect area;
        QPoint shownOrigin;
    };
    // The part of `part` whose pixels the window system can move by `delta`
    // exactly: by less than that part, its edges and the step on whole
    // device pixels. All of `part` at a whole factor; empty where none.
    QRect movingPart(const QRect &part, QPoint delta) const;
    // The area to keep for a pane showing `shown` and moving by `motion`:
    // that plus a margin, the larger part ahead, within the level.
    QRect keptArea(const QRect &shown, QPoint motion) const;

    // A level shown whole keeps only what is shown and a margin: the kept
    // area moves to where `part` is read or painted.
    void keepAround(const QRect &part) const;
    QRect keptAreaAround(const QRect &part) const;
    // The frame's scene shown over the kept area; what changed there.
    QRegion showKept() const;

    // Mutable: the frame is composed part by part as it is read or painted.
    mutable playfield::KeptFrame m_kept;
    mutable QRect m_keptArea; // the level pixels m_kept shows
    QRect m_shownArea;
    bool m_keptShowsScene = false; // m_kept shows the level's scene, not "Lade..."
    std::array<playfield::SpritePlace, kFigureCount> m_figurePlaces{};
    std::vector<playfield::SpritePlace> m_pointPlaces;
    bool m_drawing = true;

    QSize m_place;
    playfield::ViewFollow m_follow;
    std::array<PaneFrame, 2> m_paneFrames;
    std::vector<playfield::ViewPane> m_shownPanes;
    bool m_mazeBuilt = false;
    playfield::BackgroundSource m_backgroundSource; // the maze's parts for the frames

    QStaticText m_loadingText;
    QFont m_loadingFont;
    QSize m_loadingSize;
};

// The playfield font: "Lade..." in red, bold and italic.
void setUpAnimator(Tanim &anim);
