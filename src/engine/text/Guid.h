#pragma once
// Random identifiers (version 4 GUIDs) in their usual text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case, y one of 8 9 a b.

#include <string>

namespace engine {

// A new random GUID; unlike the game's seedable Random, differs on every run.
// Safe to call from any thread.
std::string NewGuid();

} // namespace engine
