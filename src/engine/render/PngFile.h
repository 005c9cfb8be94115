#pragma once
// Writes a surface as a PNG file: to a temporary file beside the target,
// then renamed into place, so a reader never sees half a picture.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {

// False (with one log line) when the file cannot be written.
bool SavePng(SDL_Surface* surface, const std::string& path);
// The PNG file of the surface, in memory; empty when there is no surface or
// it does not encode.
std::vector<std::uint8_t> EncodePng(SDL_Surface* surface);

} // namespace engine
