#pragma once

#include "UKO_U.h"
#include "UKO_U2.h"
#include "editoranim.h"
#include "manualclock.h"
#include "memo.h"
#include "scripteddialogs.h"
#include "toolimage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

// The editor's window as a user meets it after the first refresh, with
// dialogs that answer from a script and a clock the test moves on.
class EditorWindow : public ::testing::Test
{
protected:
    EditorWindow()
    {
        // The test performs the first refresh itself, not a timer at some moment.
        w.Timer1->stop();
        w.show();
        w.Aktualisieren();
    }

    ~EditorWindow() override
    {
        // Mouse buttons that QTest believes held would leak into the next test.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & b)
                QTest::mouseRelease(w.paintbox1, b, {}, QPoint(1, 1));
    }

    // A check runs beside the window: waits (boundedly) until it has ended
    // and said what it found.
    void finishCheck()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w.runningCheck(); }, 60000)) << "the check does not end";
    }

    static QPoint centre(int column, int line) { return {column * 20 + 10, line * 20 + 10}; }

    void press(Qt::MouseButton button, QPoint at)
    {
        held |= button;
        QTest::mousePress(w.paintbox1, button, {}, at);
    }
    void release(Qt::MouseButton button, QPoint at)
    {
        held &= ~Qt::MouseButtons(button);
        QTest::mouseRelease(w.paintbox1, button, {}, at);
    }
    void click(Qt::MouseButton button, int column, int line)
    {
        press(button, centre(column, line));
        release(button, centre(column, line));
    }
    void moveTo(QPoint at) { QTest::mouseMove(w.paintbox1, at); }
    void choose(ToolImage *tool) { QTest::mouseClick(tool, Qt::LeftButton); }

    char cellAt(int column, int line) const { return w.levelText().cell(line, column).value_or('?'); }
    int occurrences(char c) const
    {
        int n = 0;
        for (const QByteArray &line : w.levelText().all())
            n += int(std::count(line.begin(), line.end(), c));
        return n;
    }
    QColor shownAt(int column, int line) const
    {
        return w.paintbox1->grab().toImage().pixelColor(centre(column, line));
    }
    void setLevel(std::vector<QByteArray> lines)
    {
        w.Form2->Memo1->setLines(toolkit::Lines(std::move(lines)));
        w.Aktualisieren();
    }

    // A line of the new level, "1", 33 floor cells, "1", with some cells changed.
    static QByteArray floorLineWith(std::initializer_list<std::pair<int, char>> cells)
    {
        QByteArray line = '1' + QByteArray(33, '0') + '1';
        for (const auto &[column, c] : cells)
            line[column] = c;
        return line;
    }

    static inline const QColor kFloor{0, 255, 0};
    static inline const QColor kWall{132, 0, 0};
    static inline const QColor kBlue{0, 222, 255};

    ScriptedDialogs dialogs;
    ManualClock clock{1000};
    TUKOS w;
    Qt::MouseButtons held;
};
