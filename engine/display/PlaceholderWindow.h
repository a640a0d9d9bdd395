#pragma once
// An empty window that closes on Esc: what ./play shows until the game's scenes exist.
namespace eng {
int RunPlaceholderWindow(const char* title, int width, int height, double maxSeconds);
}
