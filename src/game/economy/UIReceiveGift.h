#pragma once
// The gift popup shown after a grant: a gift box opens and hands the lines
// to the reward hub's list claim panel, whose rows sit in the popup's chest
// area with the popup's claim prompt under them. Tapping claim runs the
// caller's action and closes the popup; the items keep travelling to their
// counters after it has closed.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

namespace engine {
class RectTransform;
class SkeletonGraphic;
} // namespace engine

class UIReceiveGift : public PopupUI {
    COMPONENT(, UIReceiveGift)
public:
    static constexpr const char* kActionAnimation = "action";
    static constexpr const char* kIdleAnimation = "idle";

    std::vector<DataResource> reward;
    engine::Ref<engine::RectTransform> rectHolderChest;
    engine::Ref<engine::RectTransform> claimTxt;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;


    // The box opens once, then idles.
    void Show(std::function<void()> onClose) override;
    void Initialized(const std::vector<DataResource>& lines, std::function<void()> onCompleted = {});
};
