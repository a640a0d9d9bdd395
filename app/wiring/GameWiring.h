#pragma once
// Everything a start of the game registers and wires: every layer's template components and the
// hooks through which the layers reach each other. The launcher and the economy simulator's bot
// both start the game through it, so they run the same game.
void WireGame();
