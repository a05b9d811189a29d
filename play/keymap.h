#pragma once

#include <QString>

#include <array>
#include <optional>

// Which key moves which mouse. Each of the two players has five keys; P, M
// and F1 belong to the whole game and are never a player's.
class KeyMap
{
public:
    enum class Action { Up, Down, Left, Right, Stop };
    static constexpr int kActions = 5;
    static constexpr std::array<Action, kActions> kAllActions = {Action::Up, Action::Down, Action::Left,
                                                                  Action::Right, Action::Stop};

    // A player's action: what the keyboard, the demo player and a recording
    // each hand to the game, whatever key stood for it.
    struct Binding {
        int player; // 1 or 2
        Action action;
        bool operator==(const Binding &) const = default;
    };

    // The keys the game starts with: arrows and Delete for player 1, W A S D
    // and Q for player 2.
    static KeyMap classic();
    // A map with no keys yet, to lay a whole set of keys on one by one: then
    // only the keys of the set stand in each other's way, never the classic
    // ones (keys swapped between the players are taken).
    static KeyMap unassigned();
    // Whether every action of both players has a key.
    bool complete() const;

    // Qt key code of a player's action; 0 for a player other than 1 or 2.
    int key(int player, Action action) const;
    // Whose key this is and what it does, or nothing.
    std::optional<Binding> find(int key) const;

    // Gives the action a new key. A key already used by the other player, by
    // another action of the same player, or by the game itself is refused:
    // the result is then a German sentence saying why, and nothing changes.
    std::optional<QString> assign(int player, Action action, int key);

    // The keys the game itself uses: pause, sound and help.
    static bool reservedForGame(int key);

    bool operator==(const KeyMap &) const = default;

private:
    KeyMap() = default;

    // Player 1's actions, then player 2's, in the order of kAllActions.
    std::array<int, 2 * kActions> m_keys{};
};

// The German name of an action, as the dialog and the help show it.
QString actionName(KeyMap::Action action);
// Its name in the settings file ("Hoch", "Halt").
QString actionStoredName(KeyMap::Action action);
// The name printed on a key, in German where the keyboard says it so.
QString keyName(int key);
