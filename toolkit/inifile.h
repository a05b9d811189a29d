#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace toolkit {

// A settings file in the INI form that Qt's QSettings reads and writes
// ("[Spiel]", "Ton=false", "Tasten\Spieler1\Hoch=Up"), kept line by line. A
// value set anew changes its own line and nothing else: comments, the order,
// and bytes that are not UTF-8 stay exactly as they were read. Keys are
// named with their group, "Spiel/Tasten/Spieler1/Hoch"; a key outside any
// group stands in "General", as with QSettings.
class IniText
{
public:
    // Nothing, with a German reason in `why`, for bytes that are no such
    // text: a control character other than tab and line ends (a binary file),
    // or a line that is neither empty, a comment (";" or "#"), a "[group]"
    // nor "key=value".
    static std::optional<IniText> parse(const QByteArray &bytes, QString *why = nullptr);

    // The value as QSettings would read it (quotes and escapes undone, an
    // unquoted ";" starting a comment); nothing when the key is absent.
    std::optional<QString> value(const QString &key) const;
    // A value written as a list ("a, b, "c,d""); empty when absent.
    QStringList list(const QString &key) const;

    // Changes the key's line, or adds one at the end of its group (adding the
    // group at the end of the text when it has none). A value that reads the
    // same already changes nothing.
    void setValue(const QString &key, const QString &value);
    void setList(const QString &key, const QStringList &values);

    QByteArray toBytes() const;

private:
    struct Line {
        QByteArray text; // as in the file, without its line end
        bool carriageReturn = false;
        QString group;   // the group the line stands in ("" for "General")
        QString key;     // with its group, for a "key=value" line; else empty
        qsizetype equals = -1;
        bool header = false;
    };

    const Line *find(const QString &key) const;
    void setEncoded(const QString &key, const QByteArray &encoded, const QStringList &decoded);

    std::vector<Line> m_lines;
    bool m_endsWithBreak = true;
};

} // namespace toolkit
