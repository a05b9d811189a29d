#pragma once

#include "figurendat.h"
#include "lines.h"
#include "memo.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <array>
#include <span>

// Which level character marks a point: none, "_" or one of the capitals.
enum class TPunkte { keine, UnterStrich, BuchstabeA, BuchstabeB, BuchstabeC, BuchstabeD,
                     BuchstabeE, BuchstabeF, BuchstabeG, BuchstabeH, BuchstabeI, BuchstabeJ,
                     BuchstabeK, BuchstabeL, BuchstabeM, BuchstabeN, BuchstabeO, BuchstabeP,
                     BuchstabeQ, BuchstabeR, BuchstabeS, BuchstabeT, BuchstabeU, BuchstabeV,
                     BuchstabeW, BuchstabeX, BuchstabeY, BuchstabeZ };

// One point of the level: its cell's pixel position and whether it was collected.
struct TPunktEintrag {
    qint32 x = 0;
    qint32 y = 0;
    qint32 Gef = 0;
    bool operator==(const TPunktEintrag &) const = default;
};

// What shows a model: told when a level is set up and when a frame is due.
// A model without a view plays on unseen.
class PlayView
{
public:
    virtual ~PlayView() = default;
    // Whether the view has all it needs to show a level; the level does not
    // start before it has.
    virtual bool mayStartLevel() const = 0;
    // The level has just started (its points found). False when the view
    // can show nothing more of this step: it may even be gone.
    virtual bool levelStarted() = 0;
    // A frame is due: the view moves the figures by their own motion as it
    // places them (PlayModel::moveByOwnMotion) and shows them.
    virtual void showFrame() = 0;
};

// The state of a level in play, without a picture: the level text (read
// from a memo), the cell size, the twenty figures, the table of points and
// whether the level has started. The engine acts on it; a view shows it.
class PlayModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFigureCount = 20;
    static constexpr int kMaxPoints = 1000;
    // Only the first nine figures have a direct motion of their own, applied
    // once per frame.
    static constexpr int kOwnMotionFigures = 9;

    explicit PlayModel(QObject *parent = nullptr);

    // One frame: while `start` is false the level is set up first (its
    // points found); then the figures take their own motion and the view,
    // if any, shows them.
    void go();

    // The memo whose text is the level; without one no level starts.
    void setLevelText(toolkit::Memo *memo) { m_levelText = memo; }
    toolkit::Memo *levelText() const { return m_levelText; }
    bool hasLevel() const { return !m_levelText.isNull(); }
    // The level text, empty without a memo.
    const toolkit::Lines &lines() const;

    // The cell size in pixels; only sizes above 0 are taken.
    qint32 cellSize() const { return m_cellSize; }
    void setCellSize(qint32 v);
    // The box a figure fills, the size of its pictures: the wall test probes
    // its corners.
    QSize figureBox() const { return m_figureBox; }
    void setFigureBox(QSize box) { m_figureBox = box; }

    // The size of the whole field in pixels, taken as the level starts;
    // empty for a level beyond the size bound.
    QSize fieldSize() const { return m_fieldSize; }

    void setView(PlayView *view) { m_view = view; }

    // Figure n, counted from 1; nullptr outside 1 … 20.
    TFigur *figur(int n);
    const TFigur *figur(int n) const;
    // Figure n's own motion for one frame, for n in 1 … kOwnMotionFigures.
    void moveByOwnMotion(int n);

    // Entries are numbered from 1. Outside 1 … 1000 SetGef does nothing and
    // GetPunkt returns an empty entry.
    void SetGef(int i, qint32 v);
    TPunktEintrag GetPunkt(int i) const;
    // The whole table, entry i at [i − 1], for scans over many entries.
    std::span<const TPunktEintrag, kMaxPoints> points() const { return m_points; }
    // The one-character text that marks a point, empty for `keine`.
    QByteArray PunktZeichen() const;

    bool start = false;
    TPunkte PunkteBuchstaben = TPunkte::keine;
    qint32 Punktanimation = 0;
    qint32 Punktanzahl = 0; // entries in use; the engine empties the table by setting 0

private:
    bool setUpLevel();
    void scanPoints();

    QPointer<toolkit::Memo> m_levelText;
    qint32 m_cellSize = 20;
    QSize m_figureBox{20, 20};
    QSize m_fieldSize;
    PlayView *m_view = nullptr;
    std::array<TFigur, kFigureCount> m_figures{};
    std::array<TPunktEintrag, kMaxPoints> m_points{};
};
