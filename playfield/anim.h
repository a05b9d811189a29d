#pragma once

#include "figurendat.h"
#include "hinter.h"
#include "imagelist.h"
#include "keptframe.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>

class TEreignis;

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

// The visible playfield. Owns the twenty figures and the table of points;
// `go` paints one frame: the maze picture, the shown figures and the points,
// composed off screen and shown in one piece. The frame is kept between
// ticks, so a tick recomposes and updates only the squares that changed.
// While `start` is false, `go` first sets up the level: finds its points,
// takes its size, shows "Lade..." and has the background builder draw the
// maze. A level beyond the size bound gets an empty playfield.
class Tanim : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFiguren = 20;
    static constexpr int kMaxPunkte = 1000;

    explicit Tanim(QWidget *parent = nullptr);

    void go();

    // Figure n, counted from 1; nullptr outside 1 … 20.
    TFigur *figur(int n);
    const TFigur *figur(int n) const;

    // Entries are numbered from 1. Outside 1 … 1000 SetGef does nothing and
    // GetPunkt returns an empty entry.
    void SetGef(int i, qint32 v);
    TPunktEintrag GetPunkt(int i) const;
    // The one-character text that marks a point, empty for `keine`.
    QByteArray PunktZeichen() const;

    // The last frame shown.
    const QImage &frame() const { return m_kept.image(); }

    QPointer<Thinter> Hintergrund;
    QPointer<TEreignis> Ereigniskomponente;
    QPointer<toolkit::ImageList> ImageList;
    bool start = false;
    TPunkte PunkteBuchstaben = TPunkte::keine;
    qint32 Punktanimation = 0;
    qint32 Punktanzahl = 0; // entries in use; the engine empties the table by setting 0

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool setupPass();
    void scanPoints(const toolkit::Lines &lines, int grose);
    void showLoading();
    void composeFrame();
    void placeSprites();

    std::array<TFigur, kFiguren> m_figuren{};
    std::array<TPunktEintrag, kMaxPunkte> m_punktliste{};
    playfield::KeptFrame m_kept;
    std::array<playfield::SpritePlace, kFiguren> m_figurePlaces{};
    std::vector<playfield::SpritePlace> m_pointPlaces;
};
