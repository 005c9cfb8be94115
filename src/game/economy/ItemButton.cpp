/*
 * Fills a skin cell from its item and handles buying and selecting it. SetUp chooses the look and
 * price button by payment kind and wires the taps; a tap then runs through OnClick to OnSelect,
 * which passes the item to the panel. The static btnSelected map links the cells, so selecting one
 * can drop the earlier one of its kind. Ownership is asked of CollectionPanel each time and not
 * stored in the cell.
 */
#include "economy/ItemButton.h"

#include <string>
#include <utility>

#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "core/audio/AudioManager.h"
#include "economy/CollectionPanel.h"
#include "shop/InappHelper.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"

namespace {
// The animator flag of a selected premium skin.
constexpr const char* kFlagIsSelect = "IsSelect";
} // namespace

void ItemButton::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void ItemButton::SetUp(CollectionPanel* panel, std::shared_ptr<Vornic::ItemObjectSO> item) {
    collectionPanel = panel;
    itemObject = std::move(item);
    if (!itemObject) return;
    if (engine::Image* icon = itemImg.get()) {
        DataManager* data = engine::FindObjectOfType<DataManager>();
        icon->set_sprite(data ? data->GetIcon(*itemObject) : itemObject->icon);
    }
    const PaymentType payment = itemObject->payment.type;
    const bool special = payment == PaymentType::IAP || payment == PaymentType::Limited;
    if (engine::Image* background = imgBG.get()) background->set_sprite(bgSprites[special ? 1 : 0]);
    SetActive(fxBlink, special);
    // The payment value doubles as the index into objPrice, so the enum order and the order of the
    // four price buttons must match.
    idx = static_cast<int>(payment);
    if (payment == PaymentType::GOLD) UIExtention::SetValue(txtPriceGold.get(), itemObject->payment.price);
    if (payment == PaymentType::IAP) {
        zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance();
        UIExtention::SetValue(txtPriceIAP.get(), store ? store->getPrice(CollectionPanel::SkuSkin()) : std::string());
    }

    const bool owned = CollectionPanel::IsOwned(*itemObject);
    engine::Ref<ItemButton> self(this);
    // Handles all four buttons, not just the matching one, because a cell set up again may still
    // show the button of its former item.
    for (std::size_t i = 0; i < objPrice.size(); ++i) {
        engine::GameObject* price = objPrice[i].get();
        if (!price) continue;
        const bool shown = !owned && static_cast<int>(i) == idx;
        price->SetActive(shown);
        auto* button = price->GetComponent<engine::Button>();
        if (!button) continue;
        // Without this a second SetUp would stack handlers, and one tap would buy more than once.
        button->onClick.RemoveAllListeners();
        if (!shown) continue;
        button->onClick.AddListener([self] {
            ItemButton* cell = self.get();
            if (!cell || !cell->itemObject) return;
            if (CollectionPanel* tab = cell->collectionPanel.get()) tab->PurchaseItem(cell->itemObject);
            // The cell is looked up again in case the purchase call destroyed it. Selecting
            // afterwards also runs Refresh, which hides the price and lock if the skin is now
            // owned.
            if (ItemButton* still = self.get()) still->OnClick();
        });
    }
    SetActive(lockIcon, !owned);
    if (engine::Button* cellButton = btn.get()) {
        cellButton->onClick.RemoveAllListeners();
        cellButton->onClick.AddListener([self] {
            if (ItemButton* cell = self.get()) cell->OnClick();
        });
    }
}

void ItemButton::Refresh() {
    const bool locked = itemObject && !CollectionPanel::IsOwned(*itemObject);
    // The range check keeps a payment value with no button of its own from indexing past the
    // array. With no item, locked is false and both marks are hidden.
    if (idx >= 0 && idx < static_cast<int>(objPrice.size())) SetActive(objPrice[static_cast<std::size_t>(idx)], locked);
    SetActive(lockIcon, locked);
}

void ItemButton::OnClick() {
    // Listeners run before OnSelect, so a list that deselects its cells in response cannot undo
    // this selection.
    OnSelectItem.Raise(this);
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::SFX_UI_Button_Click);
    OnSelect();
}

void ItemButton::OnSelect() {
    if (!itemObject) return;
    const ItemType kind = itemObject->itemType;
    // The test against this keeps a second tap on the selected cell from switching its own frame
    // off. A kind seen for the first time yields an empty Ref and is skipped.
    if (ItemButton* previous = btnSelected[kind].get(); previous && previous != this) previous->OnDeSelect();
    btnSelected[kind] = this;
    SetActive(selectObj, true);
    Refresh();
    if (CollectionPanel* panel = collectionPanel.get()) panel->SetPurchase(itemObject);
    // Only premium skins play the selected animation, and the flag is set only while the animator
    // is active and enabled.
    if (itemObject->rareType == RareType::Premium)
        if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetBool(kFlagIsSelect, true);
}

void ItemButton::OnDeSelect() {
    if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetBool(kFlagIsSelect, false);
    SetActive(selectObj, false);
}

void ItemButton::ActiveUsingObj(bool active) { SetActive(usingObj, active); }
