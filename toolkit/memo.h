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

    // While a Batch lives, `changed` waits and comes once at its end, if a
    // line changed: a tool that writes a thousand cells is one change to
    // those who follow the text, not a thousand.
    class Batch
    {
    public:
        explicit Batch(Memo &memo);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Memo &m_memo;
    };

signals:
    void changed();

private:
    void notify();

    Lines m_lines;
    int m_batches = 0;
    bool m_changedInBatch = false;
};

} // namespace toolkit
