#pragma once
// The golden event's small widget for the reward of the stage shown (the
// display cache's stage): one reward's icon with its amount and ribbon, or a
// chest for a stage of several lines. The home button, the tutorial popup
// and the event popup each hold one.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

class EventGoldenGift : public engine::Component {
    COMPONENT(, EventGoldenGift)
public:
    engine::Ref<engine::Image> giftImage;
    engine::Ref<engine::Text> giftAmount;
    engine::Ref<engine::Text> giftAmountRibbon;
    engine::Ref<engine::GameObject> ribbonObject;
    engine::Ref<engine::Image> infinityImage;
    engine::Ref<engine::SkeletonGraphic> chestSkeleton;

    void Init();
};

// Shows a reward line's ribbon as its kind asks: the infinity ribbon hides
// the amount, the other ribbon hides the infinity mark and the amount, no
// ribbon shows the amount.
void ShowGoldenRibbon(int ribbon, engine::GameObject* ribbonObject, engine::Image* infinityImage,
                      engine::Text* amount);
// A chest in the skin, at its setup pose, updated once.
void ShowGoldenChest(engine::SkeletonGraphic* chest, const std::string& skin);
