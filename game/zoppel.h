#pragma once

// Runs the game program: its application object, its three windows and the
// event loop. Returns the program's exit status.
int zoppelMain(int argc, char **argv);
