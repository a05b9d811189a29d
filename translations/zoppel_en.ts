<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CellNames</name>
    <message>
        <source>Boden</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Wand hellblau</source>
        <translation>Wall, light blue</translation>
    </message>
    <message>
        <source>Wand hellblau, Ecke oben rechts</source>
        <translation>Wall, light blue, top right corner</translation>
    </message>
    <message>
        <source>Wand hellblau, Ecke unten rechts</source>
        <translation>Wall, light blue, bottom right corner</translation>
    </message>
    <message>
        <source>Wand hellblau, Ecke unten links</source>
        <translation>Wall, light blue, bottom left corner</translation>
    </message>
    <message>
        <source>Wand hellblau, Ecke oben links</source>
        <translation>Wall, light blue, top left corner</translation>
    </message>
    <message>
        <source>Weg</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>leer, ohne Bild</source>
        <translation>empty, no picture</translation>
    </message>
    <message>
        <source>Käse</source>
        <translation>Cheese</translation>
    </message>
    <message>
        <source>Maus schwarz</source>
        <translation>Black mouse</translation>
    </message>
    <message>
        <source>Maus grau</source>
        <translation>Grey mouse</translation>
    </message>
    <message>
        <source>Katze U</source>
        <translation>Cat U</translation>
    </message>
    <message>
        <source>Katze V</source>
        <translation>Cat V</translation>
    </message>
    <message>
        <source>Hebel blau</source>
        <translation>Blue lever</translation>
    </message>
    <message>
        <source>Tür blau, zu</source>
        <translation>Blue door, closed</translation>
    </message>
    <message>
        <source>Tür blau, offen</source>
        <translation>Blue door, open</translation>
    </message>
    <message>
        <source>Hebel gelb</source>
        <translation>Yellow lever</translation>
    </message>
    <message>
        <source>Tür gelb, zu</source>
        <translation>Yellow door, closed</translation>
    </message>
    <message>
        <source>Tür gelb, offen</source>
        <translation>Yellow door, open</translation>
    </message>
    <message>
        <source>Schlange</source>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Geist</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Buchstabe ohne Figur, wie Boden</source>
        <translation>letter without a figure, same as floor</translation>
    </message>
    <message>
        <source>Kleinbuchstabe, wie Boden</source>
        <translation>lower-case letter, same as floor</translation>
    </message>
    <message>
        <source>gehört nicht zu einem Level</source>
        <translation>does not belong in a level</translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>CheckProgress</name>
    <message>
        <source>Prüfung abbrechen</source>
        <translation>Stop the check</translation>
    </message>
    <message>
        <source>Fortschritt der Prüfung</source>
        <translation>Progress of the check</translation>
    </message>
    <message>
        <source>%1 von %2 Spielzeit</source>
        <translation>%1 of %2 play time</translation>
    </message>
    <message>
        <source>Prüfe den Level … %1</source>
        <translation>Checking the level … %1</translation>
    </message>
    <message>
        <source>Prüfe Level %1 von %2 … %3</source>
        <translation>Checking level %1 of %2 … %3</translation>
    </message>
</context>
<context>
    <name>CheckReportTexts</name>
    <message>
        <source>Der Level ist in Ordnung.</source>
        <translation>The level is fine.</translation>
    </message>
    <message>
        <source>Der Level hat diese Probleme:

</source>
        <translation>The level has these problems:

</translation>
    </message>
    <message>
        <source>

Hinweise:

</source>
        <translation>

Hints:

</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>Die Tür %1 in %2 steht frei: keine Wand hält sie, man geht um sie herum.</source>
        <translation>The door %1 in %2 stands free: no wall holds it, figures walk round it.</translation>
    </message>
    <message>
        <source>Der Hebel %1 hat keine Tür %2 oder %3: er schaltet nichts.</source>
        <translation>The lever %1 has no door %2 or %3: it switches nothing.</translation>
    </message>
    <message>
        <source>Der Verfolger %1 in %2 startet neben der Maus %3: er fängt sie sofort.</source>
        <translation>The chaser %1 in %2 starts beside the mouse %3: it catches it at once.</translation>
    </message>
    <message>
        <source>… und %1 weitere dieser Art.</source>
        <translation>… and %1 more of this kind.</translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Start „%1“ für Spieler 1.</source>
        <translation>There is no start “%1” for player 1.</translation>
    </message>
    <message>
        <source>Der Buchstabe „%1“ steht %2-mal im Level; die Figur steht nur auf dem letzten.</source>
        <translation>The letter “%1” stands %2 times in the level; the figure stands on the last one only.</translation>
    </message>
    <message>
        <source>Zeile %1 ist %2 Zeichen lang, die erste Zeile %3.</source>
        <translation>Line %1 is %2 characters long, the first line %3.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3 gehört nicht zu einem Level.</source>
        <translation>Line %1, column %2: %3 does not belong in a level.</translation>
    </message>
    <message>
        <source>Die Tür „%1“ hat keinen Hebel „%2“.</source>
        <translation>The door “%1” has no lever “%2”.</translation>
    </message>
    <message>
        <source>Es gibt keinen Käse „_“: der Level kann nie gewonnen werden.</source>
        <translation>There is no cheese “_”: the level can never be won.</translation>
    </message>
    <message>
        <source>Der Level hat %1 Käse, das Spiel zählt nur die ersten %2 (Spalte für Spalte von links): %3 Käse zählen nicht, der erste davon in Zeile %4, Spalte %5.</source>
        <translation>The level has %1 cheese, the game counts only the first %2 (column by column from the left): %3 cheese do not count, the first of them in line %4, column %5.</translation>
    </message>
    <message>
        <source>Spieler 1 kann den Käse in Zeile %1, Spalte %2 nicht erreichen.</source>
        <translation>Player 1 cannot reach the cheese in line %1, column %2.</translation>
    </message>
    <message>
        <source>Lücke im Rand bei Spalte %1, Zeile %2: wer hier hinausläuft, beendet das Spiel.</source>
        <translation>Gap in the border at column %1, line %2: whoever runs out here ends the game.</translation>
    </message>
</context>
<context>
    <name>CollectionCheck</name>
    <message>
        <source>in Ordnung</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>nicht spielbar</source>
        <translation>not playable</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Demo-Spieler</source>
        <translation>Demo player</translation>
    </message>
</context>
<context>
    <name>CollectionCheckDialog</name>
    <message>
        <source>Sammlung prüfen: %1 – UKO</source>
        <translation>Check collection: %1 – UKO</translation>
    </message>
</context>
<context>
    <name>CollectionChooser</name>
    <message>
        <source>Levelsammlung spielen – Valdorien</source>
        <translation>Play a level collection – Valdorien</translation>
    </message>
    <message>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Andere Sammlung …</source>
        <translation>Other collection …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Levelsammlung wählen</source>
        <translation>Choose a level collection</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Level)</source>
        <translation>
            <numerusform>%1 (%n level)</numerusform>
            <numerusform>%1 (%n levels)</numerusform>
        </translation>
    </message>
    <message>
        <source>Keine Levelsammlung gefunden. Mit „Andere Sammlung …“ wählst du einen Ordner mit Leveln.</source>
        <translation>No level collection found. With “Other collection …” you choose a folder of levels.</translation>
    </message>
    <message numerus="yes">
        <source>%n Level, %1</source>
        <translation>
            <numerusform>%n level, %1</numerusform>
            <numerusform>%n levels, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>zwei Spieler</source>
        <translation>two players</translation>
    </message>
    <message>
        <source>ein Spieler</source>
        <translation>one player</translation>
    </message>
    <message>
        <source>Bestenliste: %1 Punkte</source>
        <translation>High score: %1 points</translation>
    </message>
    <message>
        <source>Noch kein Eintrag in der Bestenliste</source>
        <translation>No high score yet</translation>
    </message>
    <message>
        <source> (nicht lesbar)</source>
        <translation> (unreadable)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Sammlung</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Aktuellen Level hinzufügen</source>
        <translation>Add current level</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message numerus="yes">
        <source>%n Level</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message>
        <source> (fehlt)</source>
        <translation> (missing)</translation>
    </message>
</context>
<context>
    <name>CollectionTexts</name>
    <message numerus="yes">
        <source>%1 und %n weitere</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Level verweisen auf Dateien außerhalb des Ordners der Sammlung und werden übergangen: %1.</source>
        <translation>These levels link to files outside the collection&apos;s folder and are passed over: %1.</translation>
    </message>
    <message>
        <source>Die Reihenfolge nennt Dateien, die es im Ordner nicht gibt; sie werden übergangen: %1.</source>
        <translation>The order names files that are not in the folder; they are passed over: %1.</translation>
    </message>
    <message>
        <source>Sie verweist auf eine Datei außerhalb des Ordners der Sammlung.</source>
        <translation>It links to a file outside the collection&apos;s folder.</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht ein Ordner.</source>
        <translation>A folder has this name.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Sie ist größer als 64 KB; so groß ist keine Sammlungsdatei.</source>
        <translation>It is larger than 64 KB; no collection file is that large.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen.</source>
        <translation>It cannot be read.</translation>
    </message>
    <message>
        <source>„%1“ ist unbrauchbar: %2 Die Level gelten nach Dateinamen.</source>
        <translation>“%1” cannot be used: %2 The levels are taken in file-name order.</translation>
    </message>
    <message>
        <source>Die Namen dieser Level-Dateien sind kein UTF-8; sie lassen sich nicht öffnen und werden übergangen, bis sie umbenannt sind: %1.</source>
        <translation>The names of these level files are not UTF-8; they cannot be opened and are passed over until they are renamed: %1.</translation>
    </message>
    <message>
        <source>In „%1“ stehen Ordner, deren Namen kein UTF-8 sind; sie lassen sich nicht öffnen und fehlen in der Liste, bis sie umbenannt sind: %2.</source>
        <translation>“%1” holds folders whose names are not UTF-8; they cannot be opened and are missing from the list until they are renamed: %2.</translation>
    </message>
    <message>
        <source>Sie wird nicht überschrieben.</source>
        <translation>It is not written over.</translation>
    </message>
    <message>
        <source>„%1“ war unbrauchbar und ist als „%2“ beiseitegelegt. %3 Eine neue ist geschrieben; Name, Beschreibung und Kommentare stehen noch in der alten.</source>
        <translation>“%1” could not be used and was set aside as “%2”. %3 A new one was written; the name, description and comments are still in the old one.</translation>
    </message>
    <message>
        <source>„Spieler=%1“ ist weder 1 noch 2; es gilt 1.</source>
        <translation>“Spieler=%1” is neither 1 nor 2; 1 is used.</translation>
    </message>
    <message>
        <source>„%1“ in der Reihenfolge ist kein Dateiname in diesem Ordner.</source>
        <translation>“%1” in the order is no file name in this folder.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht gelesen werden.</source>
        <translation>The folder “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ steht keine Levelsammlung: kein Level und keine „%2“.</source>
        <translation>The folder “%1” holds no level collection: no level and no “%2”.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden. %2</source>
        <translation>“%1” could not be saved. %2</translation>
    </message>
</context>
<context>
    <name>CoverPage</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DocumentTexts</name>
    <message>
        <source>Der Text</source>
        <translation>The text</translation>
    </message>
    <message>
        <source>Der Level wurde geändert. Änderungen speichern?</source>
        <translation>The level has been changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>DrawingTool</name>
    <message>
        <source>%1 (%2, Umschalt fügt hinzu, Strg nimmt weg)</source>
        <translation>%1 (%2, Shift adds, Ctrl takes away)</translation>
    </message>
    <message>
        <source>%1 (%2, auch Alt und Klick)</source>
        <translation>%1 (%2, also Alt and a click)</translation>
    </message>
    <message>
        <source>Stift</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Picker</translation>
    </message>
    <message>
        <source>%1 (%2, mit Umschalt gefüllt)</source>
        <translation>%1 (%2, filled with Shift)</translation>
    </message>
</context>
<context>
    <name>EditorProgram</name>
    <message>
        <source>Aufruf: uko [Optionen]

UKO, der Level-Editor für Zoppel: Level mit der Maus malen, laden und
als .lei-Datei speichern.

Optionen:
%1
Maus auf dem Level:
  links           malt mit dem gewählten Werkzeug
  rechts          malt Boden
  Mitte           malt Mauer
  Rad             rollt das Level, mit Umschalt seitwärts
  Strg+Rad        vergrößert oder verkleinert um den Mauszeiger

Ansicht:
  Strg++, Strg+-  vergrößert, verkleinert (0,5- bis 4-fach)
  Strg+0          Originalgröße
  F11             Vollbild ein und aus

Werkzeuge:
  B               Stift
  R               Rechteck (mit Umschalt gefüllt)
  L               Linie
  F               Füllen
  Esc             bricht Rechteck oder Linie ab
</source>
        <translation>Usage: uko [options]

UKO, the level editor for Zoppel: paint levels with the mouse, load them and
save them as .lei files.

Options:
%1
Mouse on the level:
  left            paints with the chosen tool
  right           paints floor
  middle          paints wall
  wheel           scrolls the level, with Shift sideways
  Ctrl+wheel      zooms in or out around the mouse pointer

View:
  Ctrl++, Ctrl+-  zooms in, zooms out (0.5 to 4 times)
  Ctrl+0          original size
  F11             full screen on and off

Tools:
  B               pen
  R               rectangle (filled with Shift)
  L               line
  F               fill
  Esc             cancels a rectangle or a line
</translation>
    </message>
</context>
<context>
    <name>FileLockTexts</name>
    <message>
        <source>Die Datei „%1“ ist gerade von einem anderen Programm belegt; sie wurde nicht geändert.</source>
        <translation>The file “%1” is in use by another program right now; it was not changed.</translation>
    </message>
    <message>
        <source>Das Schreiben dort ist nicht erlaubt.</source>
        <translation>Writing there is not allowed.</translation>
    </message>
    <message>
        <source>Das System nennt keinen Grund.</source>
        <translation>The system gives no reason.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht geändert: die Sperrdatei „%2“ lässt sich nicht anlegen. %3</source>
        <translation>The file “%1” was not changed: its lock file “%2” cannot be made. %3</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>The folder “%1” cannot be created.</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>„/ns“ gilt nur als erstes Argument.</source>
        <translation>“/ns” counts only as the first argument.</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Wiedergabe zu Ende: Der Lauf wurde bei Tick %1 abgebrochen.</source>
        <translation>Replay over: the run was aborted at tick %1.</translation>
    </message>
    <message>
        <source>Wiedergabe zu Ende: Das Spiel wurde bei Tick %1 beendet.</source>
        <translation>Replay over: the game was quit at tick %1.</translation>
    </message>
    <message>
        <source>Wiedergabe zu Ende: Die Aufnahme endet bei Tick %1, die Wiedergabe ist anders verlaufen.</source>
        <translation>Replay over: the recording ends at tick %1, the replay went differently.</translation>
    </message>
    <message>
        <source>Willkommen in Amerika, damit ist das Spiel zu ende.</source>
        <translation>Welcome to America, and that is the end of the game.</translation>
    </message>
    <message>
        <source>Willst du wirklich das Spiel abbrechen?</source>
        <translation>Do you really want to abort the game?</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>--record und --replay gehen nicht zusammen.</source>
        <translation>--record and --replay do not go together.</translation>
    </message>
    <message>
        <source>Nach %1 fehlt der Name der Datei.</source>
        <translation>The file name is missing after %1.</translation>
    </message>
    <message>
        <source>Aufruf: zoppel [Optionen]

Zoppel, das Labyrinthspiel „Valdorien“ für einen oder zwei Spieler.

Optionen:
  /ns             als erstes Argument: ohne die Knöpfe „Eigenen Level machen“
                  und „Eigenen Level laden“
  %1 DATEI
                  spielt die Level-Datei DATEI sofort; ist ihr letzter Punkt
                  gesammelt, endet das Programm, ebenso mit „Spiel abbrechen“
                  oder Esc
  %1 ORDNER [N]
                  spielt die Levelsammlung im ORDNER, ab ihrem Level N
  --record DATEI  zeichnet den nächsten Lauf in DATEI auf
  --replay DATEI  spielt den Lauf aus DATEI ab, bis zum Tick, an dem er endete;
                  Esc: zurück ins Menü, P: Pause
%2
Tasten:
  Spieler 1       Pfeiltasten, Entf hält an
  Spieler 2       W A S D, Q hält an
  P               Pause, noch einmal P: weiter
  M               Ton aus und wieder an
  F1              Steuerung und Regeln
  F11, Alt+Eingabe  Vollbild und zurück
  Die Tasten der Spieler lassen sich unter „Einstellungen“ ändern.
</source>
        <translation>Usage: zoppel [options]

Zoppel, the maze game “Valdorien” for one or two players.

Options:
  /ns             as the first argument: without the buttons “Make your own level”
                  and “Load your own level”
  %1 FILE
                  plays the level file FILE at once; when its last cheese is
                  eaten the program ends, and so it does with “Abort game”
                  or Esc
  %1 FOLDER [N]
                  plays the level collection in FOLDER, from its level N on
  --record FILE   records the next run in FILE
  --replay FILE   plays the run from FILE back, up to the tick where it ended;
                  Esc: back to the menu, P: pause
%2
Keys:
  Player 1        arrow keys, Del stops
  Player 2        W A S D, Q stops
  P               pause, P again: go on
  M               sound off and on again
  F1              controls and rules
  F11, Alt+Return  full screen and back
  The players&apos; keys can be changed under “Settings”.
</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>„%1“ ist weder „%2“ noch „%3“ noch „%4“; es gilt „%5“.</source>
        <translation>“%1” is neither “%2” nor “%3” nor “%4”; “%5” is used.</translation>
    </message>
    <message>
        <source>„%1“ ist zu lang (%2 Zeichen).</source>
        <translation>“%1” is too long (%2 characters).</translation>
    </message>
    <message>
        <source> Es gilt %1.</source>
        <translation> %1 is used.</translation>
    </message>
    <message>
        <source>„%1“ ist weder true noch false; es gilt %2.</source>
        <translation>“%1” is neither true nor false; %2 is used.</translation>
    </message>
    <message>
        <source>„%1 = %2“: %3 Es gelten die ursprünglichen Tasten.</source>
        <translation>“%1 = %2”: %3 The original keys are used.</translation>
    </message>
    <message>
        <source> Es gelten die ursprünglichen Tasten.</source>
        <translation> The original keys are used.</translation>
    </message>
    <message>
        <source>Das ist keine einzelne Taste.</source>
        <translation>That is not a single key.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Gamepad-Nummer (1 bis %2) noch „%3“; es gilt %4.</source>
        <translation>“%1” is neither a gamepad number (1 to %2) nor “%3”; %4 is used.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung braucht die Einstellung „%1“, die dieses Spiel nicht kennt.</source>
        <translation>The recording needs the setting “%1”, which this game does not know.</translation>
    </message>
    <message>
        <source>In der Aufzeichnung ist „%1=%2“ weder true noch false.</source>
        <translation>In the recording, “%1=%2” is neither true nor false.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl von 0 bis %2 noch „%3“; es gilt %4.</source>
        <translation>“%1” is neither a number from 0 to %2 nor “%3”; %4 is used.</translation>
    </message>
    <message>
        <source>In der Aufzeichnung ist „%1=%2“ kein brauchbarer Wert.</source>
        <translation>In the recording, “%1=%2” is not a usable value.</translation>
    </message>
</context>
<context>
    <name>HeadlessTexts</name>
    <message>
        <source>Der Level wurde in 1 Sekunde Spielzeit durchgespielt.</source>
        <translation>The level was played through in 1 second of play.</translation>
    </message>
    <message>
        <source>Der Level wurde in %1 Sekunden Spielzeit durchgespielt.</source>
        <translation>The level was played through in %1 seconds of play.</translation>
    </message>
    <message>
        <source>Der Demo-Spieler ist durch eine Lücke im Rand hinausgelaufen.</source>
        <translation>The demo player ran out through a gap in the border.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source> und %1 weitere</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>%1 Minuten</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Der Demo-Spieler hat den Level in %1 Spielzeit nicht durchgespielt. Übrig blieb der Käse in: %2.</source>
        <translation>The demo player did not play the level through in %1 of play. Cheese was left in: %2.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Spieler %1 (%2): %3</source>
        <translation>Player %1 (%2): %3</translation>
    </message>
    <message>
        <source>schwarze Maus</source>
        <translation>black mouse</translation>
    </message>
    <message>
        <source>graue Maus</source>
        <translation>grey mouse</translation>
    </message>
    <message>
        <source>P: Pause, noch einmal P: weiter. M: Ton aus und an. F1: diese Hilfe. F11: Vollbild und zurück.</source>
        <translation>P: pause, P again: go on. M: sound off and on. F1: this help. F11: full screen and back.</translation>
    </message>
    <message>
        <source>Eine Maus läuft in ihre Richtung, bis eine Wand sie aufhält oder eine andere Taste sie lenkt. Jeder Käse bringt 10 Punkte; ist der letzte gesammelt, ist der Level geschafft.</source>
        <translation>A mouse keeps running in its direction until a wall stops it or another key turns it. Each piece of cheese is worth 10 points; once the last one is eaten, the level is done.</translation>
    </message>
    <message>
        <source>Fängt dich eine Katze, kostet das 100 Punkte, die Schlange 200, das Gespenst 260; läufst du selbst in das Gespenst, sind es 100. Die gefangene Maus und ihr Jäger kehren an ihren Start zurück.</source>
        <translation>Being caught by a cat costs 100 points, by the snake 200, by the ghost 260; running into the ghost yourself costs 100. The caught mouse and its hunter go back to where they started.</translation>
    </message>
    <message>
        <source>Ein Hebel öffnet und schließt die Türen seiner Farbe, höchstens einmal in der Sekunde. Durch geschlossene Türen kommt nur das Gespenst.</source>
        <translation>A lever opens and closes the doors of its colour, at most once a second. Only the ghost passes through closed doors.</translation>
    </message>
    <message>
        <source>Hat die Außenwand eine Lücke, kann die schwarze Maus dort hinaus: Das beendet das Spiel.</source>
        <translation>Where the outer wall has a gap, the black mouse can run out through it: that ends the game.</translation>
    </message>
    <message>
        <source>. Steuerkreuz oder linker Stick: laufen, A: anhalten, Start: Pause, Zurück: Spiel abbrechen.</source>
        <translation>. D-pad or left stick: run, A: stop, Start: pause, Back: quit the game.</translation>
    </message>
    <message>
        <source>Steuerung und Regeln</source>
        <translation>Controls and rules</translation>
    </message>
    <message>
        <source>Jeder Fang kostet die gefangene Maus auch ein Leben; alle 1.000 Punkte bringen ein neues, bis zu neun. Eine Maus ohne Leben verlässt das Feld; ist keine mehr übrig, ist das Spiel vorbei.</source>
        <translation>Every catch also costs the caught mouse a life; every 1,000 points bring a new one, up to nine. A mouse without lives leaves the field; when none is left, the game is over.</translation>
    </message>
</context>
<context>
    <name>HighScoreFileTexts</name>
    <message>
        <source>Sie ist keine Datei.</source>
        <translation>It is not a file.</translation>
    </message>
    <message>
        <source>Sie ist viel zu groß.</source>
        <translation>It is far too large.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht lesen.</source>
        <translation>It could not be read.</translation>
    </message>
    <message>
        <source>Die Bestenliste „%1“ ist beschädigt. %2</source>
        <translation>The high-score table “%1” is damaged. %2</translation>
    </message>
    <message>
        <source>
Sie wurde als „%1“ beiseitegelegt; eine neue Bestenliste ist begonnen.</source>
        <translation>
It was set aside as “%1”; a new high-score table has been started.</translation>
    </message>
    <message>
        <source>
Sie ließ sich nicht beiseitelegen; die neue Bestenliste wird in dieser Sitzung nicht gespeichert, damit die alte erhalten bleibt.</source>
        <translation>
It could not be set aside; the new high-score table will not be saved in this session, so that the old one is kept.</translation>
    </message>
    <message>
        <source>Die Bestenliste konnte nicht in „%1“ gespeichert werden</source>
        <translation>The high-score table could not be saved in “%1”</translation>
    </message>
    <message>
        <source>: die beschädigte alte Liste liegt noch dort.</source>
        <translation>: the damaged old table is still there.</translation>
    </message>
    <message>
        <source>: der Ordner lässt sich nicht anlegen.</source>
        <translation>: the folder cannot be created.</translation>
    </message>
</context>
<context>
    <name>HighScoreKeeperTexts</name>
    <message>
        <source>schwarze</source>
        <translation>black</translation>
    </message>
    <message>
        <source>graue</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>%1 Punkte für die %2 Maus: ein Platz in der Bestenliste!
Dein Name:</source>
        <translation>%1 points for the %2 mouse: a place in the high scores!
Your name:</translation>
    </message>
    <message>
        <source>Namenlos</source>
        <translation>Nameless</translation>
    </message>
</context>
<context>
    <name>HighScorePageTexts</name>
    <message>
        <source>&lt;p&gt;Noch keine Einträge.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No entries yet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;Platz&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Name&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Punkte&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Level&lt;/th&gt;&lt;th&gt;Datum&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;Place&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Name&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Points&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Levels&lt;/th&gt;&lt;th&gt;Date&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Ein Spieler</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>Zwei Spieler</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>%1 ab Level %2</source>
        <translation>%1 from level %2</translation>
    </message>
</context>
<context>
    <name>HighScoreTexts</name>
    <message>
        <source>Sie ist keine lesbare Bestenliste.</source>
        <translation>It is not a readable high-score table.</translation>
    </message>
    <message>
        <source>Sie hat eine unbekannte Fassung.</source>
        <translation>It is of an unknown version.</translation>
    </message>
    <message>
        <source>Die Liste „%1“ fehlt oder ist zu lang.</source>
        <translation>The list “%1” is missing or too long.</translation>
    </message>
    <message>
        <source>Ein Eintrag der Liste „%1“ ist beschädigt.</source>
        <translation>An entry of the list “%1” is damaged.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Zeile %1 enthält Steuerzeichen; es ist wohl keine Textdatei.</source>
        <translation>Line %1 contains control characters; it is probably not a text file.</translation>
    </message>
    <message>
        <source>Zeile %1 ist keine vollständige Gruppe: „%2“.</source>
        <translation>Line %1 is not a complete group: “%2”.</translation>
    </message>
    <message>
        <source>Zeile %1 ist weder eine Gruppe noch eine Einstellung: „%2“.</source>
        <translation>Line %1 is neither a group nor a setting: “%2”.</translation>
    </message>
</context>
<context>
    <name>KeyTexts</name>
    <message>
        <source>Es gibt nur Spieler 1 und Spieler 2.</source>
        <translation>There are only player 1 and player 2.</translation>
    </message>
    <message>
        <source>Diese Taste kann keine Spielertaste sein.</source>
        <translation>This key cannot be a player&apos;s key.</translation>
    </message>
    <message>
        <source>Die Taste „%1“ braucht das Spiel selbst (P Pause, M Ton, F1 Hilfe).</source>
        <translation>The key “%1” is the game&apos;s own (P pause, M sound, F1 help).</translation>
    </message>
    <message>
        <source>Die Taste „%1“ ist schon vergeben: Spieler %2, %3.</source>
        <translation>The key “%1” is taken already: player %2, %3.</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>up</translation>
    </message>
    <message>
        <source>runter</source>
        <translation>down</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>anhalten</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Pfeil hoch</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>Pfeil runter</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>wie der Desktop</source>
        <translation>as the desktop</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start.</source>
        <translation>The language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>LevelBoundsTexts</name>
    <message>
        <source>es sind %1 Zeilen</source>
        <translation>it has %1 lines</translation>
    </message>
    <message>
        <source>Zeile %1 hat %2 Zeichen</source>
        <translation>line %1 has %2 characters</translation>
    </message>
    <message>
        <source>%1 ist zu groß für einen Level: erlaubt sind %2; %3.</source>
        <translation>%1 is too large for a level: %2 are allowed; %3.</translation>
    </message>
    <message>
        <source>höchstens %1 Zeilen zu je %2 Zeichen</source>
        <translation>at most %1 lines of %2 characters each</translation>
    </message>
</context>
<context>
    <name>LevelFiles</name>
    <message>
        <source>Level-Datein (*.lei);;Alle Dateien (*)</source>
        <translation>Level files (*.lei);;All files (*)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file “%1” exists already. Replace it?</translation>
    </message>
</context>
<context>
    <name>Lives</name>
    <message>
        <source>Spiel vorbei!
Punkte: %1</source>
        <translation>Game over!
Points: %1</translation>
    </message>
    <message>
        <source>Spiel vorbei!
Schwarze Maus: %1 Punkte
Graue Maus: %2 Punkte</source>
        <translation>Game over!
Black mouse: %1 points
Grey mouse: %2 points</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Ein Spieler</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>Zwei Spieler</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Mäuse tauschen</source>
        <translation>Swap the mice</translation>
    </message>
    <message>
        <source>Los geht es!</source>
        <translation>Let&apos;s go!</translation>
    </message>
    <message>
        <source>Eigenen Level machen</source>
        <translation>Make your own level</translation>
    </message>
    <message>
        <source>Eigenen Level laden</source>
        <translation>Load your own level</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bestenliste</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Levelsammlung spielen</source>
        <translation>Play a level collection</translation>
    </message>
</context>
<context>
    <name>Mirror</name>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Links–rechts</source>
        <translation>Left–right</translation>
    </message>
    <message>
        <source>Oben–unten</source>
        <translation>Top–bottom</translation>
    </message>
    <message>
        <source>Beides</source>
        <translation>Both</translation>
    </message>
</context>
<context>
    <name>NoSoundNote</name>
    <message>
        <source>Es kann kein Ton abgespielt werden: kein Tonausgabegerät gefunden.</source>
        <translation>No sound can be played: no sound output device was found.</translation>
    </message>
</context>
<context>
    <name>OpenCollectionTexts</name>
    <message>
        <source>„%1“ ist nicht mehr in der Sammlung; sie wurde inzwischen anderswo geändert.</source>
        <translation>“%1” is no longer in the collection; it was changed elsewhere in the meantime.</translation>
    </message>
    <message>
        <source>„%1“ verweist auf eine Datei außerhalb des Ordners der Sammlung und wird nicht aufgenommen.</source>
        <translation>“%1” links to a file outside the collection&apos;s folder and is not added.</translation>
    </message>
    <message>
        <source>„%1“ im Ordner der Sammlung ist kein Ordner, sondern ein Verweis oder eine Datei; „%2“ bleibt in der Sammlung, damit nichts ihren Ordner verlässt.</source>
        <translation>“%1” in the collection&apos;s folder is not a folder but a link or a file; “%2” stays in the collection, so that nothing leaves its folder.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>The folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>„%1“ ist schon in der Sammlung.</source>
        <translation>“%1” is in the collection already.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in den Papierkorb gelegt werden.</source>
        <translation>“%1” cannot be put into the bin.</translation>
    </message>
</context>
<context>
    <name>PadRouting</name>
    <message>
        <source>Gamepad %1 verbunden</source>
        <translation>Gamepad %1 connected</translation>
    </message>
    <message>
        <source>Gamepad %1 getrennt — Spiel pausiert</source>
        <translation>Gamepad %1 disconnected — game paused</translation>
    </message>
    <message>
        <source>Gamepad %1 getrennt</source>
        <translation>Gamepad %1 disconnected</translation>
    </message>
</context>
<context>
    <name>PartTexts</name>
    <message>
        <source>Der Text ist kein Levelteil: „%1“ in Zeile %2, Spalte %3 gehört nicht zu einem Level.</source>
        <translation>The text is no part of a level: “%1” in line %2, column %3 does not belong in a level.</translation>
    </message>
    <message>
        <source>Der Text ist kein Levelteil: er enthält kein Zeichen eines Levels.</source>
        <translation>The text is no part of a level: it holds no character of a level.</translation>
    </message>
    <message>
        <source>Der Levelteil</source>
        <translation>The part of the level</translation>
    </message>
</context>
<context>
    <name>PlayKind</name>
    <message>
        <source>Klassisch</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Spielart: %1</source>
        <translation>Kind of play: %1</translation>
    </message>
    <message>
        <source>ohne Leben</source>
        <translation>no lives</translation>
    </message>
    <message>
        <source>%1 Leben</source>
        <translation>%1 lives</translation>
    </message>
    <message>
        <source>Spielart: %1 (%2, %3)</source>
        <translation>Kind of play: %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>PlayTest</name>
    <message>
        <source>Im Level fehlt die schwarze Maus (S).</source>
        <translation>The level lacks the black mouse (S).</translation>
    </message>
    <message>
        <source>Im Level liegt kein Käse.</source>
        <translation>There is no cheese in the level.</translation>
    </message>
    <message>
        <source> So kann das Spiel nicht enden, nur mit „Spiel abbrechen“. Trotzdem testen?</source>
        <translation> So the game cannot end, other than with “Abort game”. Test it anyway?</translation>
    </message>
    <message>
        <source>Das Spiel „%1“ wurde nicht gefunden.</source>
        <translation>The game “%1” was not found.</translation>
    </message>
    <message>
        <source>Das Spiel „%1“ konnte nicht gestartet werden.</source>
        <translation>The game “%1” could not be started.</translation>
    </message>
    <message>
        <source>Für den Test kann keine Datei angelegt werden: %1</source>
        <translation>No file can be made for the test: %1</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Käse: %1</source>
        <translation>Cheese: %1</translation>
    </message>
</context>
<context>
    <name>Quote</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste „Zuletzt geöffnet“ genommen.</source>
        <translation>The file “%1” no longer exists. It is taken off the list “Recently opened”.</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>RecordingTexts</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>die Zeile ist länger als %1 Zeichen.</source>
        <translation>the line is longer than %1 characters.</translation>
    </message>
    <message>
        <source>diese Fassung der Aufzeichnung kann das Spiel nicht lesen.</source>
        <translation>the game cannot read this version of recording.</translation>
    </message>
    <message>
        <source>das ist keine Zoppel-Aufzeichnung.</source>
        <translation>this is not a Zoppel recording.</translation>
    </message>
    <message>
        <source>nach „Ende“ darf nichts mehr stehen.</source>
        <translation>nothing may follow “Ende”.</translation>
    </message>
    <message>
        <source>unverständliche Angabe %1.</source>
        <translation>unintelligible entry %1.</translation>
    </message>
    <message>
        <source>unbekannte Spielart %1.</source>
        <translation>unknown kind of game %1.</translation>
    </message>
    <message>
        <source>„Spieler“ muss 1 oder 2 sein.</source>
        <translation>“Spieler” must be 1 or 2.</translation>
    </message>
    <message>
        <source>„Getauscht“ muss „ja“ oder „nein“ sein.</source>
        <translation>“Getauscht” must be “ja” or “nein”.</translation>
    </message>
    <message>
        <source>eine Einstellung braucht die Form Name=Wert.</source>
        <translation>a setting needs the form name=value.</translation>
    </message>
    <message>
        <source>unbekannte Angabe %1.</source>
        <translation>unknown entry %1.</translation>
    </message>
    <message>
        <source>ein Level braucht „Vorrat“ oder „Text“, die Prüfsumme und den Namen.</source>
        <translation>a level needs “Vorrat” or “Text”, the checksum and the name.</translation>
    </message>
    <message>
        <source>die Prüfsumme %1 hat nicht 16 Hex-Ziffern.</source>
        <translation>the checksum %1 does not have 16 hex digits.</translation>
    </message>
    <message>
        <source>%1 ist kein Level des Spiels.</source>
        <translation>%1 is not one of the game&apos;s levels.</translation>
    </message>
    <message>
        <source>dem Level %1 fehlt sein Text.</source>
        <translation>the level %1 lacks its text.</translation>
    </message>
    <message>
        <source>der Text des Levels %1 ist zu groß: erlaubt sind %2; %3.</source>
        <translation>the text of the level %1 is too large: %2 are allowed; %3.</translation>
    </message>
    <message>
        <source>der Text des Levels %1 passt nicht zu seiner Prüfsumme.</source>
        <translation>the text of the level %1 does not match its checksum.</translation>
    </message>
    <message>
        <source>eine Taste braucht ihren Tick (ab 1) und ihren Namen.</source>
        <translation>a key needs its tick (from 1) and its name.</translation>
    </message>
    <message>
        <source>die Ticks der Tasten gehen rückwärts.</source>
        <translation>the ticks of the keys go backwards.</translation>
    </message>
    <message>
        <source>die Taste %1 ist unbekannt.</source>
        <translation>the key %1 is unknown.</translation>
    </message>
    <message>
        <source>„Ende“ braucht Tick, Ausgang, beide Punktestände und die Käsezahl.</source>
        <translation>“Ende” needs the tick, the outcome, both scores and the number of cheese.</translation>
    </message>
    <message>
        <source>Tick und Käsezahl am Ende können nicht negativ sein.</source>
        <translation>the tick and the number of cheese at the end cannot be negative.</translation>
    </message>
    <message>
        <source>das Ende liegt vor der letzten Taste.</source>
        <translation>the end lies before the last key.</translation>
    </message>
    <message>
        <source>„Spiel“ oder „Spieler“ fehlt.</source>
        <translation>“Spiel” or “Spieler” is missing.</translation>
    </message>
    <message>
        <source>die Folge braucht einen bis fünf Level.</source>
        <translation>the sequence needs one to five levels.</translation>
    </message>
    <message>
        <source>ein eigener Level oder Testlevel braucht genau einen Level.</source>
        <translation>an own level or test level needs exactly one level.</translation>
    </message>
    <message>
        <source>die Folge spielt nur Level des Spiels.</source>
        <translation>the sequence plays only the game&apos;s levels.</translation>
    </message>
    <message>
        <source>ein eigener Level oder Testlevel braucht seinen Text.</source>
        <translation>an own level or test level needs its text.</translation>
    </message>
    <message>
        <source>„Ende“ fehlt: die Aufzeichnung ist unvollständig.</source>
        <translation>“Ende” is missing: the recording is incomplete.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung „%1“ wurde nicht gefunden.</source>
        <translation>The recording “%1” was not found.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei und kann keine Aufzeichnung sein.</source>
        <translation>“%1” is not a regular file and cannot be a recording.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung „%1“ ist zu groß.</source>
        <translation>The recording “%1” is too large.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung „%1“ kann nicht gelesen werden.</source>
        <translation>The recording “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung „%1“ ist beschädigt.
%2</source>
        <translation>The recording “%1” is damaged.
%2</translation>
    </message>
    <message>
        <source>Die Aufzeichnung „%1“ kann nicht geschrieben werden. %2</source>
        <translation>The recording “%1” cannot be written. %2</translation>
    </message>
    <message>
        <source>Die Aufzeichnung passt nicht zum Level „%1“: er wurde seit der Aufnahme geändert (Prüfsumme %2 statt %3).</source>
        <translation>The recording does not match the level “%1”: it has been changed since it was recorded (checksum %2 instead of %3).</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei und kann keine Aufzeichnung aufnehmen; sie wird nicht ersetzt.</source>
        <translation>“%1” is not a regular file and cannot take a recording; it is not replaced.</translation>
    </message>
    <message>
        <source>„%1“ ist die Level-Datei, die gespielt wird; die Aufzeichnung würde sie überschreiben. Bitte einen anderen Namen wählen.</source>
        <translation>“%1” is the level file being played; the recording would write over it. Please choose another name.</translation>
    </message>
    <message>
        <source>die Zeile enthält Steuerzeichen.</source>
        <translation>the line holds control characters.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Wiedergabe zu Ende bei Tick %1, aufgenommen bei Tick %2.</source>
        <translation>Replay over at tick %1, recorded at tick %2.</translation>
    </message>
    <message>
        <source>Wiedergabe zu Ende bei Tick %1.</source>
        <translation>Replay over at tick %1.</translation>
    </message>
    <message>
        <source>Aufzeichnung zu Ende bei Tick %1.</source>
        <translation>Recording over at tick %1.</translation>
    </message>
</context>
<context>
    <name>RunStart</name>
    <message>
        <source>Nach „%1“ fehlt der Name der Level-Datei.</source>
        <translation>The name of the level file is missing after “%1”.</translation>
    </message>
    <message>
        <source>Levelsammlung „%1“: %2</source>
        <translation>Level collection “%1”: %2</translation>
    </message>
    <message>
        <source>In der Levelsammlung „%1“ ist kein Level lesbar.</source>
        <translation>No level of the collection “%1” can be read.</translation>
    </message>
</context>
<context>
    <name>SaveFileTexts</name>
    <message>
        <source>Sie ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>It is not a regular file and is not replaced.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <translation>takes effect at the next start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Richtung vormerken: früh gedrückt, an der nächsten Abzweigung abbiegen</source>
        <translation>Remember turns: pressed early, taken at the next junction</translation>
    </message>
    <message>
        <source>Kluge Verfolger: Katzen, Schlange und Gespenst finden den Weg um Wände und Türen</source>
        <translation>Clever chasers: cats, snake and ghost find their way around walls and doors</translation>
    </message>
    <message>
        <source>Menüknöpfe blinken (und gehen nur, solange sie leuchten)</source>
        <translation>Menu buttons blink (and work only while they are lit)</translation>
    </message>
    <message>
        <source>Ton (im Spiel auch mit M)</source>
        <translation>Sound (also with M while playing)</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Vollbild (auch mit F11 oder Alt+Eingabe)</source>
        <translation>Full screen (also with F11 or Alt+Return)</translation>
    </message>
    <message>
        <source>Normales Fenster: mit Rahmen, verschiebbar und in der Größe veränderbar</source>
        <translation>Normal window: framed, movable and resizable</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Spieler 1 (schwarz)</source>
        <translation>Player 1 (black)</translation>
    </message>
    <message>
        <source>Spieler 2 (grau)</source>
        <translation>Player 2 (grey)</translation>
    </message>
    <message>
        <source>Ursprüngliche Tasten</source>
        <translation>Original keys</translation>
    </message>
    <message>
        <source>Zum Ändern auf eine Taste klicken und die neue Taste drücken.</source>
        <translation>To change a key, click it and press the new key.</translation>
    </message>
    <message>
        <source>Gamepads</source>
        <translation>Gamepads</translation>
    </message>
    <message>
        <source>Kein Gamepad</source>
        <translation>No gamepad</translation>
    </message>
    <message>
        <source>Gamepad %1 (nicht verbunden)</source>
        <translation>Gamepad %1 (not connected)</translation>
    </message>
    <message>
        <source>Gamepad %1: %2</source>
        <translation>Gamepad %1: %2</translation>
    </message>
    <message>
        <source>Steuerkreuz oder linker Stick: laufen, A: anhalten, Start: Pause, Zurück: Spiel abbrechen</source>
        <translation>D-pad or left stick: run, A: stop, Start: pause, Back: abort the game</translation>
    </message>
    <message>
        <source>Taste drücken …</source>
        <translation>Press a key …</translation>
    </message>
    <message>
        <source>Einstellungen – Valdorien</source>
        <translation>Settings – Valdorien</translation>
    </message>
    <message>
        <source>Spielart</source>
        <translation>Kind of play</translation>
    </message>
    <message>
        <source>Eigene Auswahl</source>
        <translation>Own choice</translation>
    </message>
    <message>
        <source>Modern: Richtung vormerken, kluge Verfolger, Leben nach Schwierigkeit</source>
        <translation>Modern: remember turns, clever chasers, lives by difficulty</translation>
    </message>
    <message>
        <source>keine: ein Fang kostet nur Punkte</source>
        <translation>none: a catch costs only points</translation>
    </message>
    <message>
        <source>nach Schwierigkeit: 5, 3 oder 2</source>
        <translation>by difficulty: 5, 3 or 2</translation>
    </message>
    <message>
        <source>Leben</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>Schwierigkeit (wie schnell die Verfolger sind)</source>
        <translation>Difficulty (how fast the chasers are)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unter diesem Namen gibt es einen Ordner.</source>
        <translation>There is a folder of this name.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Sie ist viel zu groß.</source>
        <translation>It is far too large.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht lesen.</source>
        <translation>It could not be read.</translation>
    </message>
    <message>
        <source>Die Einstellungen „%1“ sind unbrauchbar. %2</source>
        <translation>The settings “%1” are unusable. %2</translation>
    </message>
    <message>
        <source>
Sie wurden als „%1“ beiseitegelegt; es gelten die Grundeinstellungen.</source>
        <translation>
They were set aside as “%1”; the default settings are used.</translation>
    </message>
    <message>
        <source>
Es gelten die Grundeinstellungen; die Datei wird nicht überschrieben.</source>
        <translation>
The default settings are used; the file will not be overwritten.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</source>
        <translation>The settings could not be saved in “%1”.</translation>
    </message>
    <message>
        <source> Der Ordner lässt sich nicht anlegen.</source>
        <translation> The folder cannot be created.</translation>
    </message>
    <message>
        <source> Die Datei wird nicht überschrieben.</source>
        <translation> The file will not be overwritten.</translation>
    </message>
    <message>
        <source>Die Einstellungen „%1“ waren unbrauchbar (%2) und wurden als „%3“ beiseitegelegt.</source>
        <translation>The settings “%1” were unusable (%2) and were set aside as “%3”.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <source>Ton an</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <translation>Sound off</translation>
    </message>
</context>
<context>
    <name>StartLevelOffer</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>ab Level %1</source>
        <translation>from level %1</translation>
    </message>
    <message>
        <source>Bei welchem Level der Lauf beginnt: bei jedem, den du schon erreicht hast</source>
        <translation>The level the run starts at: any you have reached already</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Die Option „%1“ gibt es nicht.</source>
        <translation>There is no option “%1”.</translation>
    </message>
    <message>
        <source>Mit „%1“ ohne eine Option davor weiß das Programm nichts anzufangen.</source>
        <translation>The program does not know what to do with “%1” without an option before it.</translation>
    </message>
    <message>
        <source>Nach --scale fehlt der Faktor (1 bis 4 in Vierteln, etwa 1.5).</source>
        <translation>The factor is missing after --scale (1 to 4 in quarters, such as 1.5).</translation>
    </message>
    <message>
        <source>Der Faktor für --scale muss zwischen 1 und 4 liegen, in Vierteln (etwa 1.5 oder 1.75), nicht „%1“.</source>
        <translation>The factor for --scale must lie between 1 and 4, in quarters (such as 1.5 or 1.75), not “%1”.</translation>
    </message>
    <message>
        <source>  --scale N       vergrößert alles um den Faktor N (1 bis 4 in Vierteln, etwa 1.5);
                  ohne diese Option der größte Faktor, mit dem das Fenster
                  auf den Bildschirm passt
  -h, --help      zeigt diese Hilfe
  --version       zeigt die Version
</source>
        <translation>  --scale N       enlarges everything by the factor N (1 to 4 in quarters, such as 1.5);
                  without this option, the largest factor at which the window
                  fits the screen
  -h, --help      shows this help
  --version       shows the version
</translation>
    </message>
    <message>
        <source>%1: %2
Mehr dazu: %3 --help
</source>
        <translation>%1: %2
More: %3 --help
</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Spalte %1, Zeile %2</source>
        <translation>Column %1, row %2</translation>
    </message>
    <message>
        <source>: keine Zelle, die Zeile ist zu kurz</source>
        <translation>: no cell, the line is too short</translation>
    </message>
    <message>
        <source>Käse: %1</source>
        <translation>Cheese: %1</translation>
    </message>
    <message>
        <source>Käse: %1, davon zählen %2</source>
        <translation>Cheese: %1, of which %2 count</translation>
    </message>
    <message>
        <source>geändert</source>
        <translation>modified</translation>
    </message>
    <message>
        <source>Einfügen: Teil %1 × %2 (X, Y kippen, Z dreht, Esc hört auf)</source>
        <translation>Paste: part %1 × %2 (X, Y flip, Z turns, Esc stops)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Spiel abbrechen</source>
        <translation>Abort game</translation>
    </message>
    <message>
        <source>Valdorien Level Dateien (*.lei)</source>
        <translation>Valdorien level files (*.lei)</translation>
    </message>
    <message>
        <source>Bestenliste</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>In den Einstellungen „%1“ war nicht alles brauchbar:
%2</source>
        <translation>Not everything in the settings “%1” was usable:
%2</translation>
    </message>
    <message>
        <source>Gamepad %1</source>
        <translation>Gamepad %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Text-Datei</source>
        <translation>Text file</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>%1 – Hintergrund</source>
        <translation>%1 – backdrop</translation>
    </message>
</context>
<context>
    <name>TSpiel</name>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
</context>
<context>
    <name>TUKOS</name>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Links–rechts kippen</source>
        <translation>Flip left–right</translation>
    </message>
    <message>
        <source>Oben–unten kippen</source>
        <translation>Flip top–bottom</translation>
    </message>
    <message>
        <source>Rechts drehen</source>
        <translation>Turn clockwise</translation>
    </message>
    <message>
        <source>Links drehen</source>
        <translation>Turn anticlockwise</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ganzer Level</source>
        <translation>Whole level</translation>
    </message>
    <message>
        <source>Level aus der Sammlung nehmen</source>
        <translation>Take Level out of the Collection</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Neue Sammlung …</source>
        <translation>New collection …</translation>
    </message>
    <message>
        <source>Sammlung öffnen …</source>
        <translation>Open collection …</translation>
    </message>
    <message>
        <source>Aktuellen Level hinzufügen</source>
        <translation>Add current level</translation>
    </message>
    <message>
        <source>Level nach oben</source>
        <translation>Move level up</translation>
    </message>
    <message>
        <source>Level nach unten</source>
        <translation>Move level down</translation>
    </message>
    <message>
        <source>Sammlung prüfen</source>
        <translation>Check collection</translation>
    </message>
    <message>
        <source>Sammlung testen</source>
        <translation>Test collection</translation>
    </message>
    <message>
        <source>Ordner der neuen Sammlung</source>
        <translation>Folder of the new collection</translation>
    </message>
    <message>
        <source>Name der Sammlung:</source>
        <translation>Name of the collection:</translation>
    </message>
    <message>
        <source>Beschreibung der Sammlung:</source>
        <translation>Description of the collection:</translation>
    </message>
    <message>
        <source>Sammlung öffnen</source>
        <translation>Open collection</translation>
    </message>
    <message>
        <source>„%1“ aus der Sammlung nehmen? Die Datei kommt in den Ordner „%2“.</source>
        <translation>Take “%1” out of the collection? The file goes into the folder “%2”.</translation>
    </message>
    <message>
        <source>Der Level wurde während der Prüfung geändert; das Ergebnis gilt für den Stand beim Beginn der Prüfung.</source>
        <translation>The level was changed during the check; the result is for the level as it was when the check began.</translation>
    </message>
    <message>
        <source>Geprüft: %1 von %2 Leveln.</source>
        <translation>Checked: %1 of %2 levels.</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level prüfen</source>
        <translation>Check level</translation>
    </message>
    <message>
        <source>Level testen</source>
        <translation>Test level</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Laden...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Speichern unter....</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Text-Anzeige</source>
        <translation>Text view</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
</context>
<context>
    <name>Tanim</name>
    <message>
        <source>Lade...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>TitlePage</name>
    <message>
        <source>Titelbild: zum Starten klicken</source>
        <translation>Title picture: click to start</translation>
    </message>
    <message>
        <source>Zum Starten aufs Bild klicken</source>
        <translation>Click the picture to start</translation>
    </message>
</context>
<context>
    <name>failure</name>
    <message>
        <source>Komponente kann nicht gefunden werden</source>
        <translation>Component cannot be found</translation>
    </message>
    <message>
        <source>Fehler beim Hintergrund erstellen</source>
        <translation>Error while building the background</translation>
    </message>
    <message>
        <source>Fehler beim direkt bewegen</source>
        <translation>Error while moving directly</translation>
    </message>
    <message>
        <source>Fehler beim autosetzten</source>
        <translation>Error while placing automatically</translation>
    </message>
    <message>
        <source>Fehler beim indirekten bewegen</source>
        <translation>Error while moving indirectly</translation>
    </message>
</context>
<context>
    <name>level</name>
    <message>
        <source>Level-Datei ist geschützt.</source>
        <translation>Level file is protected.</translation>
    </message>
</context>
<context>
    <name>levelsequence</name>
    <message>
        <source>Alle Level geschafft!</source>
        <translation>All levels done!</translation>
    </message>
    <message>
        <source>Gewonnen!</source>
        <translation>Won!</translation>
    </message>
    <message>
        <source>Gewonnen, schwarze</source>
        <translation>Won, black</translation>
    </message>
    <message>
        <source>Gewonnen, graue</source>
        <translation>Won, grey</translation>
    </message>
    <message>
        <source>Gewonnen, Beide</source>
        <translation>Won, both</translation>
    </message>
    <message>
        <source>In der Datei „%1“ steht kein Level: sie ist leer.</source>
        <translation>The file “%1” holds no level: it is empty.</translation>
    </message>
    <message>
        <source>Der erste Käse</source>
        <translation>The first cheese</translation>
    </message>
    <message>
        <source>Zwei Kammern</source>
        <translation>Two chambers</translation>
    </message>
    <message>
        <source>Hinter der Tür</source>
        <translation>Behind the door</translation>
    </message>
    <message>
        <source>Die Kreuzung</source>
        <translation>The crossing</translation>
    </message>
    <message>
        <source>Der Tresor</source>
        <translation>The vault</translation>
    </message>
    <message>
        <source>Gemeinsam los</source>
        <translation>Off together</translation>
    </message>
    <message>
        <source>Der Ring</source>
        <translation>The ring</translation>
    </message>
    <message>
        <source>Geteilte Wege</source>
        <translation>Parted ways</translation>
    </message>
    <message>
        <source>Vier Türen</source>
        <translation>Four doors</translation>
    </message>
    <message>
        <source>Das Geisterhaus</source>
        <translation>The haunted house</translation>
    </message>
    <message>
        <source>Level für zwei</source>
        <translation>Levels for two</translation>
    </message>
    <message>
        <source>Level für einen</source>
        <translation>Levels for one</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Die Datei „%1“</source>
        <translation>The file “%1”</translation>
    </message>
    <message>
        <source>die Datei ist größer als %1 KB</source>
        <translation>the file is larger than %1 KB</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Level-Datei.</source>
        <translation>“%1” is a folder, not a level file.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei und kann kein Level sein.</source>
        <translation>“%1” is not a regular file and cannot be a level.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>, denn die Zeilen enden mit CR CR LF, und das sind zwei Zeilenenden</source>
        <translation>, for its lines end in CR CR LF, and that is two line ends</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden. %2</source>
        <translation>The file “%1” cannot be written. %2</translation>
    </message>
    <message>
        <source>Die Datei ist wie vorher.</source>
        <translation>The file is as it was.</translation>
    </message>
    <message>
        <source>Die Datei ist dabei unvollständig geworden.</source>
        <translation>The file has become incomplete in the attempt.</translation>
    </message>
    <message>
        <source>Die alte Datei ist unverändert.</source>
        <translation>The old file is unchanged.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Der Ordner ist schreibgeschützt.</source>
        <translation>The folder is write-protected.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Die Datei wird zu groß für den Datenträger.</source>
        <translation>The file grows too large for the disk.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>There is a folder of this name already.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Fehler.</source>
        <translation>The disk reports an error.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen; „%2“ wurde nicht gespeichert.</source>
        <translation>The folder “%1” cannot be created; “%2” was not saved.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist beschädigt und ließ sich nicht beiseitelegen; sie wird nicht überschrieben.</source>
        <translation>The file “%1” is damaged and could not be set aside; it will not be overwritten.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ war beschädigt; sie wurde als „%2“ beiseitegelegt.</source>
        <translation>The file “%1” was damaged; it was set aside as “%2”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden. %2 %3</source>
        <translation>The file “%1” could not be saved. %2 %3</translation>
    </message>
</context>
</TS>
