/*
 * Covers how events reach the handler slots of a TEreignis hub: reportError joins a failure text
 * with the component's object name, and callHandler invokes whatever a slot holds. An empty slot
 * is skipped by both, and reportError also accepts a null hub.
 */
#include "Ereignis.h"
#include "figurendat.h"

#include <gtest/gtest.h>

TEST(TEreignis, ErrorReportsCarryMessageAndComponentName)
{
    TEreignis hub;
    QObject component;
    component.setObjectName(QStringLiteral("Move1"));
    QStringList seen;
    hub.OnFehler = [&](const QString &message, const QString &name) { seen << message + "|" + name; };

    reportError(&hub, failure::kIndirectMove, component);
    reportError(nullptr, failure::kAutosetzen, component); // no hub: skipped
    hub.OnFehler = nullptr;
    reportError(&hub, failure::kAutosetzen, component);    // no handler: skipped

    // Only the first of the three reports had both a hub and a handler.
    EXPECT_EQ(seen, QStringList{"Fehler beim indirekten bewegen|Move1"});
}

TEST(TEreignis, TheFiveMessagesWordForWord)
{
    EXPECT_EQ(failure::kComponentNotFound, "Komponente kann nicht gefunden werden");
    EXPECT_EQ(failure::kBackgroundBuild, "Fehler beim Hintergrund erstellen");
    EXPECT_EQ(failure::kDirectMove, "Fehler beim direkt bewegen");
    EXPECT_EQ(failure::kAutosetzen, "Fehler beim autosetzten");
    EXPECT_EQ(failure::kIndirectMove, "Fehler beim indirekten bewegen");
}

TEST(TEreignis, AHandlerMayClearItsOwnSlotWhileItRuns)
{
    TEreignis hub;
    TFigur player;
    std::vector<int> indexes;
    hub.OnPunkt_gesammelt = [&](TFigur *figur, qint32 index) {
        // The captures are still used after this line, so callHandler has to keep the function
        // alive until it returns.
        hub.OnPunkt_gesammelt = nullptr; // destroys the bound function while it runs
        indexes.push_back(index);
        EXPECT_EQ(figur, &player);
    };
    callHandler(hub.OnPunkt_gesammelt, &player, 7);
    // The slot is empty by now, so 8 is never recorded.
    callHandler(hub.OnPunkt_gesammelt, &player, 8);
    EXPECT_EQ(indexes, std::vector<int>{7});
}
