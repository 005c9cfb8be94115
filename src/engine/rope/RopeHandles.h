#pragma once
// The small integer handles by which a RopeWorld names what it holds: a
// rope, an attachment (particles of a rope held by a target) and a collider.
// A handle stays valid until the world is told to remove what it names; the
// default handle names nothing.

namespace engine {

template <typename Tag>
struct WorldHandle {
    int index = -1;

    explicit operator bool() const { return index >= 0; }
    friend bool operator==(WorldHandle, WorldHandle) = default;
};

using RopeHandle = WorldHandle<struct RopeTag>;
using AttachmentHandle = WorldHandle<struct AttachmentTag>;
using ColliderHandle = WorldHandle<struct ColliderTag>;

} // namespace engine
