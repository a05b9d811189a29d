/*
 * Passes a failure with the component's objectName to OnFehler, unless the hub is null.
 */
#include "Ereignis.h"

TEreignis::TEreignis(QObject *parent)
    : QObject(parent)
{
}

void reportError(TEreignis *hub, const QString &message, const QObject &component)
{
    if (hub)
        callHandler(hub->OnFehler, message, component.objectName());
}
