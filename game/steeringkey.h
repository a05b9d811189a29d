#pragma once

class QKeyEvent;

// The key a steering key press stands for. Player 2 steers with W A S D and
// Q; on a keyboard whose letters are not Latin (Cyrillic, Greek) those keys
// give other letters, so there a letter is taken by its place on the
// keyboard, as on a US layout. Every other key is its own Qt key value.
int steeringKey(const QKeyEvent &event);
