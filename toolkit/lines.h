#pragma once

#include "levelbounds.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace toolkit {

// The text of a level: lines of raw 8-bit bytes, exactly as they stand in the
// file. CR LF, a lone CR and a lone LF each end a line; a break at the very end
// of the text does not start a further line. Writing puts CR LF after every
// line but the last, and after the last one only when the text had it.
class Lines
{
public:
    Lines() = default;
    explicit Lines(std::vector<QByteArray> lines, bool endsWithBreak = true);

    static Lines fromBytes(const QByteArray &bytes);
    // The level text of a file's bytes: as fromBytes, once a UTF-8 byte-order
    // mark that a text editor put at the start is dropped.
    static Lines fromFileBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    int count() const { return int(m_lines.size()); }
    // Line i, or an empty line when i is not a line of the text.
    QByteArray at(int i) const;
    // Replaces line i; an index that is not a line of the text changes nothing.
    void set(int i, const QByteArray &line);
    // The byte at column `column` of line `line`, or nothing where the text has none.
    std::optional<char> cell(int line, int column) const;
    // Length of the first line: the number of columns of a level.
    int width() const { return m_lines.empty() ? 0 : int(m_lines.front().size()); }

    bool endsWithBreak() const { return m_endsWithBreak; }
    void setEndsWithBreak(bool on) { m_endsWithBreak = on; }

    const std::vector<QByteArray> &all() const { return m_lines; }
    bool operator==(const Lines &) const = default;

private:
    std::vector<QByteArray> m_lines;
    bool m_endsWithBreak = true;
};

// Largest level file we read. It only keeps a stray multi-megabyte file from
// being read whole: far above every level within the bound in any spelling
// (a byte-order mark, doubled line ends), so that the bound on lines and
// columns, not the bytes, decides and the message can say what is too large.
inline constexpr qint64 kMaxLevelFileSize = 1024 * 1024;

// Reads a level file (see fromFileBytes); a level beyond the size bound is
// refused. On failure
// returns nothing and puts a German message naming the file into `error`.
// Only regular files are opened: a pipe or a device would keep the program
// waiting for ever.
std::optional<Lines> readLevelFile(const QString &path, QString *error = nullptr);
// Writes a level file through a temporary file that replaces the old one only
// when everything was written, so a failed save leaves the old file whole (see
// saveFile()). On failure the German message in `error` names the file and why.
bool writeLevelFile(const QString &path, const Lines &lines, QString *error = nullptr);

} // namespace toolkit
