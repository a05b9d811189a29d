#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The ten best runs of each mode. A run's score is the running total at the
// top of the game view when the run ended; in two-player mode each mouse's
// score is an entry of its own.
class HighScores
{
public:
    static constexpr int kPlaces = 10;
    enum class Mode { OnePlayer, TwoPlayers };

    struct Entry {
        QString name;
        qint32 score = 0;
        int levels = 0; // levels finished in the run
        QDate date;
        int firstLevel = 1; // the level of its set the run started at
        bool operator==(const Entry &) const = default;
    };

    const std::vector<Entry> &entries(Mode mode) const { return m_lists[size_t(mode)]; }

    // The place, from 0, that a score would take: below all equal scores, as
    // the earlier run keeps its place. Nothing when the list is full and the
    // score is not above its last.
    std::optional<int> placeFor(Mode mode, qint32 score) const;
    // Enters the run at its place, dropping the eleventh; nothing when it does
    // not enter.
    std::optional<int> add(Mode mode, Entry entry);

    // The list as the file holds it: JSON, readable and editable by hand.
    QByteArray toJson() const;
    // A list read back; nothing, with a German reason in `error`, for text
    // that is not such a list (also one with more than ten entries in a mode,
    // or out of order).
    static std::optional<HighScores> fromJson(const QByteArray &json, QString *error = nullptr);

    bool operator==(const HighScores &) const = default;

private:
    std::array<std::vector<Entry>, 2> m_lists;
};
