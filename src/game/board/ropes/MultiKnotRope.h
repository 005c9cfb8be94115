#pragma once
// A rope of several strands between multi-hole knots: each pin group of
// the level record is one knot covering two or three holes, every other pin
// a single knot.

#include <optional>
#include <string>

#include "board/ropes/CompoundRope.h"

namespace Vornic {

class MultiKnotRope : public CompoundRope {
    COMPONENT(Vornic, MultiKnotRope)
public:
    // Template value: the knot of a pin group.
    engine::Prefab multiKnotTemplate;

    // A pin group covers this many holes at least and at most.
    static constexpr int kMinGroupPins = 2;
    static constexpr int kMaxGroupPins = 3;

    // The strands report their own stretch to their knots; the whole never counts as stretched.
    bool CheckMaxLength() override { return false; }
    // A multi-knot rope is never a strand: reading or setting its parent is
    // an error (std::logic_error).
    AbsRope* ParentRope() const override;
    void ParentRope(AbsRope* value) override;

protected:
    // The group knots first, then a single knot for each pin outside every
    // group; a pin group of other than two or three pins is refused.
    std::optional<std::string> BuildKnots(const DB_Rope& data) override;
    // The first knot with an attachment point at the pin, or null.
    KnotBase* KnotAt(int pin) const override;
};

} // namespace Vornic
