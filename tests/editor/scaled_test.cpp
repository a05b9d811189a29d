// The editor at twice its size, as QT_SCALE_FACTOR=2 (set by CTest for this
// program) makes it: a click on any screen pixel of a cell paints that cell,
// and the level is shown with every pixel as a square of four.
#include "editorwindow.h"

#include <QTest>
#include <QWindow>

namespace {

constexpr int kFactor = 2;

QImage doubled(const QImage &image)
{
    return image.scaled(image.size() * kFactor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// What the widget shows at factor 1 and at the screen's factor.
QImage shownOnce(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

QImage shownOnScreen(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class ScaledEditor : public EditorWindow
{
protected:
    void SetUp() override { ASSERT_EQ(w.devicePixelRatio(), kFactor) << "run with QT_SCALE_FACTOR=2"; }

    // A left click on one screen pixel of the paint box, delivered as the
    // window system delivers it: at factor 2 a screen pixel lies between two
    // pixels of the paint box (x.5).
    void clickScreenPixel(QPoint screenPixel)
    {
        QWindow *window = w.windowHandle();
        const QPointF local = w.paintbox1->mapTo(&w, QPointF(screenPixel) / kFactor);
        const QPointF global = local + QPointF(window->mapToGlobal(QPoint(0, 0)));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Far apart, so that no two clicks make a double click.
            m_time += 10000;
            const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            qt_handleMouseEvent(window, local, global, down, Qt::LeftButton, type, Qt::NoModifier, m_time);
        }
    }

    // The cells whose text differs from `expected`, as "column,line=char".
    std::string changedCells(const toolkit::Lines &expected) const
    {
        std::string changed;
        for (int line = 0; line < expected.count(); ++line)
            for (int column = 0; column < expected.at(line).size(); ++column)
                if (cellAt(column, line) != expected.at(line).at(column))
                    changed += std::to_string(column) + ',' + std::to_string(line) + '=' + cellAt(column, line) + ' ';
        return changed;
    }

    int m_time = 0;
};

struct CellCase {
    const char *name;
    QPoint cell;   // column, line
    QPoint corner; // screen pixel within the cell's 40 x 40
};

const CellCase kCellCases[] = {
    {"FirstPixel", {1, 1}, {0, 0}},
    {"LastPixel", {1, 1}, {39, 39}},
    {"LastColumnFirstLine", {17, 12}, {39, 0}},
    {"Middle", {17, 12}, {20, 20}},
    // The level's last cell near the paint box's edge. Its very last screen
    // pixel is no longer the paint box's: Qt gives it to the widget beside,
    // rounding when it picks the widget under the pointer.
    {"LastCellNearTheEdge", {34, 25}, {37, 37}},
};

class ScreenPixel : public ScaledEditor, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(ScreenPixel, PaintsTheCellUnderThePointer)
{
    const CellCase c = GetParam();
    choose(w.Image1); // tile "2"
    toolkit::Lines expected = w.levelText();
    QByteArray line = expected.at(c.cell.y());
    line[c.cell.x()] = '2';
    expected.set(c.cell.y(), line);

    clickScreenPixel(c.cell * 20 * kFactor + c.corner);

    EXPECT_EQ(changedCells(expected), "");
    // The cell shows the tile at once, at its place on the screen.
    const QImage screen = shownOnScreen(w.paintbox1);
    EXPECT_EQ(screen.pixelColor(c.cell * 20 * kFactor + QPoint(20, 20)), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Scaled, ScreenPixel, ::testing::ValuesIn(kCellCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScaledEditor, TheLevelIsShownPixelForPixelAtTwiceItsSize)
{
    choose(w.Image17); // the black mouse
    click(Qt::LeftButton, 5, 5);
    choose(w.Image1);
    click(Qt::LeftButton, 6, 5);
    const QImage screen = shownOnScreen(w.paintbox1);
    ASSERT_EQ(screen.size(), QSize(700, 520) * kFactor);
    EXPECT_EQ(screen, doubled(shownOnce(w.paintbox1)));
    // The selected tool too.
    EXPECT_EQ(shownOnScreen(w.Image9), doubled(shownOnce(w.Image9)));
}

} // namespace
