#pragma once
// A static attachment: pins one particle group of the rope on its object to
// a target transform. When it binds (the rope is loaded, the attachment is
// enabled and has a target and a group) it keeps each particle's offset in
// the target's frame; from then on the particles follow the target as it
// moves and turns, until the attachment is disabled or destroyed. Changing
// the target or the group binds again from where the particles are.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

    bool isBound() const { return bound_; }
    RopeActor* actor() const { return actor_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RopeActor;
    friend class RopeSolver;

    void Bind();
    void Unbind();
    void ForgetParticle(int particle);

    Ref<Transform> target_;
    int group_ = -1;
    RopeActor* actor_ = nullptr;
    bool bound_ = false;
    bool hasLast_ = false;
    std::vector<int> particles_;          // solver indices
    std::vector<glm::vec3> offsets_;      // in the target's local space
    std::vector<glm::vec3> lastTargets_;  // solver space, at the last step
};

} // namespace engine
