/*
 * Builds a popup in which opening a chest reveals an x2 mark and a burst. Template creates the
 * nodes and stores them in the popup's references; Show hides both effects and starts the chest
 * with a callback that turns them on.
 */
#include "online/UIRankingReceiveXCup.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/UiBuilder.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"

namespace ui = engine::ui;

namespace {

// Layout (canvas units of the popup's body).
constexpr glm::vec2 kXCupChestSize{420.0f, 420.0f};
constexpr glm::vec2 kXCupBurstSize{640.0f, 640.0f};
constexpr glm::vec2 kXCupX2Size{200.0f, 140.0f};

// The skeleton is made in code. Its animation names come from VisualChest's own constants, so the
// names the chest plays and the ones defined here cannot drift apart.
std::shared_ptr<const engine::SkeletonData> XCupChestSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = UIRankingReceiveXCup::kChestSkeleton;
    data->animations = {engine::Animation{VisualChest::kIdle, UIRankingReceiveXCup::kChestIdleSeconds, {}},
                        engine::Animation{VisualChest::kOpen, UIRankingReceiveXCup::kChestOpenSeconds, {}},
                        engine::Animation{VisualChest::kIdleOpen, UIRankingReceiveXCup::kChestIdleSeconds, {}}};
    data->skins = {"default"};
    return data;
}

} // namespace

// Both effects are hidden on every showing, so a popup shown a second time starts again with
// nothing revealed. Without a chest the popup still opens, but nothing turns them on.
void UIRankingReceiveXCup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::GameObject* mark = objX2Leagues.get()) mark->SetActive(false);
    if (engine::GameObject* burst = fxOpenchest.get()) burst->SetActive(false);
    VisualChest* chest = visualChest.get();
    if (!chest) return;
    engine::Ref<UIRankingReceiveXCup> self(this);
    // The callbacks are handed over before the chest is shown. The first checks self, since the
    // popup may be gone by the time the chest opens.
    chest->Initialized(
        [self] {
            if (!self) return;
            if (engine::GameObject* mark = self->objX2Leagues.get()) mark->SetActive(true);
            if (engine::GameObject* burst = self->fxOpenchest.get()) burst->SetActive(true);
        },
        [] {});
    chest->Show();
}

engine::Prefab UIRankingReceiveXCup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<UIRankingReceiveXCup>();
        ui::Node body = parts::Body(root, popup);
        parts::Title(body, "XCup");
        popup->ButtonClose = parts::CloseButton(body);
        popup->fxOpenchest = ui::Node(body, "FxOpenchest").Rect({0.5f, 0.5f}, kXCupBurstSize).Image("fx_open_box").Clickless().Active(false).go();
        ui::Node chestNode = ui::Node(body, "VisualChest").Rect({0.5f, 0.5f}, kXCupChestSize);
        auto* skeleton = chestNode.go()->AddComponent<engine::SkeletonGraphic>();
        skeleton->skeletonDataName = kChestSkeleton;
        skeleton->set_skeletonData(XCupChestSkeleton());
        skeleton->set_raycastTarget(false);
        auto* chest = chestNode.go()->AddComponent<VisualChest>();
        chest->skeleton = skeleton;
        popup->visualChest = chest;
        // Centred 180 units right of and above the chest's middle. The chest reaches 210 units
        // each way, so the mark overlaps its upper right corner.
        ui::Node mark = ui::Node(body, "ObjX2Leagues").Rect({0.5f, 0.5f}, kXCupX2Size, {180.0f, 180.0f}).Image("badge_red").Clickless();
        ui::Node(mark, "Txt").Stretch().Text("x2", parts::kBigFont).Clickless();
        popup->objX2Leagues = mark.go();
        mark.go()->SetActive(false);
        return root.go();
    }};
}
