#pragma once
// Where the engine's Android player keeps the host activity: a static field
// of its player class. Code that passes "the activity" to the plugin opens
// the class, reads the field, and releases both afterwards.

namespace platform::android {

inline constexpr const char* kPlayerClass = "engine.player.EnginePlayer";
inline constexpr const char* kCurrentActivityField = "currentActivity";
// The class of the host activity (an android.app.Activity).
inline constexpr const char* kPlayerActivityClass = "engine.player.EnginePlayerActivity";

} // namespace platform::android
