#include "Ereignis.h"
#include "anim.h"
#include "builtinlevel.h"
#include "imagedifference.h"
#include "levelbounds.h"
#include "levelgeometry.h"
#include "overviewmap.h"
#include "sharpimage.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <random>

namespace {

const QRgb kFloor = qRgb(0, 255, 0);

// A colour per sprite index that no tile uses.
QRgb spriteColour(int index)
{
    return QColor::fromHsv((index * 15) % 360, 255, 128).rgb();
}

// Sprites 0 … 23 as plain squares; 14 and 17 fully transparent like the
// game's empty images.
QList<QImage> sprites()
{
    QList<QImage> images;
    for (int i = 0; i < 24; ++i) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(i == 14 || i == 17 ? QColor(Qt::transparent) : QColor(spriteColour(i)));
        images << image;
    }
    return images;
}

class AnimTest : public ::testing::Test
{
protected:
    AnimTest()
    {
        QImage floorTile(20, 20, QImage::Format_ARGB32);
        floorTile.fill(QColor(kFloor));
        tiles.setImages(QList<QImage>(8, floorTile));
        spriteSet.setImages(sprites());
        hinter1.setGrose(20);
        hinter1.DatenMemo = &memo;
        hinter1.ImageList = &tiles;
        hinter1.anzeigeImage = &display;
        anim1.setObjectName(QStringLiteral("anim1"));
        anim1.Hintergrund = &hinter1;
        anim1.model().setLevelText(&memo);
        anim1.ImageList = &spriteSet;
        anim1.Ereigniskomponente = &hub;
        anim1.Punktanimation = 13;
        anim1.PunkteBuchstaben = TPunkte::UnterStrich;
        hub.OnFehler = [this](const QString &message, const QString &name) { reports << message + "|" + name; };
    }

    // Starts a level the way the engine does: an empty point table, then go.
    void startLevel(std::vector<QByteArray> lines)
    {
        memo.setLines(toolkit::Lines(std::move(lines)));
        anim1.start = false;
        anim1.Punktanzahl = 0;
        anim1.go();
    }

    QRgb at(int x, int y) const { return anim1.frame().pixel(x + 10, y + 10); }

    toolkit::Memo memo;
    toolkit::ImageList tiles;
    toolkit::ImageList spriteSet;
    toolkit::ImageControl display;
    TEreignis hub;
    Thinter hinter1;
    Tanim anim1;
    QStringList reports;
};

TEST_F(AnimTest, BuiltinLevelNumbersItsPointsColumnByColumn)
{
    memo.setLines(builtinLevel());
    anim1.go();
    EXPECT_TRUE(anim1.start);
    EXPECT_EQ(anim1.size(), QSize(700, 520));
    ASSERT_EQ(anim1.Punktanzahl, 84);
    EXPECT_EQ(anim1.GetPunkt(1), (TPunktEintrag{20, 20, 0}));
    EXPECT_EQ(anim1.GetPunkt(2), (TPunktEintrag{20, 460, 0}));  // column 1, further down
    EXPECT_EQ(anim1.GetPunkt(3), (TPunktEintrag{20, 480, 0}));
    EXPECT_EQ(anim1.GetPunkt(4), (TPunktEintrag{40, 20, 0}));   // then column 2
    EXPECT_EQ(at(20, 20), spriteColour(13));
    EXPECT_TRUE(reports.isEmpty());
}

struct ScanCase {
    const char *name;
    TPunkte mark;
    std::vector<QByteArray> lines;
    std::vector<TPunktEintrag> points;
};

void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << c.name;
}

const ScanCase kScanCases[] = {
    {"LastColumn", TPunkte::UnterStrich, {"000_", "0000"}, {{60, 0, 0}}},
    {"NoMark", TPunkte::keine, {"___", "___"}, {}},
    {"CapitalOnly", TPunkte::BuchstabeS, {"sS_", "S00"}, {{0, 20, 0}, {20, 0, 0}}},
    {"ShortLineHoldsNothing", TPunkte::UnterStrich, {"0000", "_", "___"}, {{0, 20, 0}, {0, 40, 0}, {20, 40, 0}, {40, 40, 0}}},
    {"PastTheFirstLineIgnored", TPunkte::UnterStrich, {"00", "0_____"}, {{20, 20, 0}}},
};

class PointScan : public AnimTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(PointScan, FindsExactlyTheMarkedCells)
{
    anim1.PunkteBuchstaben = GetParam().mark;
    startLevel(GetParam().lines);
    std::vector<TPunktEintrag> points;
    for (int i = 1; i <= anim1.Punktanzahl; ++i)
        points.push_back(anim1.GetPunkt(i));
    EXPECT_EQ(points, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Anim, PointScan, ::testing::ValuesIn(kScanCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnimTest, TheTableKeepsTheFirstThousandPoints)
{
    startLevel(std::vector<QByteArray>(40, QByteArray(30, '_'))); // 1200 points
    EXPECT_EQ(anim1.Punktanzahl, 1000);
    EXPECT_EQ(anim1.GetPunkt(1000), (TPunktEintrag{24 * 20, 39 * 20, 0})); // 25 full columns of 40
    for (int outside : {0, -1, 1001}) {
        anim1.SetGef(outside, 1);
        EXPECT_EQ(anim1.GetPunkt(outside), TPunktEintrag{});
    }
}

TEST_F(AnimTest, ACollectedPointShowsTheNextImage)
{
    startLevel({"_0"});
    anim1.SetGef(1, 1);
    anim1.go();
    EXPECT_EQ(at(0, 0), kFloor); // sprite 14 is empty: the floor shows through
    anim1.SetGef(1, 0);
    anim1.go();
    EXPECT_EQ(at(0, 0), spriteColour(13));
}

TEST_F(AnimTest, HiddenFiguresAreNotDrawnButTheFirstNineStillMove)
{
    startLevel({"0000000000", "0000000000"});
    TFigur &nine = *anim1.figur(9);
    TFigur &ten = *anim1.figur(10);
    for (TFigur *f : {&nine, &ten}) {
        f->bild = 5;
        f->xBewegung = 20;
    }
    nine.anzeigen = false;
    ten.anzeigen = true;
    anim1.go();
    EXPECT_EQ(nine.x(), 20);
    EXPECT_EQ(nine.xAlt(), 0);
    EXPECT_EQ(ten.x(), 0); // figures past nine have no direct motion
    EXPECT_EQ(at(0, 0), spriteColour(5));
    EXPECT_EQ(at(20, 0), kFloor);
}

TEST_F(AnimTest, PictureIndexesOutsideTheSetDrawNothing)
{
    startLevel({"000"});
    const int pictures[][2] = {{0, -1}, {23, 1}, {-5, 0}};
    for (int n = 1; n <= 3; ++n) {
        TFigur &f = *anim1.figur(n);
        f.anzeigen = true;
        f.bild = pictures[n - 1][0];
        f.animation = pictures[n - 1][1];
        f.setX((n - 1) * 20);
    }
    anim1.figur(4)->anzeigen = true;
    anim1.figur(4)->bild = 18;
    anim1.figur(4)->animation = -1; // 17 is empty
    anim1.go();
    for (int x : {0, 20, 40})
        EXPECT_EQ(at(x, 0), kFloor) << x;
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(AnimTest, WithoutBuilderOrMemoGoDoesNothing)
{
    hinter1.DatenMemo = nullptr;
    anim1.go();
    EXPECT_FALSE(anim1.start);
    EXPECT_TRUE(anim1.frame().isNull());
    anim1.Hintergrund = nullptr;
    anim1.go();
    EXPECT_FALSE(anim1.start);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(AnimTest, AFrameWithoutSpritesIsAbandonedAfterTheMovesBefore)
{
    startLevel({"000"});
    const QImage before = anim1.frame();
    anim1.figur(1)->xBewegung = 5;
    anim1.figur(1)->anzeigen = true;
    anim1.figur(2)->xBewegung = 5;
    anim1.ImageList = nullptr;
    anim1.go();
    EXPECT_EQ(anim1.figur(1)->x(), 5);
    EXPECT_EQ(anim1.figur(2)->x(), 0); // the frame stopped at figure 1's picture
    EXPECT_EQ(anim1.frame(), before);
    EXPECT_EQ(reports, QStringList{"Fehler beim direkt bewegen|anim1"});
}

// The frame as it would be composed from nothing, painted the plain way.
QImage composedFromNothing(const Tanim &anim, const QImage &background, const toolkit::ImageList &sprites)
{
    QImage frame(anim.size(), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(0, 0, background);
    for (int n = 1; n <= Tanim::kFigureCount; ++n) {
        const TFigur &f = *anim.figur(n);
        if (f.anzeigen)
            sprites.draw(painter, f.x(), f.y(), f.bild + f.animation);
    }
    for (int i = 1; i <= anim.Punktanzahl; ++i) {
        const TPunktEintrag p = anim.GetPunkt(i);
        sprites.draw(painter, p.x, p.y, p.Gef + anim.Punktanimation);
    }
    return frame;
}

// Sprites with soft edges, so that what lies below shows through and every
// stale pixel of a square left behind would show.
QList<QImage> softSprites()
{
    QList<QImage> images;
    for (int i = 0; i < 24; ++i) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        if (i != 14 && i != 17) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromHsv(i * 15, 255, 200, 90 + i * 6));
            painter.drawEllipse(2 + i % 3, 1, 16, 17);
        }
        images << image;
    }
    return images;
}

TEST_F(AnimTest, AfterRandomTicksTheKeptFrameIsTheFrameFromNothing)
{
    spriteSet.setImages(softSprites());
    memo.setLines(builtinLevel());
    anim1.go();
    // The frame draws the maze straight in: the maze's own picture is the reference.
    hinter1.ANzeigen();
    const QImage maze = display.picture();
    std::mt19937 random(20140);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int tick = 0; tick < 300; ++tick) {
        for (int changes = pick(0, 6); changes > 0; --changes) {
            TFigur &f = *anim1.figur(pick(1, Tanim::kFigureCount));
            switch (pick(0, 4)) {
            case 0: f.setX(f.x() + pick(-10, 10)); f.setY(f.y() + pick(-10, 10)); break;
            case 1: f.setX(pick(-30, 720)); f.setY(pick(-30, 540)); break;
            case 2: f.anzeigen = !f.anzeigen; break;
            case 3: f.bild = pick(-2, 24); f.animation = pick(-1, 1); break;
            default: anim1.SetGef(pick(1, anim1.Punktanzahl), pick(0, 1)); break;
            }
        }
        if (pick(0, 50) == 0)
            anim1.Punktanimation = pick(12, 14);
        anim1.go();
        ASSERT_EQ(anim1.frame(), composedFromNothing(anim1, maze, spriteSet)) << "tick " << tick;
    }
    EXPECT_TRUE(reports.isEmpty());
}

// Collects what Qt prints while it lives.
class QtMessages
{
public:
    QtMessages() { s_messages.clear(); m_previous = qInstallMessageHandler(&QtMessages::collect); }
    ~QtMessages() { qInstallMessageHandler(m_previous); }
    const QStringList &messages() const { return s_messages; }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message) { s_messages << message; }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(AnimTest, AnEmptyOrOversizedPlayfieldPaintsNothingAndWarnsOfNothing)
{
    const std::vector<QByteArray> levels[] = {
        {"", "_11", "S00"},
        std::vector<QByteArray>(toolkit::kMaxLevelLines + 1, "0_0"),
        {QByteArray(toolkit::kMaxLevelColumns + 1, '0')},
    };
    for (const auto &lines : levels) {
        const QtMessages qt;
        startLevel({"000"}); // a frame from before must not linger either
        startLevel(lines);
        anim1.figur(1)->anzeigen = true;
        anim1.figur(1)->xBewegung = 10;
        anim1.go();
        anim1.show();
        QCoreApplication::processEvents();
        anim1.hide();
        EXPECT_TRUE(anim1.size().isEmpty());
        EXPECT_TRUE(anim1.frame().isNull());
        EXPECT_EQ(anim1.figur(1)->x(), 10); // figures still move, unseen
        EXPECT_EQ(qt.messages(), QStringList());
        anim1.figur(1)->xBewegung = 0;
        anim1.figur(1)->setX(0);
    }
}

} // namespace

namespace {

// Without drawing the level is still set up and the figures still take
// their own motion, but no picture is made: neither the maze nor a frame.
TEST_F(AnimTest, WithoutDrawingKeepsTheRulesAndMakesNoPicture)
{
    anim1.setDrawing(false);
    anim1.figur(3)->anzeigen = true;
    anim1.figur(3)->xBewegung = 5;
    startLevel({"0_0", "_00"});
    EXPECT_TRUE(anim1.start);
    EXPECT_EQ(anim1.Punktanzahl, 2);
    EXPECT_EQ(anim1.size(), QSize(60, 40));
    EXPECT_EQ(anim1.figur(3)->x(), 5);
    anim1.go();
    EXPECT_EQ(anim1.figur(3)->x(), 10);
    EXPECT_TRUE(anim1.frame().isNull());
    EXPECT_TRUE(display.picture().isNull());
    EXPECT_TRUE(reports.isEmpty());
}

} // namespace

namespace {

// A level of many cells, each column and line told apart by its tiles, so a
// view showing the wrong part of it differs from the right one.
class AnimViewTest : public AnimTest
{
protected:
    AnimViewTest()
    {
        QList<QImage> tileSet;
        for (int i = 0; i < 8; ++i) {
            QImage tile(20, 20, QImage::Format_ARGB32);
            tile.fill(QColor::fromHsv(i * 45, 200, 220));
            QPainter(&tile).fillRect(i, 2, 3, 5, Qt::black);
            tileSet << tile;
        }
        tiles.setImages(tileSet);
        for (int r = 0; r < 40; ++r) {
            QByteArray line;
            for (int k = 0; k < 60; ++k)
                line += char('0' + (r * 3 + k * 5) % 8);
            level.push_back(line);
        }
        for (int n : {1, 2}) {
            anim1.figur(n)->bild = n;
            anim1.figur(n)->anzeigen = n == 1;
        }
        hinter1.Ereigniskomponente = &hub;
        anim1.setPlace(kPlace);
    }

    void placeMice(QPoint first, std::optional<QPoint> second = std::nullopt)
    {
        anim1.figur(1)->setX(first.x());
        anim1.figur(1)->setY(first.y());
        anim1.figur(2)->anzeigen = second.has_value();
        if (second) {
            anim1.figur(2)->setX(second->x());
            anim1.figur(2)->setY(second->y());
        }
    }

    // The whole level with the mice where they are now, as a field without a view shows it.
    QImage wholeFrame()
    {
        anim1.setPlace(QSize());
        startLevel(level);
        const QImage whole = anim1.frame().copy();
        anim1.setPlace(kPlace);
        return whole;
    }

    // Every half of the view shows its part of the whole level; the rest is the divider.
    void expectViewShows(const QImage &whole)
    {
        const QImage shown = anim1.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), anim1.view().viewSize());
        QRegion rest(shown.rect());
        for (const playfield::ViewPane &pane : anim1.view().panes()) {
            EXPECT_EQ(shown.copy(pane.screen), whole.copy(QRect(pane.origin, pane.screen.size())))
                << pane.origin.x() << "," << pane.origin.y();
            rest -= pane.screen;
        }
        for (const QRect &divider : rest)
            EXPECT_EQ(shown.pixel(divider.topLeft()), qRgb(0, 0, 0));
    }

    static constexpr QSize kPlace{300, 200};
    std::vector<QByteArray> level;
};

TEST_F(AnimViewTest, ALevelLargerThanThePlaceShowsTheViewAroundTheMouse)
{
    placeMice({700, 500});
    const QImage whole = wholeFrame();
    startLevel(level);
    ASSERT_TRUE(anim1.view().follows());
    EXPECT_EQ(anim1.size(), kPlace);
    EXPECT_EQ(anim1.view().panes()[0].origin, QPoint(559, 409));
    expectViewShows(whole);
    // Only the view and its margin are composed, not the 1200 × 800 level.
    EXPECT_TRUE(display.picture().isNull());
    EXPECT_TRUE(anim1.frame().isNull());
    EXPECT_TRUE(reports.isEmpty());
}

// The view glides after the mouse, across the areas it keeps drawn, and
// always shows exactly the level's pixels under it.
TEST_F(AnimViewTest, TheViewFollowsAWalkingMouse)
{
    placeMice({40, 40});
    startLevel(level);
    for (int step = 0; step < 60; ++step) {
        anim1.figur(1)->xBewegung = 15;
        anim1.figur(1)->yBewegung = step % 3 == 0 ? 20 : 5;
        anim1.go();
    }
    anim1.figur(1)->xBewegung = 0;
    anim1.figur(1)->yBewegung = 0;
    const QPoint origin = anim1.view().panes()[0].origin;
    EXPECT_GT(origin.x(), 600);
    const QPoint mouse(anim1.figur(1)->x(), anim1.figur(1)->y());
    EXPECT_TRUE(QRect(origin, kPlace).contains(QRect(mouse, QSize(20, 20))));
    const QImage viewed = anim1.grab().toImage();
    // The same scene composed from nothing over the whole level.
    const QImage whole = wholeFrame();
    EXPECT_EQ(viewed.convertToFormat(QImage::Format_RGB32), whole.copy(QRect(origin, kPlace)));
}

// On screen, where the window system moves the pixels still in view and
// only the strips coming into view and the squares that changed are painted,
// the view shows the same as a frame composed from nothing. One mouse and two
// far apart, each half moving on its own.
TEST_F(AnimViewTest, TheWindowShowsTheViewWhileItGlides)
{
    // Smoothing rounds a colour channel by at most this much apart from the whole.
    constexpr int kRoundingDifference = 2;
    for (const bool twoMice : {false, true}) {
        placeMice({40, 40}, twoMice ? std::optional(QPoint(1100, 740)) : std::nullopt);
        anim1.show();
        startLevel(level);
        for (int step = 0; step < 40; ++step) {
            anim1.figur(1)->xBewegung = 15;
            anim1.figur(1)->yBewegung = step % 3 == 0 ? 20 : 5;
            anim1.figur(2)->xBewegung = -10;
            anim1.figur(2)->yBewegung = step % 2 == 0 ? -10 : 0;
            anim1.go();
            QCoreApplication::processEvents();
        }
        for (int n : {1, 2}) {
            anim1.figur(n)->xBewegung = 0;
            anim1.figur(n)->yBewegung = 0;
        }
        ASSERT_EQ(anim1.view().isSplit(), twoMice);
        const std::vector<playfield::ViewPane> panes = anim1.view().panes();
        const auto *store = dynamic_cast<QImage *>(anim1.backingStore()->paintDevice());
        ASSERT_TRUE(store);
        const QImage onScreen = store->convertToFormat(QImage::Format_RGB32);
        // Painted anew at once: at a whole factor the same device pixels;
        // at a fractional one parts painted apart round their smoothing a
        // little differently from the whole, but nothing is out of place.
        const QImage fresh = anim1.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (toolkit::isWholeFactor(anim1.devicePixelRatioF()))
            EXPECT_EQ(onScreen, fresh) << twoMice;
        else
            EXPECT_LE(largestDifference(onScreen, fresh), kRoundingDifference) << twoMice;
        anim1.hide();
        if (anim1.devicePixelRatio() != 1)
            continue;
        const QImage whole = wholeFrame();
        for (const playfield::ViewPane &pane : panes)
            EXPECT_EQ(onScreen.copy(pane.screen), whole.copy(QRect(pane.origin, pane.screen.size()))) << twoMice;
    }
}

// A field shown whole, with figures moving on it by steps that leave their
// edges between device pixels: tick by tick the window shows exactly the
// frame made sharp as one picture, at every screen factor.
TEST_F(AnimViewTest, TheWindowShowsTheWholeFrameSharpWhileFiguresMove)
{
    std::vector<QByteArray> field(level.begin(), level.begin() + 26);
    for (QByteArray &line : field)
        line.truncate(35);
    anim1.setPlace(QSize());
    placeMice({40, 40}, QPoint(600, 400));
    anim1.show();
    startLevel(field);
    for (int step = 0; step < 30; ++step) {
        anim1.figur(1)->xBewegung = 5;
        anim1.figur(1)->yBewegung = step % 4 == 0 ? 10 : 3;
        anim1.figur(2)->xBewegung = -7;
        anim1.figur(2)->yBewegung = step % 2 == 0 ? -5 : 0;
        anim1.go();
        QCoreApplication::processEvents();
    }
    const qreal factor = anim1.devicePixelRatioF();
    const auto *store = dynamic_cast<QImage *>(anim1.backingStore()->paintDevice());
    ASSERT_TRUE(store);
    QImage expected(store->size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(factor);
    expected.fill(Qt::magenta);
    {
        QPainter painter(&expected);
        toolkit::drawSharp(painter, QPoint(0, 0), anim1.frame(), anim1.frame().rect());
    }
    QImage onScreen = store->convertToFormat(QImage::Format_RGB32);
    onScreen.setDevicePixelRatio(factor);
    EXPECT_EQ(largestDifference(onScreen, expected), 0) << factor;
    anim1.hide();
}

// The panel's map of a level larger than the view: every cell a pixel,
// walls and floor as the level has them, the cheese until it is taken.
TEST_F(AnimViewTest, TheOverviewMapShowsALargeLevelWhole)
{
    OverviewMap map;
    map.resize(91, 91);
    map.watch(&anim1);
    level[3][5] = '_';
    anim1.PunkteBuchstaben = TPunkte::UnterStrich;
    placeMice({40, 40});
    startLevel(level);
    ASSERT_FALSE(map.isHidden());
    const QImage &picture = map.picture();
    ASSERT_EQ(picture.size(), QSize(60, 40));
    auto isWallPixel = [&](int r, int k) { return picture.pixel(k, r) == qRgb(120, 0, 0); };
    for (int r = 0; r < 40; r += 7)
        for (int k = 0; k < 60; k += 3)
            EXPECT_EQ(isWallPixel(r, k), level::isWall(level[size_t(r)][size_t(k)])) << r << "," << k;
    EXPECT_EQ(picture.pixel(5, 3), qRgb(255, 230, 0));
    anim1.SetGef(1, 1); // taken
    anim1.go();
    EXPECT_EQ(map.picture().pixel(5, 3), qRgb(0, 200, 0));

    startLevel({"0_0", "_00"}); // shown whole: no map
    EXPECT_TRUE(map.isHidden());
}

TEST_F(AnimViewTest, TwoMiceFarApartGetAHalfEach)
{
    placeMice({40, 40}, QPoint(1100, 740));
    const QImage whole = wholeFrame();
    startLevel(level);
    anim1.go();
    ASSERT_TRUE(anim1.view().isSplit());
    expectViewShows(whole);
    for (int n : {1, 2}) {
        const playfield::ViewPane &pane = anim1.view().panes()[size_t(n - 1)];
        const QPoint mouse(anim1.figur(n)->x(), anim1.figur(n)->y());
        EXPECT_TRUE(QRect(pane.origin, pane.screen.size()).contains(QRect(mouse, QSize(20, 20)))) << n;
    }
}

// A cell without a tile fails the build as the whole picture does; the view is blank.
TEST_F(AnimViewTest, AMazeThatCannotBeBuiltIsReportedAndBlank)
{
    level[30][40] = '#';
    placeMice({800, 600});
    wholeFrame();
    const QStringList whole = reports;
    reports.clear();
    startLevel(level);
    EXPECT_EQ(reports, whole);
    ASSERT_FALSE(reports.isEmpty());
    const QImage shown = anim1.grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
}

// A level far larger than the window, shown whole as the editor shows it in
// its scroll area: only the part around what the room shows is kept, and
// every pixel of the level still shows right, wherever the room looks and
// when the whole of it is painted.
TEST_F(AnimViewTest, ALargeLevelShownWholeKeepsOnlyThePartShown)
{
    std::vector<QByteArray> large;
    for (int r = 0; r < 90; ++r) {
        QByteArray line;
        for (int k = 0; k < 130; ++k)
            line += char('0' + (r * 3 + k * 7) % 8);
        large.push_back(line);
    }
    QWidget room;
    room.resize(300, 200);
    anim1.setParent(&room);
    const auto unparent = qScopeGuard([this] { anim1.setParent(nullptr); });
    anim1.setPlace(QSize());
    room.show();
    startLevel(large);
    ASSERT_FALSE(anim1.view().follows());
    ASSERT_EQ(anim1.size(), QSize(2600, 1800));
    hinter1.ANzeigen();
    const QImage maze = display.picture();
    const QSize keptAtMost(300 + 2 * 160 + 40, 200 + 2 * 160 + 40);
    for (const QPoint seen : {QPoint(0, 0), QPoint(1030, 710), QPoint(2300, 1600), QPoint(1040, 700)}) {
        anim1.move(-seen);
        placeMice(seen + QPoint(140, 90));
        anim1.go();
        const QImage shown = room.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, composedFromNothing(anim1, maze, spriteSet).copy(QRect(seen, room.size())))
            << seen.x() << "," << seen.y();
        EXPECT_TRUE(QRect(QPoint(), keptAtMost).contains(anim1.frame().rect())) << seen.x() << "," << seen.y();
    }
    EXPECT_EQ(anim1.grab().toImage().convertToFormat(QImage::Format_RGB32),
              composedFromNothing(anim1, maze, spriteSet));
    EXPECT_LT(anim1.frame().width() * anim1.frame().height(), 1400 * 1400)
        << "a picture of the whole level is painted piece by piece";
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(AnimViewTest, ReleasedPicturesAreDrawnAgainAtTheNextStart)
{
    placeMice({300, 300});
    const QImage whole = wholeFrame();
    startLevel(level);
    anim1.releaseLevelPictures();
    EXPECT_TRUE(display.picture().isNull());
    startLevel(level);
    expectViewShows(whole);

    // Whole levels let go of their pictures too.
    anim1.setPlace(QSize());
    startLevel(level);
    anim1.releaseLevelPictures();
    EXPECT_TRUE(anim1.frame().isNull());
    EXPECT_TRUE(display.picture().isNull());
}

} // namespace
