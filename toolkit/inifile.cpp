/*
 * Turns INI bytes into a list of lines and back, and answers and changes settings on that list.
 * parse splits the bytes, checks them and notes for a setting where its "=" stands; the value
 * behind it stays raw. Reading finds the line by its full key and decodes the value at that
 * moment. Both setters encode first and then share setEncoded, which rewrites one line or inserts
 * a new one. toBytes joins the kept texts with their own line ends, so a text that was parsed and
 * not changed comes out byte for byte.
 */
#include "inifile.h"

#include "messagetext.h"

#include <QCoreApplication>

#include <algorithm>

namespace toolkit {

namespace {

// A "[General]" header is turned into the empty group, so its keys carry no prefix, like keys that
// stand before any header.
const QString kGeneral = QStringLiteral("General");

bool isControl(char c)
{
    // A plain char may be signed; without the cast the bytes of an umlaut in UTF-8 would be
    // negative and pass for control characters below 0x20.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7f;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Callers test for a result of at least 0 to learn whether the character is a hex digit at
    // all.
    return -1;
}

// A key or group as QSettings spells it in the file: subkeys joined with "\".
QString keyOfFile(const QByteArray &text)
{
    // Bytes that are not UTF-8 are replaced in this decoded key; the line's own text keeps them.
    QString key = QString::fromUtf8(text.trimmed());
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key;
}

QString fullKey(const QString &group, const QString &key)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// The value part of a line, read the way QSettings reads it.
struct Decoded {
    QStringList items;
    bool list = false; // an unquoted comma stood in it
};

qsizetype afterSpaces(const QByteArray &raw, qsizetype i)
{
    while (i < raw.size() && isSpace(raw[i]))
        ++i;
    return i;
}

// The bytes of the escape whose letter stands at `i`, just behind its
// backslash; moves `i` past it. "\x" takes hex digits, "\0" to "\7" octal
// ones, each up to the last code point; a letter of "abfnrtv" is its control
// character, any other byte itself.
QByteArray unescape(const QByteArray &raw, qsizetype &i)
{
    // The caller makes sure that a byte stands at `i`; a lone backslash at the end of a value does
    // not get here.
    const char letter = raw[i++];
    uint code = 0;
    if (letter == 'x') {
        // The limit is tested before each digit, so `code` is below 0x10ffff when it is multiplied
        // and cannot overflow 32 bits. "\x41" gives 4, then 4 * 16 + 1 = 65, an "A"; "\x" without
        // a digit gives the character 0.
        while (i < raw.size() && hexValue(raw[i]) >= 0 && code < 0x10ffff)
            code = code * 16 + uint(hexValue(raw[i++]));
    } else if (letter >= '0' && letter <= '7') {
        code = uint(letter - '0');
        // "\101" gives 1, then 8, then 8 * 8 + 1 = 65, again an "A".
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7' && code < 0x10ffff)
            code = code * 8 + uint(raw[i++] - '0');
    } else {
        static const QByteArray from = "abfnrtv";
        static const QByteArray to = "\a\b\f\n\r\t\v";
        const qsizetype at = from.indexOf(letter);
        return QByteArray(1, at >= 0 ? to[at] : letter);
    }
    // The last digit may carry the number past the last code point; it then becomes the
    // replacement character.
    const char32_t point = code <= 0x10ffff ? char32_t(code) : char32_t(0xfffd);
    return QString::fromUcs4(&point, 1).toUtf8();
}

// One item of a value while it is read. Spaces at its end go, but not those
// that were quoted or escaped: the first `kept` bytes stay whatever they are.
struct ItemText {
    QByteArray bytes;
    qsizetype kept = 0;

    void keep(const QByteArray &more)
    {
        bytes += more;
        kept = bytes.size();
    }
    QString take()
    {
        qsizetype end = bytes.size();
        // Stops at `kept`: for "a " in quotes with two blanks behind, `kept` is 2 at the closing
        // quote, so the two outer blanks go and the inner one stays.
        while (end > kept && isSpace(bytes[end - 1]))
            --end;
        const QString item = QString::fromUtf8(bytes.left(end));
        bytes.clear();
        kept = 0;
        return item;
    }
};

// QSettings marks a few strings by "@": a value that is no list and reads
// "@Invalid()" stands for no value, and "@@" for a leading "@" in any string,
// a list's as well.
void unmark(Decoded &value)
{
    // With its items gone, such a value reads as an empty string through value() and as an empty
    // list through list().
    if (!value.list && value.items.size() == 1 && value.items.front() == QLatin1String("@Invalid()")) {
        value.items.clear();
        return;
    }
    for (QString &item : value.items)
        if (item.startsWith(QLatin1String("@@")))
            item.remove(0, 1);
}

// Walks the raw bytes once, with `quoted` telling whether commas and semicolons are text. From a,
// "b,c" ; x it makes the items "a" and "b,c": the first comma ends an item, the quoted one is
// kept, and the semicolon ends the value.
Decoded decode(const QByteArray &raw)
{
    Decoded out;
    ItemText item;
    bool quoted = false;
    qsizetype i = afterSpaces(raw, 0);
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
            // Adds nothing, but fixes what has been read so far, so blanks before a closing quote
            // survive take().
            item.keep({});
            ++i;
        } else if (c == '\\' && i + 1 < raw.size()) {
            // Steps onto the letter, where unescape expects to start. A backslash that is the last
            // byte fails the condition above and is taken as plain text.
            ++i;
            item.keep(unescape(raw, i));
        } else if (!quoted && c == ';') {
            break;
        } else if (!quoted && c == ',') {
            out.list = true;
            out.items << item.take();
            i = afterSpaces(raw, i + 1);
        } else {
            item.bytes += c;
            ++i;
        }
    }
    // Runs for an empty value too, so there is one item, the empty string, and a trailing comma
    // adds an empty item.
    out.items << item.take();
    // Must wait until the value is complete: "@Invalid()" counts only when no comma made it a
    // list.
    unmark(out);
    return out;
}

// A string as QSettings writes it: quoted when it holds a separator or
// spaces at an end, with backslash escapes for quotes, backslashes and
// control characters.
QByteArray encode(const QString &value)
{
    QByteArray out;
    bool needsQuotes = false;
    // True behind a "\x" escape, which has no fixed length: a hex digit written plainly after it
    // would be read as part of it.
    bool escapeNextDigit = false;
    // Doubles a leading "@", which unmark halves again; otherwise the text "@Invalid()" would read
    // back as no value.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const char16_t u = ch.unicode();
        if (u == ';' || u == ',' || u == '=')
            needsQuotes = true;
        // The character 1 followed by "a" becomes "\x1\x61", not "\x1a", which would read as one
        // character. The flag stays set, since the digit's own escape has the same open end.
        if (escapeNextDigit && u < 0x80 && hexValue(char(u)) >= 0) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextDigit = false;
        switch (u) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(u);
            break;
        default:
            if (u < 0x20 || u == 0x7f) {
                out += "\\x" + QByteArray::number(u, 16);
                escapeNextDigit = true;
            } else if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                // A character beyond the first 65,536 is two halves, written as one.
                out += text.mid(i++, 2).toUtf8();
            } else {
                out += QString(ch).toUtf8();
            }
        }
    }
    // Blanks at either end would be dropped by decode without quotes. Tabs need none, having
    // become "\t" above.
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

QByteArray encodeList(const QStringList &values)
{
    // Keeps an empty list apart from a list of one empty string, which is written as nothing at
    // all.
    if (values.isEmpty())
        return "@Invalid()";
    QByteArrayList parts;
    for (const QString &v : values)
        parts << encode(v);
    return parts.join(", ");
}

} // namespace

std::optional<IniText> IniText::parse(const QByteArray &bytes, QString *why)
{
    auto fail = [why](const QString &reason) -> std::optional<IniText> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    IniText text;
    // An empty text has no lines, while split would return one empty piece and make a blank line
    // of it.
    if (bytes.isEmpty())
        return text;
    QByteArrayList raw = bytes.split('\n');
    // A break at the very end leaves an empty last piece, which is no line: "a=1\n" splits into
    // "a=1" and "".
    text.m_endsWithBreak = raw.back().isEmpty();
    if (text.m_endsWithBreak)
        raw.removeLast();
    QString group;
    for (qsizetype n = 0; n < raw.size(); ++n) {
        Line line;
        line.text = raw[n];
        if (std::any_of(line.text.begin(), line.text.end(), isControl))
            return fail(
                QCoreApplication::translate("IniFile", "Zeile %1 enthält Steuerzeichen; es ist wohl keine Textdatei.")
                    .arg(n + 1));
        // Remembered per line, so a file with mixed line ends is written back as mixed.
        if (line.text.endsWith('\r')) {
            line.carriageReturn = true;
            line.text.chop(1);
        }
        // One carriage return before the break has been cut off; a further one would be a control
        // character inside the line.
        if (line.text.contains('\r'))
            return fail(
                QCoreApplication::translate("IniFile", "Zeile %1 enthält Steuerzeichen; es ist wohl keine Textdatei.")
                    .arg(n + 1));
        const QByteArray trimmed = line.text.trimmed();
        if (trimmed.startsWith('[')) {
            // Fewer than three bytes leave no room for a name, as in "[]".
            if (!trimmed.endsWith(']') || trimmed.size() < 3)
                return fail(QCoreApplication::translate("IniFile", "Zeile %1 ist keine vollständige Gruppe: „%2“.")
                                .arg(n + 1)
                                .arg(cutForMessage(QString::fromUtf8(trimmed))));
            group = keyOfFile(trimmed.mid(1, trimmed.size() - 2));
            if (group == kGeneral)
                group.clear();
            line.header = true;
        } else if (!trimmed.isEmpty() && !trimmed.startsWith(';') && !trimmed.startsWith('#')) {
            // The first "=" divides, so a value may hold more of them. The offset counts in the
            // untrimmed text, which the later cuts at `equals` rely on.
            line.equals = line.text.indexOf('=');
            const QString key = line.equals > 0 ? keyOfFile(line.text.left(line.equals)) : QString();
            if (key.isEmpty())
                return fail(QCoreApplication::translate(
                    "IniFile", "Zeile %1 ist weder eine Gruppe noch eine Einstellung: „%2“.")
                                .arg(n + 1)
                                .arg(cutForMessage(QString::fromUtf8(trimmed))));
            line.key = fullKey(group, key);
        }
        // Blank lines and comments get the group too, so setEncoded must also look for a key or a
        // header when it seeks the group's end.
        line.group = group;
        text.m_lines.push_back(std::move(line));
    }
    return text;
}

const IniText::Line *IniText::find(const QString &key) const
{
    // The last of two equal keys counts, as with QSettings.
    const auto found = std::find_if(m_lines.rbegin(), m_lines.rend(), [&key](const Line &l) { return l.key == key; });
    // Points into m_lines, so it goes stale as soon as a line is inserted.
    return found == m_lines.rend() ? nullptr : &*found;
}

std::optional<QString> IniText::value(const QString &key) const
{
    const Line *line = find(key);
    if (!line)
        return std::nullopt;
    const Decoded decoded = decode(line->text.mid(line->equals + 1));
    // Puts the pieces of an unquoted comma together again without the blanks after it: "a, b"
    // reads as "a,b".
    return decoded.items.join(QLatin1Char(','));
}

QStringList IniText::list(const QString &key) const
{
    const Line *line = find(key);
    if (!line)
        return {};
    return decode(line->text.mid(line->equals + 1)).items;
}

void IniText::setValue(const QString &key, const QString &value)
{
    setEncoded(key, encode(value), {value});
}

void IniText::setList(const QString &key, const QStringList &values)
{
    setEncoded(key, encodeList(values), values);
}

void IniText::setEncoded(const QString &key, const QByteArray &encoded, const QStringList &decoded)
{
    if (const Line *line = find(key)) {
        // Compares what the line means, not how it is spelled: "false" in quotes stays as it is
        // when false is set.
        if (decode(line->text.mid(line->equals + 1)).items == decoded)
            return;
        // find is const and returns a const line, but the lines of this non-const object may be
        // changed.
        Line &changed = const_cast<Line &>(*line);
        // Everything from the "=" on is replaced, a comment behind the old value included.
        // `equals` stays right, as the text before it is kept.
        changed.text = changed.text.left(changed.equals) + '=' + encoded;
        return;
    }
    // The first slash divides: "Spiel/Tasten/Spieler1/Hoch" goes into the group "Spiel" under the
    // name "Tasten\Spieler1\Hoch".
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString group = slash < 0 ? QString() : key.left(slash);
    QString name = slash < 0 ? key : key.mid(slash + 1);
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A new line takes the line end of the first one, so a file with Windows line ends stays
    // uniform.
    const bool carriageReturn = !m_lines.empty() && m_lines.front().carriageReturn;
    Line line{name.toUtf8() + '=' + encoded, carriageReturn, group, key, name.toUtf8().size(), false};
    // After the group's last value, or after its header.
    const auto last = std::find_if(m_lines.rbegin(), m_lines.rend(), [&group](const Line &l) {
        return l.group == group && (l.header || !l.key.isEmpty());
    });
    if (last != m_lines.rend()) {
        // The file's last line had no break; now that one follows, it needs its full line end.
        if (last == m_lines.rbegin() && !m_endsWithBreak) {
            m_lines.back().carriageReturn = carriageReturn;
            m_endsWithBreak = true;
        }
        // The base of a reverse iterator is the element after the one found, so the new line lands
        // right behind it.
        m_lines.insert(last.base(), std::move(line));
        return;
    }
    if (!group.isEmpty()) {
        // A new group at the end, after a blank line.
        if (!m_lines.empty() && !m_endsWithBreak)
            m_lines.back().carriageReturn = carriageReturn;
        // No second blank line is added where the text already ends with one.
        if (!m_lines.empty() && !m_lines.back().text.trimmed().isEmpty())
            m_lines.push_back({{}, carriageReturn, {}, {}, -1, false});
        m_lines.push_back({'[' + group.toUtf8() + ']', carriageReturn, group, {}, -1, true});
        m_lines.push_back(std::move(line));
        m_endsWithBreak = true;
    } else {
        // A key of no group goes before the first group.
        const auto firstHeader = std::find_if(m_lines.begin(), m_lines.end(), [](const Line &l) { return l.header; });
        // Without a header the key goes to the end, so an unfinished last line must be closed
        // first. Before a header, the end of the text is not touched.
        if (firstHeader == m_lines.end() && !m_lines.empty() && !m_endsWithBreak) {
            m_lines.back().carriageReturn = carriageReturn;
            m_endsWithBreak = true;
        }
        m_lines.insert(firstHeader, std::move(line));
    }
}

QByteArray IniText::toBytes() const
{
    QByteArray out;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i].text;
        if (m_lines[i].carriageReturn)
            out += '\r';
        // The last line gets a break only if the text is to end with one.
        if (i + 1 < m_lines.size() || m_endsWithBreak)
            out += '\n';
    }
    return out;
}

} // namespace toolkit
