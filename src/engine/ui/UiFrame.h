#pragma once
// The UI's part of each frame: after input the event system routes the
// pointer; before drawing, the layouts marked dirty are rebuilt. UI
// components install these hooks on the running engine when they wake.

namespace engine::ui {

void EnsureFrameHooks();

} // namespace engine::ui
