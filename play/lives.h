#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The mice's lives in a run: a catch costs the caught mouse one, and a mouse
// without lives is out of the run; every 1,000 points of a run bring one
// more, up to nine. A run without lives (the classic game) counts none.
namespace lives {

inline constexpr qint32 kPointsForALife = 1000;

class Lives
{
public:
    // A run starts with `count` lives for each mouse; 0 for none.
    void start(int count);
    // Whether the run counts lives at all.
    bool counted() const { return m_counted; }
    // Player 1's or 2's lives left; 0 when none are counted.
    int left(int player) const { return m_left[index(player)]; }
    // Whether the mouse has lost its last life and is out of the run.
    bool isOut(int player) const { return m_counted && m_left[index(player)] == 0; }
    // A catch: the mouse loses a life. True when that was its last.
    bool lose(int player);
    // The mouse's run score is now `score`: one life more for each thousand
    // it reaches for the first time in the run, up to the most there can be.
    // True when it got one.
    bool scoreReached(int player, qint32 score);

private:
    static size_t index(int player) { return player == 2 ? 1 : 0; }

    bool m_counted = false;
    std::array<int, 2> m_left{};
    // The thousands of points each mouse has been given a life for.
    std::array<qint32, 2> m_thousands{};
};

// "Spiel vorbei!" and the run's scores: player 1's alone, or both.
QString gameOverText(bool twoPlayers, qint32 score1, qint32 score2);

} // namespace lives
