#pragma once
// The gift popup's general content, for every kind of presentation: the
// gifts as reward entries in its holder and a close button. Hiding runs the
// close action once.

#include <functional>
#include <vector>

#include "economy/AbsVisualShowGift.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

class ResUI;

class VisualShowGiftGeneral : public AbsVisualShowGift {
    COMPONENT(, VisualShowGiftGeneral)
public:
    // The content shows this long (real time) before anything may follow.
    static constexpr float kShowDelay = 0.5f;

    // The entry template: its root carries a ResUI.
    engine::Prefab resUI;
    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::Button> btnClose;
    std::function<void()> onClose;
    std::vector<engine::Ref<ResUI>> listResUI;

    bool CanVisual(ETypeReceiveGiftt) override { return true; }
    // Keeps the close action, shows the content with one entry per gift
    // (entries are reused in order, the spare ones hidden).
    void Show(std::function<void()> onCloseAction, const std::vector<DataResource>& gifts) override;
    void Hide() override;

protected:
    void Start() override;
    void OnDisable() override;
};
