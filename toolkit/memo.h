#pragma once

#include "lines.h"

#include <QObject>

namespace toolkit {

// The level text as the windows hold it: the one copy that every playfield
// component reads its cells from. Never shown by itself; a window that lets
// the user edit the text shows it in a view of its own.
class Memo : public QObject
{
    Q_OBJECT
public:
    explicit Memo(QObject *parent = nullptr);

    const Lines &lines() const { return m_lines; }
    void setLines(const Lines &lines);
    void setLine(int i, const QByteArray &line);

    // Loads a level file; on failure the text stays as it was.
    bool loadFromFile(const QString &path, QString *error = nullptr);
    bool saveToFile(const QString &path, QString *error = nullptr) const;

signals:
    void changed();

private:
    Lines m_lines;
};

} // namespace toolkit
