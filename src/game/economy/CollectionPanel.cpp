#include "economy/CollectionPanel.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/UserData.h"
#include "economy/ItemButton.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/UiShortcuts.h"
#include "sdk/StateCapText.h"
#include "shop/InappHelper.h"
#include "ui/UIExtention.h"

using zentrik::sdk::StateCapText;

namespace {

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

} // namespace

bool CollectionPanel::IsOwned(const Vornic::ItemObjectSO& item) {
    if (item.ID == 0) return true;
    DataManager* data = DataManager::Instance();
    return data && data->GetItemData(item.itemType, item.ID).quantity > 0;
}

void CollectionPanel::SetPurchase(const std::shared_ptr<Vornic::ItemObjectSO>& item) {
    selectedItemObject = item;
    if (!item) {
        engine::Log::Warning("CollectionPanel: no skin to show");
        return;
    }
    SetActive(purchaseBuyBtn.get(), true);
    SetActive(rareTxt.get(), true);
    SetActive(purchaseTxt.get(), true);
    UIExtention::SetText(purchaseTxt.get(), "_purchase", StateCapText::FirstCap);

    if (!IsOwned(*item)) {
        SetActive(btnUsing.get(), false);
        const PaymentType payment = item->payment.type;
        SetActive(coinTxt.get(), payment == PaymentType::GOLD);
        SetActive(adsIcon.get(), payment == PaymentType::ADS);
        SetActive(IAPTxt.get(), payment == PaymentType::IAP || payment == PaymentType::Limited);
        switch (payment) {
        case PaymentType::GOLD:
            if (engine::Text* txt = coinTxt.get()) {
                UIExtention::SetValue(txt, item->payment.price);
                txt->set_color(DataManager::Gold() < item->payment.price ? kShortOfGold : kAffordable);
            }
            break;
        case PaymentType::ADS:
            break;
        case PaymentType::IAP: {
            zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance();
            const std::string sku = DataManager::Instance() ? DataManager::Instance()->skuSkin : "premium_item";
            UIExtention::SetValue(IAPTxt.get(), store ? store->getPrice(sku) : std::string());
            break;
        }
        case PaymentType::Limited:
            UIExtention::SetText(IAPTxt.get(), "limited");
            UIExtention::SetText(purchaseTxt.get(), "special_deal");
            break;
        }
    } else {
        UIExtention::SetText(purchaseTxt.get(), "_owned");
        SetActive(purchaseBuyBtn.get(), false);
        SetActive(btnUsing.get(), true);
        const bool equipped = Vornic::UserData::GET_ID_ITEM_USING(item->itemType) == item->ID;
        UIExtention::SetText(usingTxt.get(), equipped ? "_used" : "_use");
    }
    Refresh(false);
}

void CollectionPanel::Refresh(bool firstSelect) {
    RefreshList(listSkinRope, ItemType::Rope, firstSelect);
    RefreshList(listSkinPin, ItemType::Pin, firstSelect);
    RefreshList(listBackground, ItemType::BackGround, firstSelect);
}

void CollectionPanel::RefreshList(const std::vector<engine::Ref<ItemButton>>& list, ItemType kind, bool firstSelect) {
    const int equipped = Vornic::UserData::GET_ID_ITEM_USING(kind);
    for (const auto& ref : list) {
        ItemButton* cell = ref.get();
        if (!cell) continue;
        const bool isEquipped = cell->CompareID(equipped);
        cell->ActiveUsingObj(isEquipped);
        if (firstSelect) {
            if (isEquipped)
                cell->OnSelect();
            else
                cell->OnDeSelect();
        }
        cell->Refresh();
    }
}

void CollectionPanel::RollToGold() { RollTo(goldRectTF.get(), "gold"); }
void CollectionPanel::RollToTicket() { RollTo(ticketRectTF.get(), "ticket"); }

void CollectionPanel::RollTo(engine::RectTransform* section, const char* name) {
    engine::RectTransform* content = contentIAP.get();
    engine::RectTransform* viewport = viewportIAP.get();
    if (!section || !content || !viewport) {
        engine::Log::Warning(std::string("CollectionPanel: the shop list has no ") + name + " section; it stays where it is");
        return;
    }
    // The section's place in the content: its own offset and those of the
    // holders between it and the content.
    float sectionY = 0.0f;
    for (engine::Transform* step = section; step && step != content; step = step->parent())
        if (auto* box = dynamic_cast<engine::RectTransform*>(step)) sectionY += box->anchoredPosition().y;
    const float range = std::max(0.0f, content->rect().height - viewport->rect().height);
    const float target = sectionY > 0.0f ? 0.0f : std::min(range, -sectionY);
    engine::DOAnchorPosY(content, target, kRollSeconds).SetId(this);
}
