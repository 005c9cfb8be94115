/*
 * Shows one booster's lock, count and glow, and turns a tap into a request to the panel.
 * Initialize binds the panel and the click; a tap then runs OnSelectBooster, which hands the panel
 * a callback to BoosterUsed. The price is paid only when the panel calls that back, so a cancelled
 * choice costs nothing. The count is read from the inventory at each Refresh and not kept here.
 */
#include "mechanics/boosters/UIBoosterButton.h"

#include <span>
#include <string>

#include "board/controllers/AbsLevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/ItemType.h"
#include "economy/RewardReceivedHub.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "sdk/LogEvent.h"
#include "mechanics/boosters/UIBoosterPanel.h"

namespace {

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

} // namespace

// Without a config the answer is 0, which leaves the booster open from level 0 on. With an unlock
// level of 8, level 7 is locked and level 8 is not.
int UIBoosterButton::levelUnlock() const {
    const ConfigManager* config = ConfigManager::Instance();
    return config ? config->GetLevelUnLockFeature(feature) : 0;
}

bool UIBoosterButton::IsLocked() const { return DataManager::Level() < levelUnlock(); }

void UIBoosterButton::Initialize(UIBoosterPanel* panel) {
    boosterPanel = panel;
    if (!button) button = GetComponent<engine::Button>();
    // Initialize may run again; the flag keeps a second listener away, which would turn one tap
    // into two requests.
    if (button && !clickWired_) {
        clickWired_ = true;
        engine::Ref<UIBoosterButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnSelectBooster();
        });
    }
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>();
}

void UIBoosterButton::Refresh() {
    if (IsLocked()) {
        if (engine::Text* text = levelText.get()) text->set_text("Lv." + std::to_string(levelUnlock()));
        ShowObject(lockObj, true);
        ShowObject(emptyIcon, false);
        ShowObject(amountHolder, false);
    } else {
        ShowObject(lockObj, false);
        ShowObject(amountHolder, true);
        // Missing player data counts as none owned, so the empty icon shows.
        int count = 0;
        if (const DataManager* data = DataManager::Instance())
            count = data->GetItemData(ItemType::Booster, static_cast<int>(boosterType)).quantity;
        if (engine::Text* text = amountText.get()) text->set_text(std::to_string(count));
        ShowObject(emptyIcon, count == 0);
    }
    EnableHighlight(false);
}

void UIBoosterButton::EnableHighlight(bool on) {
    if (engine::Animator* anim = animator.get()) anim->SetBool(kHighlight, on);
    ShowObject(fxHighlight, on);
}

void UIBoosterButton::ChangeThemeButton(const engine::Sprite& sprite) {
    if (engine::Image* image = imgButton.get()) image->set_sprite(sprite);
}

void UIBoosterButton::OnSelectBooster() {
    // The tap is tested here because a locked button is only covered by its lock picture and still
    // receives clicks.
    if (IsLocked()) return;
    UIBoosterPanel* panel = boosterPanel.get();
    if (!panel) return;
    engine::Ref<UIBoosterButton> self(this);
    panel->SelectBooster(boosterType, [self] {
        if (self) self->BoosterUsed();
    });
}

void UIBoosterButton::BoosterUsed() {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    // This is a local copy, so the lowered quantity counts only once ModifyItemData has taken it.
    ItemData line = data->GetItemData(ItemType::Booster, static_cast<int>(boosterType));
    if (GameManager* game = GameManager::Instance())
        if (Vornic::AbsLevelController* controller = game->levelController.get()) controller->StartTime();
    line.quantity -= 1;
    data->ModifyItemData(line);
    // The resource type is found by adding the booster number to BOOSTER_Scissor. This needs both
    // enums to keep the boosters in the same order without gaps.
    const DataResource spent(static_cast<zentrik::sdk::RES_type>(static_cast<int>(zentrik::sdk::RES_type::BOOSTER_Scissor) +
                                                                 static_cast<int>(boosterType)),
                             -1);
    LogEvent::LogResource(LogEvent::ReasonItem::reward, "ingame", std::span<const DataResource>(&spent, 1));
}

// Registration follows the enabled state, so rewards do not fly to a button that is switched off.
void UIBoosterButton::OnEnable() { RewardReceivedHub::RegisterTarget(this); }

void UIBoosterButton::OnDisable() { RewardReceivedHub::RemoveTarget(this); }
