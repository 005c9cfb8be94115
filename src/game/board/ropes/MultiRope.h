#pragma once
// A rope of several strands that meet at shared knots: one knot per pin of
// the level record, each strand strung between the two pins at its ends.

#include <optional>
#include <string>

#include "board/ropes/CompoundRope.h"

namespace Vornic {

class MultiRope : public CompoundRope {
    COMPONENT(Vornic, MultiRope)
public:
    // True while any strand is stretched to the limit.
    bool CheckMaxLength() override;
    // A compound rope has no parent; nothing sets it.
    AbsRope* ParentRope() const override { return parentRope_.get(); }
    void ParentRope(AbsRope* value) override { parentRope_ = value; }
    // Strand 0's physics rope.
    engine::RopeActor* PhysicsRope() const override;
    // Takes the skin id, then every strand changes its skin.
    void ChangeSkin(int skinId) override {
        IDSkinRope = skinId;
        CompoundRope::ChangeSkin(skinId);
    }

protected:
    // One knot per pin, in pin order; the strands put them on their holes.
    std::optional<std::string> BuildKnots(const DB_Rope& data) override;
    KnotBase* KnotAt(int pin) const override;

private:
    engine::Ref<AbsRope> parentRope_;
};

} // namespace Vornic
