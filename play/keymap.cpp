/*
 * Keeps both players' keys in one flat array and looks them up in either direction: key() from
 * action to key code, find() from key code to action. assign() relies on find() to keep a key from
 * serving two actions, and changes the array only after every check has passed. The functions at
 * the end give actions and keys their names for display and storage.
 */
#include "keymap.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <algorithm>

namespace {

// Player 2's Left is (2 - 1) * 5 + 2 = 7, the place of A in classic(). Callers check first that
// the player is 1 or 2, since any other number would point outside the array.
int indexOf(int player, KeyMap::Action action)
{
    return (player - 1) * KeyMap::kActions + int(action);
}

} // namespace

KeyMap KeyMap::classic()
{
    KeyMap map;
    // The order must follow indexOf(): Up, Down, Left, Right, Stop for player 1, then the same for
    // player 2.
    map.m_keys = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete,
                  Qt::Key_W,  Qt::Key_S,    Qt::Key_A,    Qt::Key_D,     Qt::Key_Q};
    return map;
}

KeyMap KeyMap::unassigned()
{
    return KeyMap();
}

bool KeyMap::complete() const
{
    // A 0 marks an action that has no key yet.
    return std::find(m_keys.begin(), m_keys.end(), 0) == m_keys.end();
}

int KeyMap::key(int player, Action action) const
{
    if (player != 1 && player != 2)
        return 0;
    return m_keys[size_t(indexOf(player, action))];
}

std::optional<KeyMap::Binding> KeyMap::find(int key) const
{
    // Looking for 0 in an incomplete map finds the first action without a key, so assign() turns 0
    // away before it asks.
    for (int player : {1, 2})
        for (Action action : kAllActions)
            if (this->key(player, action) == key)
                return Binding{player, action};
    return std::nullopt;
}



bool KeyMap::reservedForGame(int key)
{
    return key == Qt::Key_P || key == Qt::Key_M || key == Qt::Key_F1;
}

namespace {

// The context of the key map's texts in the translations.
struct KeyTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyTexts)
};

} // namespace

std::optional<QString> KeyMap::assign(int player, Action action, int key)
{
    if (player != 1 && player != 2)
        return KeyTexts::tr("Es gibt nur Spieler 1 und Spieler 2.");
    const QString name = keyName(key);
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Escape)
        return KeyTexts::tr("Diese Taste kann keine Spielertaste sein.");
    if (reservedForGame(key))
        return KeyTexts::tr("Die Taste „%1“ braucht das Spiel selbst (P Pause, M Ton, F1 Hilfe).").arg(name);
    const std::optional<Binding> owner = find(key);
    // Giving an action the key it already has is accepted and changes nothing.
    if (owner && !(owner->player == player && owner->action == action))
        return KeyTexts::tr("Die Taste „%1“ ist schon vergeben: Spieler %2, %3.")
            .arg(name)
            .arg(owner->player)
            .arg(actionName(owner->action));
    m_keys[size_t(indexOf(player, action))] = key;
    return std::nullopt;
}

namespace {

// Each action's name as the dialog and the help show it, and as the
// settings file keeps it.
struct ActionNames {
    const char *shown;
    const char *stored;
};
// Indexed by the Action's number, so the rows must keep the enum's order. The shown names are only
// marked for translation here and translated in actionName(); the stored ones stay the same in
// every language.
constexpr ActionNames kActionNames[KeyMap::kActions] = {
    {QT_TRANSLATE_NOOP("KeyTexts", "hoch"), "Hoch"},
    {QT_TRANSLATE_NOOP("KeyTexts", "runter"), "Runter"},
    {QT_TRANSLATE_NOOP("KeyTexts", "links"), "Links"},
    {QT_TRANSLATE_NOOP("KeyTexts", "rechts"), "Rechts"},
    {QT_TRANSLATE_NOOP("KeyTexts", "anhalten"), "Halt"},
};

} // namespace

QString actionName(KeyMap::Action action)
{
    return KeyTexts::tr(kActionNames[size_t(action)].shown);
}

QString actionStoredName(KeyMap::Action action)
{
    return QString::fromUtf8(kActionNames[size_t(action)].stored);
}

QString keyName(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return KeyTexts::tr("Pfeil hoch");
    case Qt::Key_Down:
        return KeyTexts::tr("Pfeil runter");
    case Qt::Key_Left:
        return KeyTexts::tr("Pfeil links");
    case Qt::Key_Right:
        return KeyTexts::tr("Pfeil rechts");
    case Qt::Key_Delete:
        return KeyTexts::tr("Entf");
    case Qt::Key_Space:
        return KeyTexts::tr("Leertaste");
    default:
        // Keys without a name of their own above get the one Qt uses on this platform.
        return QKeySequence(key).toString(QKeySequence::NativeText);
    }
}
