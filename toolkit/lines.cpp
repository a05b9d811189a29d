/*
 * Turns level text from raw bytes into lines and back, and moves it to and from disk with German
 * error messages. Reading takes the bytes from readRegularFile, splits them with fromFileBytes and
 * then checks the level bound, so a caller gets either a level within the bound or nothing.
 * Writing passes toBytes to saveFile, so lone CR or LF line ends come out as CR LF.
 */
#include "lines.h"

#include "readfile.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDir>

namespace toolkit {

Lines::Lines(std::vector<QByteArray> lines, bool endsWithBreak)
    : m_lines(std::move(lines)), m_endsWithBreak(endsWithBreak)
{
}

Lines Lines::fromBytes(const QByteArray &bytes)
{
    Lines result;
    result.m_endsWithBreak = false;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        result.m_lines.push_back(bytes.mid(start, i - start));
        // CR LF is stepped over as a pair, or its LF would end a second, empty line. "a", CR, LF,
        // "b" gives two lines; "a", LF, CR gives "a" and an empty line.
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Bytes left after the last break form a final line without one. With none left the text ended
    // in a break, unless it was empty: then there are no lines and the flag stays false.
    if (start < size)
        result.m_lines.push_back(bytes.mid(start));
    else
        result.m_endsWithBreak = !result.m_lines.empty();
    return result;
}

Lines Lines::fromFileBytes(const QByteArray &bytes)
{
    // Left in, the mark would count as three more columns of the first line, shifting its cells
    // and widening width().
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    return fromBytes(bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes);
}

QByteArray Lines::toBytes() const
{
    QByteArray out;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        // A text without lines gives no bytes, even when m_endsWithBreak is true.
        if (i + 1 < m_lines.size() || m_endsWithBreak)
            out += "\r\n";
    }
    return out;
}

QByteArray Lines::at(int i) const
{
    if (i < 0 || i >= count())
        return {};
    return m_lines[size_t(i)];
}

void Lines::set(int i, const QByteArray &line)
{
    if (i < 0 || i >= count())
        return;
    m_lines[size_t(i)] = line;
}

// Lines may differ in length, so the column is checked against its own line and not against
// width().
std::optional<char> Lines::cell(int line, int column) const
{
    if (line < 0 || line >= count() || column < 0)
        return std::nullopt;
    const QByteArray &text = m_lines[size_t(line)];
    if (column >= text.size())
        return std::nullopt;
    return text[column];
}

namespace {

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

QString fileTooLarge(const QString &path, const QString &why)
{
    return tooLargeMessage(QCoreApplication::translate("toolkit", "Die Datei „%1“").arg(shownName(path)), why);
}

QString beyondTheByteGuard(const QString &path)
{
    return fileTooLarge(
        path, QCoreApplication::translate("toolkit", "die Datei ist größer als %1 KB").arg(kMaxLevelFileSize / 1024));
}

} // namespace

std::optional<Lines> readLevelFile(const QString &path, QString *error)
{
    const FileRead read = readRegularFile(path, kMaxLevelFileSize);
    switch (read.status) {
    case FileRead::Status::Read:
        break;
    case FileRead::Status::Missing:
        setError(
            error, QCoreApplication::translate("toolkit", "Die Datei „%1“ wurde nicht gefunden.").arg(shownName(path)));
        return std::nullopt;
    case FileRead::Status::Folder:
        setError(error,
            QCoreApplication::translate("toolkit", "„%1“ ist ein Ordner, keine Level-Datei.").arg(shownName(path)));
        return std::nullopt;
    case FileRead::Status::NotRegular:
        setError(error,
            QCoreApplication::translate("toolkit", "„%1“ ist keine gewöhnliche Datei und kann kein Level sein.")
                .arg(shownName(path)));
        return std::nullopt;
    case FileRead::Status::TooLarge:
        setError(error, beyondTheByteGuard(path));
        return std::nullopt;
    case FileRead::Status::Unreadable:
        setError(error,
            QCoreApplication::translate("toolkit", "Die Datei „%1“ kann nicht gelesen werden.").arg(shownName(path)));
        return std::nullopt;
    }
    Lines lines = Lines::fromFileBytes(read.bytes);
    // The bound counts lines as they were split: 150 lines ended by CR CR LF become 300 and are
    // refused at 200.
    if (std::optional<QString> why = beyondLevelBounds(lines)) {
        // CR CR LF is two line ends, each line followed by an empty one.
        if (read.bytes.contains("\r\r\n"))
            *why += QCoreApplication::translate(
                "toolkit", ", denn die Zeilen enden mit CR CR LF, und das sind zwei Zeilenenden");
        setError(error, fileTooLarge(path, *why));
        return std::nullopt;
    }
    return lines;
}

bool writeLevelFile(const QString &path, const Lines &lines, QString *error)
{
    QString reason;
    if (saveFile(path, lines.toBytes(), &reason))
        return true;
    // One arg() call fills both places, so a "%2" within the file name is not taken for the place
    // of the reason. An empty reason leaves a space at the end, which trimmed() removes.
    setError(error,
        QCoreApplication::translate("toolkit", "Die Datei „%1“ kann nicht geschrieben werden. %2")
            .arg(shownName(path), reason)
            .trimmed());
    return false;
}

} // namespace toolkit
