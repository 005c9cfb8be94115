#pragma once
// How a rope is drawn along its elements: every element, or with each
// element that carries on the one before it in a straight line merged into
// it, so a rope lying straight is drawn as a few long segments. It sits on
// the rope's object beside its RopeActor; the world pass asks it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rope/RopeWorldSegment.h"

namespace engine {

class RopePathSmoother : public Component {
    COMPONENT(engine, RopePathSmoother)
public:
    // Drawing states.
    static constexpr int kEveryElement = 0;
    static constexpr int kDropCollinear = 2;
    // Two elements are in line when their directions differ by less than
    // this (cosine of half a degree): no bend a player could see.
    static constexpr float kCollinearCos = 0.99996f;
    // Ends closer than this (world units) are the same joint.
    static constexpr float kJointGap = 1e-4f;
    // Elements whose radii differ by more than this share are not merged.
    static constexpr float kRadiusShare = 0.05f;

    int drawingState = kEveryElement;

    // The segments to draw: as given, or with the collinear ones merged
    // (in place) while the state drops them.
    void Apply(std::vector<RopeWorldSegment>& segments) const;
};

} // namespace engine
