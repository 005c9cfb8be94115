#pragma once
// Arithmetic and naming helpers of the game's screens.

#include "engine/core/EnumNames.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

#include <string>
#include <string_view>
#include <vector>

class StaticFunction {
public:
    StaticFunction() = delete;

    // Readable name of an enum value: FreezeTime -> "Freeze Time",
    // Level10 -> "Level 10".
    template <engine::NamedEnum E>
    static std::string ToSpacedString(E value) {
        return SpaceOutName(engine::EnumToString(value));
    }

    // Fill (0..1) of a milestone bar whose milestones are `points`; each
    // milestone is worth an equal share. Sorts `points` ascending in place.
    static float GetPercentFill(float currentPoint, std::vector<float>& points);

    // How much taller than 16:9 the screen is: height / width - 16/9. Zero
    // on a 16:9 screen, positive on taller phones, negative on wider ones.
    static float DistanceRatioScreen();

private:
    static std::string SpaceOutName(std::string_view name);

public:
    // Puts the object and everything below it on layer newLayer.
    static void ChangeLayerRecursive(engine::Transform* targetTransform, int newLayer);
    // Moves only the objects of the tree that are on fromLayer to newLayer.
    static void ChangeLayerRecursive(engine::Transform* targetTransform, int newLayer, int fromLayer);

    // The time the content takes to roll to an item, in seconds.
    static constexpr float kRollToItemSeconds = 0.3f;

    // Whether the element's box overlaps the scroll view's viewport (the
    // scroll view's own box when it has no viewport) on both axes; boxes
    // that only touch at an edge do not overlap.
    static bool IsVisibleInScrollRect(const engine::RectTransform* element, const engine::ScrollRect* scrollRect);
    // Rolls a vertical list so the item comes into view: the content's
    // anchored y goes to offset - the item's anchored y, kept between 0 and
    // the content's height beyond the viewport.
    static void RollToItem(engine::RectTransform* content, const engine::RectTransform* viewPort,
                           const engine::RectTransform* targetItem, float offset = 0.0f);
};
