#pragma once
// A static attachment: pins one particle group of the rope on its object to
// a target transform. When it binds (the rope is loaded, the attachment is
// enabled and has a target and a group) it keeps each particle's offset in
// the target's frame; from then on the particles follow the target as it
// moves and turns, until the attachment is disabled or destroyed. Changing
// the target or the group binds again from where the particles are. While
// bound it holds the attachment's handle in the solver's world.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rope/RopeHandles.h"

namespace engine {

class RopeActor;
class Transform;

class ParticleAttachment : public Component {
    COMPONENT(engine, ParticleAttachment)
public:
    Transform* target() const { return target_.get(); }
    void set_target(Transform* target);
    // Index in the rope's particle groups (-1: none).
    int particleGroup() const { return group_; }
    void set_particleGroup(int group);

    bool isBound() const { return static_cast<bool>(handle_); }
    RopeActor* actor() const { return actor_; }

    // Called by the rope on this object as it takes the attachment in,
    // loads and unloads, and goes away.
    void SetRope(RopeActor* actor) { actor_ = actor; }
    void ForgetRope() { actor_ = nullptr; }
    void Bind();
    void Unbind();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<Transform> target_;
    int group_ = -1;
    RopeActor* actor_ = nullptr;
    AttachmentHandle handle_;
};

} // namespace engine
