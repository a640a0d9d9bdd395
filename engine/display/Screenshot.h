#pragma once
// PNG of what a renderer has drawn so far.
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// Reads the renderer's current target back and writes it as PNG (creating parent folders).
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace eng
