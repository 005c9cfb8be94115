/*
 * Fills the small reward widget from the stage the manager's display cache points at, so it shows
 * that stage and not necessarily the saved one. Init picks a chest for several reward lines, or an
 * icon with amount and ribbon for one, and leaves the widget untouched when there is no stage. The
 * two free functions do the switching and accept null for parts that are not wired up.
 */
#include "events/EventGoldenGift.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventGoldenManager.h"

void ShowGoldenRibbon(int ribbon, engine::GameObject* ribbonObject, engine::Image* infinityImage,
                      engine::Text* amount) {
    const auto kind = static_cast<EResTypeRibbon>(ribbon);
    if (ribbonObject) ribbonObject->SetActive(kind != EResTypeRibbon::NoneRibbon);
    if (infinityImage) infinityImage->gameObject()->SetActive(kind == EResTypeRibbon::Infinity);
    if (amount) amount->gameObject()->SetActive(kind == EResTypeRibbon::NoneRibbon);
}

void ShowGoldenChest(engine::SkeletonGraphic* chest, const std::string& skin) {
    if (!chest) return;
    chest->gameObject()->SetActive(true);
    // The object is already active here, so a chest whose skeleton is not valid is shown without a
    // change of skin.
    if (!chest->valid()) return;
    chest->Skeleton().SetSkin(skin);
    chest->Skeleton().SetToSetupPose();
    chest->Update(0.0f);
}

void EventGoldenGift::Init() {
    EventGoldenManager* manager = EventGoldenManager::Current();
    const GoldenReward* stage = manager ? manager->CacheStage() : nullptr;
    if (!stage) return;
    if (stage->rewards.size() > 1) {
        // -1 asks for the chest of the cached stage.
        ShowGoldenChest(chestSkeleton.get(), manager->GetNameChest(-1));
        if (engine::Image* image = giftImage.get()) image->gameObject()->SetActive(false);
        if (engine::GameObject* ribbon = ribbonObject.get()) ribbon->SetActive(false);
        return;
    }
    if (engine::SkeletonGraphic* chest = chestSkeleton.get()) chest->gameObject()->SetActive(false);
    if (engine::Image* image = giftImage.get()) {
        image->gameObject()->SetActive(true);
        image->set_sprite(manager->GetSpriteGift());
    }
    const std::string text = manager->GetStringAmountGift();
    if (engine::Text* amount = giftAmount.get()) amount->set_text(text);
    if (engine::Text* amount = giftAmountRibbon.get()) amount->set_text(text);
    // A stage without lines has got an empty sprite and text above; front() below needs at least
    // one line.
    if (stage->rewards.empty()) return;
    ShowGoldenRibbon(static_cast<int>(manager->GetResTypeRibbon(stage->rewards.front().resType)), ribbonObject.get(),
                     infinityImage.get(), giftAmount.get());
}
