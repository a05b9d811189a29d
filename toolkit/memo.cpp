#include "memo.h"

namespace toolkit {

Memo::Memo(QObject *parent)
    : QObject(parent)
{
}

void Memo::setLines(const Lines &lines)
{
    m_lines = lines;
    emit changed();
}

void Memo::setLine(int i, const QByteArray &line)
{
    if (i < 0 || i >= m_lines.count() || m_lines.at(i) == line)
        return;
    m_lines.set(i, line);
    emit changed();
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
