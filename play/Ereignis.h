#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class TFigur;
class TMoveFigur;

// The messages a component reports when one of its steps fails.
namespace failure {
inline const QString kComponentNotFound = QStringLiteral("Komponente kann nicht gefunden werden");
inline const QString kBackgroundBuild = QStringLiteral("Fehler beim Hintergrund erstellen");
inline const QString kDirectMove = QStringLiteral("Fehler beim direkt bewegen");
inline const QString kAutosetzen = QStringLiteral("Fehler beim autosetzten");
inline const QString kIndirectMove = QStringLiteral("Fehler beim indirekten bewegen");
} // namespace failure

using TKollEi = std::function<void(TFigur *SenderFigur, TFigur *KollmitFigur)>;
using TFigEvent = std::function<void(TFigur *Figur, qint32 index)>;
using TFehler = std::function<void(const QString &fehlermeldung, const QString &Komponente)>;
using NotifyHandler = std::function<void(TMoveFigur *Sender)>;

// The event hub: the window binds its handlers here, the components raise
// their events through it. An empty slot means the event is skipped.
class TEreignis : public QObject
{
    Q_OBJECT
public:
    explicit TEreignis(QObject *parent = nullptr);

    TKollEi OnFigurenKollision;
    TFehler OnFehler;
    NotifyHandler OnAlle_Punkte_gesammelt;
    TFigEvent OnPunkt_gesammelt;
    TFigEvent OnLetzter_Punkt_gesammelt;
};

// Calls a handler slot through a copy: a handler may rebind or clear its own
// slot while it runs. An empty slot is skipped.
template <typename Slot, typename... Args>
void callHandler(const Slot &slot, Args &&...args)
{
    if (!slot)
        return;
    Slot handler = slot;
    handler(std::forward<Args>(args)...);
}

// Reports a failed step of `component` to its hub, when it has one with a handler.
void reportError(TEreignis *hub, const QString &message, const QObject &component);
