/*
 * Raises a component's error on the hub's OnFehler; without a hub nothing happens.
 */
#include "Ereignis.h"

TEreignis::TEreignis(QObject *parent)
    : QObject(parent)
{
}

void meldeFehler(TEreignis *hub, const QString &fehlermeldung, const QObject &component)
{
    if (hub)
        ausloesen(hub->OnFehler, fehlermeldung, component.objectName());
}
