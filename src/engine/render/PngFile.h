#pragma once
// Writes a surface as a PNG file: to a temporary file beside the target,
// then renamed into place, so a reader never sees half a picture.

#include <string>

#include <SDL.h>

namespace engine {

// False (with one log line) when the file cannot be written.
bool SavePng(SDL_Surface* surface, const std::string& path);

} // namespace engine
