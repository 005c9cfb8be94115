#pragma once
// Arithmetic and naming helpers of the game's screens.

#include "engine/core/EnumNames.h"
#include "engine/core/Transform.h"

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
};
