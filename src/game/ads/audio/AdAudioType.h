#pragma once
// The audio-ad vendors.

#include <cstdint>

enum class AdAudioType : std::int32_t { Odeeo = 0, Audiomob = 1 };
