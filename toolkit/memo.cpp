/*
 * Holds one level text and tells its followers when it changes, at once or when the outermost
 * Batch ends. Loading replaces the text through setLines(), so it signals too.
 */
#include "memo.h"

namespace toolkit {

Memo::Memo(QObject *parent)
    : QObject(parent)
{
}

void Memo::setLines(const Lines &lines)
{
    m_lines = lines;
    notify();
}

void Memo::setLine(int i, const QByteArray &line)
{
    if (i < 0 || i >= m_lines.count() || m_lines.at(i) == line)
        return;
    m_lines.set(i, line);
    notify();
}

void Memo::notify()
{
    if (m_batches > 0)
        m_changedInBatch = true;
    else
        emit changed();
}

Memo::Batch::Batch(Memo &memo)
    : m_memo(memo)
{
    ++m_memo.m_batches;
}

Memo::Batch::~Batch()
{
    // With two batches open, the inner one's end only lowers the count to 1.
    if (--m_memo.m_batches > 0 || !m_memo.m_changedInBatch)
        return;
    // Cleared before the signal, so a slot opening its own Batch does not signal this change
    // again.
    m_memo.m_changedInBatch = false;
    emit m_memo.changed();
}

bool Memo::loadFromFile(const QString &path, QString *error)
{
    std::optional<Lines> loaded = readLevelFile(path, error);
    if (!loaded)
        return false;
    setLines(*loaded);
    return true;
}

bool Memo::saveToFile(const QString &path, QString *error) const
{
    return writeLevelFile(path, m_lines, error);
}

} // namespace toolkit
