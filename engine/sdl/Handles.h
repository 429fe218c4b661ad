/*
 * Gives each SDL or SDL_ttf object a single owner: a Handle is a unique_ptr whose deleter picks,
 * by pointer type, the library call that frees the object.
 */
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine::Sdl {

struct Release {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class T>
using Handle = std::unique_ptr<T, Release>;

}  // namespace Engine::Sdl
