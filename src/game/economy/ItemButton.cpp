#include "economy/ItemButton.h"

#include "economy/CollectionPanel.h"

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
    Refresh();
}

void ItemButton::Refresh() {
    const bool locked = itemObject && !CollectionPanel::IsOwned(*itemObject);
    if (idx >= 0 && idx < static_cast<int>(objPrice.size())) SetActive(objPrice[static_cast<std::size_t>(idx)], locked);
    SetActive(lockIcon, locked);
}

void ItemButton::OnSelect() {
    if (!itemObject) return;
    const ItemType kind = itemObject->itemType;
    if (ItemButton* previous = btnSelected[kind].get(); previous && previous != this) previous->OnDeSelect();
    btnSelected[kind] = this;
    SetActive(selectObj, true);
    Refresh();
    if (CollectionPanel* panel = collectionPanel.get()) panel->SetPurchase(itemObject);
    if (itemObject->rareType == RareType::Premium)
        if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetBool(kFlagIsSelect, true);
}

void ItemButton::OnDeSelect() {
    if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetBool(kFlagIsSelect, false);
    SetActive(selectObj, false);
}

void ItemButton::ActiveUsingObj(bool active) { SetActive(usingObj, active); }
