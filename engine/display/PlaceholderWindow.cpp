#include "engine/display/PlaceholderWindow.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace eng {

int RunPlaceholderWindow(const char* title, int width, int height, double maxSeconds) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("could not open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    Log::Error(std::string("could not create a renderer: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  Uint64 start = SDL_GetTicks64();
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) running = false;
    }
    if (maxSeconds > 0 && (SDL_GetTicks64() - start) / 1000.0 >= maxSeconds) running = false;
    SDL_SetRenderDrawColor(renderer, 0xf6, 0xe7, 0xc8, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace eng
