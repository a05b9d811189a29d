/*
 * Keeps a ranked list of runs for each mode and turns the lists into JSON text and back. `add`
 * asks `placeFor` for the index and inserts there, so a list stays sorted by falling score and
 * never holds more than `kPlaces` entries. `fromJson` demands the same order and length of what it
 * reads, and one bad entry rejects the whole text rather than being skipped. `toObject` and
 * `fromObject` are the two halves of one format and have to change together.
 */
#include "highscores.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// The context of this file's texts in the translations.
struct HighScoreTexts {
    Q_DECLARE_TR_FUNCTIONS(HighScoreTexts)
};

// Written by `toJson` and demanded exactly by `fromJson`: a new number here makes every list saved
// before it unreadable.
constexpr int kFormatVersion = 1;
// A name longer than this is cut: the table has a line for each entry.
constexpr int kMaxNameLength = 40;

// The key of a mode's array in the JSON. `fromJson` insists on finding both keys, so renaming one
// rejects lists already saved.
QString listName(HighScores::Mode mode)
{
    return mode == HighScores::Mode::OnePlayer ? QStringLiteral("einSpieler") : QStringLiteral("zweiSpieler");
}

// The start level of a run continued past level 1. An entry without it
// started at level 1, as every run did before runs could be continued, and
// a program that does not know it passes it over.
const QString kFirstLevel = QStringLiteral("abLevel");

QJsonObject toObject(const HighScores::Entry &e)
{
    QJsonObject o{{QStringLiteral("name"), e.name},
                  {QStringLiteral("punkte"), e.score},
                  {QStringLiteral("level"), e.levels},
                  {QStringLiteral("datum"), e.date.toString(Qt::ISODate)}};
    // Left out at 1; `fromObject` puts the 1 back, so an entry survives the round trip unchanged.
    if (e.firstLevel > 1)
        o.insert(kFirstLevel, e.firstLevel);
    return o;
}

// A whole number a qint32 holds; the range is asked first, since converting
// a double beyond it to an integer is undefined.
bool isWholeNumber(const QJsonValue &v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // 2147483647 passes and 2147483648 does not; 12.5 fails because its truncation is 12.
    return d >= -2147483648.0 && d < 2147483648.0 && d == std::trunc(d);
}

// A value that is no object gives an empty one here, whose lookups are all undefined, so reading
// the fields before the check does no harm.
std::optional<HighScores::Entry> fromObject(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    const QJsonValue name = o.value(QStringLiteral("name"));
    const QJsonValue score = o.value(QStringLiteral("punkte"));
    const QJsonValue levels = o.value(QStringLiteral("level"));
    const QDate date = QDate::fromString(o.value(QStringLiteral("datum")).toString(), Qt::ISODate);
    const QJsonValue firstLevel = o.value(kFirstLevel);
    // A score may be negative, a count of levels may not. The start level may be missing, but once
    // present, even as null, it has to be a whole number from 1 up.
    if (!value.isObject() || !name.isString() || !isWholeNumber(score) || !isWholeNumber(levels)
        || levels.toInt() < 0 || !date.isValid()
        || (!firstLevel.isUndefined() && (!isWholeNumber(firstLevel) || firstLevel.toInt() < 1)))
        return std::nullopt;
    // An overlong name is cut as in `add`, not treated as damage.
    return HighScores::Entry{name.toString().left(kMaxNameLength), score.toInt(), levels.toInt(), date,
                             firstLevel.isUndefined() ? 1 : firstLevel.toInt()};
}

} // namespace

// With scores 50, 40, 40 in the list, 45 takes place 1 and 40 takes place 3. The scan stops at the
// first lower score, which is right only while the list is sorted.
std::optional<int> HighScores::placeFor(Mode mode, qint32 score) const
{
    const std::vector<Entry> &list = entries(mode);
    int place = 0;
    while (place < int(list.size()) && list[size_t(place)].score >= score)
        ++place;
    // A short list takes any score, at its end if need be; only ten entries that all hold their
    // own bring the count to 10.
    if (place >= kPlaces)
        return std::nullopt;
    return place;
}

std::optional<int> HighScores::add(Mode mode, Entry entry)
{
    const std::optional<int> place = placeFor(mode, entry.score);
    if (!place)
        return std::nullopt;
    std::vector<Entry> &list = m_lists[size_t(mode)];
    entry.name = entry.name.left(kMaxNameLength);
    // The list may hold eleven entries for a moment. The place is at most 9, so the cut below
    // removes the former last entry and not the new one.
    list.insert(list.begin() + *place, std::move(entry));
    if (int(list.size()) > kPlaces)
        list.resize(size_t(kPlaces));
    return place;
}

QByteArray HighScores::toJson() const
{
    QJsonObject root{{QStringLiteral("version"), kFormatVersion}};
    for (Mode mode : {Mode::OnePlayer, Mode::TwoPlayers}) {
        QJsonArray list;
        for (const Entry &e : entries(mode))
            list.append(toObject(e));
        root.insert(listName(mode), list);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<HighScores> HighScores::fromJson(const QByteArray &json, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<HighScores> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(HighScoreTexts::tr("Sie ist keine lesbare Bestenliste."));
    const QJsonObject root = document.object();
    // A missing or non-numeric version reads as 0 and is refused too.
    if (root.value(QStringLiteral("version")).toInt() != kFormatVersion)
        return fail(HighScoreTexts::tr("Sie hat eine unbekannte Fassung."));
    HighScores scores;
    for (Mode mode : {Mode::OnePlayer, Mode::TwoPlayers}) {
        const QJsonValue list = root.value(listName(mode));
        if (!list.isArray() || list.toArray().size() > kPlaces)
            return fail(HighScoreTexts::tr("Die Liste „%1“ fehlt oder ist zu lang.").arg(listName(mode)));
        for (const QJsonValue &value : list.toArray()) {
            const std::optional<Entry> entry = fromObject(value);
            std::vector<Entry> &entries = scores.m_lists[size_t(mode)];
            // Comparing with the last entry taken is enough, since those before it are already in
            // order; equal scores pass.
            if (!entry || (!entries.empty() && entries.back().score < entry->score))
                return fail(HighScoreTexts::tr("Ein Eintrag der Liste „%1“ ist beschädigt.").arg(listName(mode)));
            entries.push_back(*entry);
        }
    }
    return scores;
}
