#include "Ereignis.h"

#include <QCoreApplication>

namespace {

// The failure messages as the translations know them; the constants in the
// header stay German, the words the handlers are given are translated.
[[maybe_unused]] const char *const kFailureTexts[] = {
    QT_TRANSLATE_NOOP("failure", "Komponente kann nicht gefunden werden"),
    QT_TRANSLATE_NOOP("failure", "Fehler beim Hintergrund erstellen"),
    QT_TRANSLATE_NOOP("failure", "Fehler beim direkt bewegen"),
    QT_TRANSLATE_NOOP("failure", "Fehler beim autosetzten"),
    QT_TRANSLATE_NOOP("failure", "Fehler beim indirekten bewegen"),
};

} // namespace

TEreignis::TEreignis(QObject *parent)
    : QObject(parent)
{
}

void reportError(TEreignis *hub, const QString &message, const QObject &component)
{
    if (hub)
        callHandler(hub->OnFehler, QCoreApplication::translate("failure", message.toUtf8().constData()),
            component.objectName());
}
