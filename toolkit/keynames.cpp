/*
 * Translates between key codes and their portable names through QKeySequence.
 */
#include "keynames.h"

#include <QKeySequence>

namespace toolkit {

QString portableKeyName(int key)
{
    return QKeySequence(QKeyCombination(Qt::Key(key))).toString(QKeySequence::PortableText);
}

std::optional<int> keyFromPortableName(const QString &name)
{
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // Refuses an empty name, a sequence such as "A, B" and a combination such as "Ctrl+W".
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return std::nullopt;
    return sequence[0].key();
}

} // namespace toolkit
