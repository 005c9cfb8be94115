/*
 * Runs the skin tab: it fills the rope, pin and background lists, shows the selected skin with its
 * price or its use button, sells skins and scrolls the shop list. BuildCells has to come before
 * Initialize, which subscribes to the cells present at that moment. selectedItemObject links the
 * parts: SetPurchase stores it, and the buy and use buttons act on it. Purchases by gold, ad or
 * store meet in GrantAndAnnounce, as does a store purchase handed back later, which finds its skin
 * through the text made by PurchaseTag.
 */
#include "economy/CollectionPanel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "ads/AD_State.h"
#include "ads/AdsHelperWrapper.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "core/UserData.h"
#include "core/audio/AudioManager.h"
#include "economy/ItemButton.h"
#include "economy/PopUpNewItem.h"
#include "economy/SwipePanel.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/UiShortcuts.h"
#include "sdk/StateCapText.h"
#include "shop/InappHelper.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

using zentrik::sdk::StateCapText;

namespace {

void SetShown(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

void SetShown(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

} // namespace

// Raises the quantity from 0 to 1 and leaves an owned skin untouched, so calling it twice for one
// purchase writes once. The purchase callbacks rely on this: they call it directly and again
// through GrantAndAnnounce.
void CollectionPanel::GiveSkin(const Vornic::ItemObjectSO& item) {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data) {
        engine::Log::Error("CollectionPanel: no data manager to grant skin " + std::to_string(item.ID));
        return;
    }
    ItemData owned = data->GetItemData(item.itemType, item.ID);
    if (owned.quantity > 0) return;
    owned.quantity = 1;
    data->ModifyItemData(owned);
}

bool CollectionPanel::IsOwned(const Vornic::ItemObjectSO& item) {
    // Id 0 counts as owned for every kind, with or without an inventory line.
    if (item.ID == 0) return true;
    DataManager* data = engine::FindObjectOfType<DataManager>();
    return data && data->GetItemData(item.itemType, item.ID).quantity > 0;
}

// One store id serves all skins, so it cannot tell which skin was bought; BuyPackage is therefore
// also given the PurchaseTag.
std::string CollectionPanel::SkuSkin() {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    return data && !data->skuSkin.empty() ? data->skuSkin : std::string(kDefaultSkuSkin);
}

std::string CollectionPanel::PurchaseTag(const Vornic::ItemObjectSO& item) {
    return std::string(engine::EnumToString(item.itemType)) + ":" + std::to_string(item.ID);
}

// Reads the kind name before the first colon and the id after it, and accepts nothing else. With a
// valid kind, an id of 12 passes; 12x stops before the end, an empty id or one too large for int
// is an error, and -3 parses but is below 0.
std::optional<std::pair<ItemType, int>> CollectionPanel::ParsePurchaseTag(const std::string& tag) {
    const std::size_t colon = tag.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::optional<ItemType> kind = engine::EnumFromName<ItemType>(tag.substr(0, colon));
    int id = 0;
    const char* first = tag.data() + colon + 1;
    const char* last = tag.data() + tag.size();
    const auto [end, error] = std::from_chars(first, last, id);
    if (!kind || first == last || error != std::errc() || end != last || id < 0) return std::nullopt;
    return std::make_pair(*kind, id);
}

void CollectionPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    if (Vornic::SwipePanel* pager = swipePanel.get()) pager->Initialize(this);
    // Callbacks hold this reference and test it before use, as they may run after the tab is gone.
    engine::Ref<CollectionPanel> self(this);
    for (std::vector<engine::Ref<ItemButton>>* list : {&listSkinRope, &listSkinPin, &listBackground})
        for (const engine::Ref<ItemButton>& ref : *list)
            if (ItemButton* cell = ref.get())
                cell->OnSelectItem.Subscribe([self, list](ItemButton* chosen) {
                    // list points into the panel itself, so the panel must be known to exist
                    // before the list is touched.
                    if (!self) return;
                    // Keeps one selected cell per list; each list is handled apart, so choosing a
                    // pin leaves the selected rope alone.
                    for (const engine::Ref<ItemButton>& other : *list)
                        if (ItemButton* c = other.get(); c && c != chosen) c->OnDeSelect();
                });
    if (engine::Button* buy = purchaseBuyBtn.get()) {
        // Old listeners go first, or a second Initialize would make one click buy twice.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([self] {
            CollectionPanel* tab = self.get();
            if (!tab) return;
            AudioManager::PlayOnce(AUDIO_CLIP_NAME::SFX_UI_Button_Click);
            tab->PurchaseItem(tab->selectedItemObject);
        });
    }
    if (engine::Button* use = btnUsing.get()) {
        use->onClick.RemoveAllListeners();
        use->onClick.AddListener([self] {
            if (CollectionPanel* tab = self.get()) tab->Use();
        });
    }
    // The equipped skins are selected; the detail area shows the rope.
    Refresh(true);
    // btnSelected is shared by all item buttons, so the cell it names may belong to another panel;
    // only a cell of this one is shown.
    if (ItemButton* rope = ItemButton::btnSelected[ItemType::Rope].get(); rope && rope->collectionPanel.get() == this)
        SetPurchase(rope->itemObject);
    if (zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance()) {
        store->RegisterOwner(kPurchaseOwner, this);
        ownerRegistered_ = true;
    }
}

void CollectionPanel::OnDestroy() {
    // Only a panel that registered itself unregisters, so one that never did leaves another's
    // registration alone.
    if (!ownerRegistered_) return;
    if (zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance()) store->UnregisterOwner(kPurchaseOwner);
    ownerRegistered_ = false;
}

void CollectionPanel::BuildCells(const engine::Prefab& itemPrefab, engine::Transform* ropes, engine::Transform* pins,
                                 engine::Transform* backgrounds) {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data || !itemPrefab.build) {
        engine::Log::Error("CollectionPanel: no skins or no cell template; the skin lists stay empty");
        return;
    }
    struct ListOf {
        std::shared_ptr<Vornic::ItemObjectContainerSO> items;
        engine::Transform* holder;
        std::vector<engine::Ref<ItemButton>>* cells;
    };
    const ListOf lists[] = {{data->ropeMaterialContainer, ropes, &listSkinRope},
                            {data->pinObjectContainer, pins, &listSkinPin},
                            {data->backGroundContainer, backgrounds, &listBackground}};
    for (const ListOf& list : lists) {
        // A list that already has cells is skipped, so a second call adds no duplicates.
        if (!list.items || !list.holder || !list.cells->empty()) continue;
        for (const auto& item : list.items->container) {
            if (!item) continue;
            auto* cell = engine::Instantiate<ItemButton>(itemPrefab, list.holder);
            if (!cell) {
                engine::Log::Error("CollectionPanel: the cell template carries no item button");
                return;
            }
            cell->SetUp(this, item);
            list.cells->emplace_back(cell);
        }
    }
}

void CollectionPanel::SetPurchase(const std::shared_ptr<Vornic::ItemObjectSO>& item) {
    // Stored even when null: the buy and use handlers then change nothing.
    selectedItemObject = item;
    if (!item) {
        engine::Log::Warning("CollectionPanel: no skin to show");
        return;
    }
    SetShown(purchaseBuyBtn.get(), true);
    SetShown(rareTxt.get(), true);
    SetShown(purchaseTxt.get(), true);
    // The skin's own name from its table.
    UIExtention::SetValue(rareTxt.get(), item->itemName);
    UIExtention::SetText(purchaseTxt.get(), "_purchase", StateCapText::FirstCap);

    if (!IsOwned(*item)) {
        SetShown(btnUsing.get(), false);
        const PaymentType payment = item->payment.type;
        SetShown(coinTxt.get(), payment == PaymentType::GOLD);
        SetShown(adsIcon.get(), payment == PaymentType::ADS);
        SetShown(IAPTxt.get(), payment == PaymentType::IAP || payment == PaymentType::Limited);
        switch (payment) {
        case PaymentType::GOLD:
            if (engine::Text* txt = coinTxt.get()) {
                UIExtention::SetValue(txt, item->payment.price);
                // Gold equal to the price is enough: at a price of 500, 500 shows as affordable
                // and 499 does not. PurchaseItem compares the same way, so the colour and the sale
                // agree.
                txt->set_color(DataManager::Gold() < item->payment.price ? kShortOfGold : kAffordable);
            }
            break;
        case PaymentType::ADS: break;
        case PaymentType::IAP: {
            zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance();
            UIExtention::SetValue(IAPTxt.get(), store ? store->getPrice(SkuSkin()) : std::string());
            break;
        }
        case PaymentType::Limited:
            UIExtention::SetText(IAPTxt.get(), "limited");
            UIExtention::SetText(purchaseTxt.get(), "special_deal");
            break;
        }
    } else {
        UIExtention::SetText(purchaseTxt.get(), "_owned");
        SetShown(purchaseBuyBtn.get(), false);
        SetShown(btnUsing.get(), true);
        const bool equipped = Vornic::UserData::GET_ID_ITEM_USING(item->itemType) == item->ID;
        UIExtention::SetText(usingTxt.get(), equipped ? "_used" : "_use");
    }
    // Updates the cells without touching the selection. With true, RefreshList would move it back
    // to the equipped skins while the player looks at another one.
    Refresh(false);
}

void CollectionPanel::Refresh(bool firstSelect) {
    RefreshList(listSkinRope, ItemType::Rope, firstSelect);
    RefreshList(listSkinPin, ItemType::Pin, firstSelect);
    RefreshList(listBackground, ItemType::BackGround, firstSelect);
}

// The using mark and the selection are separate: the mark follows the equipped id on every call,
// the selection only when firstSelect is set.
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

void CollectionPanel::Use() {
    // A copy of the shared pointer, since SetPurchase assigns selectedItemObject while it still
    // reads its argument.
    const std::shared_ptr<Vornic::ItemObjectSO> item = selectedItemObject;
    if (!item || !IsOwned(*item)) return;
    if (DataManager* data = engine::FindObjectOfType<DataManager>()) data->SET_ID_ITEM_USING(item->itemType, item->ID);
    SetPurchase(item);
}

// Store and ad purchases finish in a callback, gold at once. The callbacks keep their own pointer
// to the item, so the skin paid for is granted even if another has been selected meanwhile.
void CollectionPanel::PurchaseItem(const std::shared_ptr<Vornic::ItemObjectSO>& item) {
    if (!item) return;
    engine::Ref<CollectionPanel> self(this);
    switch (item->payment.type) {
    case PaymentType::IAP: {
        zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance();
        if (!store) {
            engine::Log::Error("CollectionPanel: no store to buy skin " + PurchaseTag(*item));
            return;
        }
        // The skin is granted even when the tab has gone meanwhile.
        store->BuyPackage(
            SkuSkin(), kWhereShop,
            [self, item](const PurchaseCallback& result) {
                if (result.status != 1) return;
                GiveSkin(*item);
                if (CollectionPanel* tab = self.get()) tab->GrantAndAnnounce(item);
            },
            kPurchaseOwner, PurchaseTag(*item));
        break;
    }
    case PaymentType::ADS:
        AdsHelperWrapper::ShowGift(
            kBuySkin,
            [self, item](zentrik::sdk::AD_State state) {
                if (state != zentrik::sdk::AD_State::AD_REWARD_OK) return;
                GiveSkin(*item);
                if (CollectionPanel* tab = self.get()) tab->GrantAndAnnounce(item);
            },
            false);
        break;
    case PaymentType::GOLD: {
        DataManager* data = engine::FindObjectOfType<DataManager>();
        if (!data || DataManager::Gold() < item->payment.price) return;
        data->AddGold(-item->payment.price, kBuyItem);
        GrantAndAnnounce(item);
        break;
    }
    case PaymentType::Limited: break;
    }
}

// Expects a non-null item. The grant comes before the popup, so the skin is kept even if no popup
// can be shown.
void CollectionPanel::GrantAndAnnounce(const std::shared_ptr<Vornic::ItemObjectSO>& item) {
    GiveSkin(*item);
    engine::Ref<CollectionPanel> self(this);
    UIManager* manager = UIManager::Instance();
    PopUpNewItem* popup = manager ? manager->ShowPopup<PopUpNewItem>([self] {
        // When the popup closes, the detail area is redrawn for the skin selected at that time,
        // which need not be the one granted.
        if (CollectionPanel* tab = self.get()) tab->SetPurchase(tab->selectedItemObject);
    })
                                  : nullptr;
    if (!popup) {
        engine::Log::Warning("CollectionPanel: the new-item popup is not loaded; skin " + PurchaseTag(*item) +
                             " is granted without it");
        // No popup means no closing callback, so the redraw happens here.
        SetPurchase(selectedItemObject);
        return;
    }
    popup->collectionPanel = this;
    popup->SetInformation(item);
}

std::shared_ptr<Vornic::ItemObjectSO> CollectionPanel::FindItem(ItemType kind, int id) const {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data) return nullptr;
    std::shared_ptr<Vornic::ItemObjectContainerSO> container;
    // Kinds without a skin table give null, which OnItemPurchaseHandedBack treats as a tag that
    // names no skin.
    switch (kind) {
    case ItemType::Rope: container = data->ropeMaterialContainer; break;
    case ItemType::Pin: container = data->pinObjectContainer; break;
    case ItemType::BackGround: container = data->backGroundContainer; break;
    default: break;
    }
    return container ? container->GetItemObject(id, kind) : nullptr;
}

void CollectionPanel::OnPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                                           const PurchaseCallback& result) {
    // This form carries no tag; the empty text cannot be parsed, so the purchase is logged and
    // nothing is granted.
    OnItemPurchaseHandedBack(catalogueId, where, {}, result);
}

void CollectionPanel::OnItemPurchaseHandedBack(const std::string& catalogueId, const std::string&,
                                               const std::string& item, const PurchaseCallback& result) {
    const auto named = ParsePurchaseTag(item);
    const std::shared_ptr<Vornic::ItemObjectSO> skin = named ? FindItem(named->first, named->second) : nullptr;
    if (!skin || result.status != 1) {
        engine::Log::Error("CollectionPanel: a handed-back purchase of " + catalogueId + " names no skin (\"" + item +
                           "\"); nothing is granted");
        return;
    }
    engine::Log::Info("CollectionPanel: skin " + item + " paid before the game stopped is granted");
    GrantAndAnnounce(skin);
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
    // Offsets add up on the way to the content: a section at -100 in a holder at -500 lies at
    // -600. Steps that are not rect transforms count nothing.
    for (engine::Transform* step = section; step && step != content; step = step->parent())
        if (auto* box = dynamic_cast<engine::RectTransform*>(step)) sectionY += box->anchoredPosition().y;
    // Content shorter than the viewport gives a range of 0, and the list goes back to its top.
    const float range = std::max(0.0f, content->rect().height - viewport->rect().height);
    // The target stays between 0 and range, so it lies past neither end of the list. With content
    // 2000 high, a viewport of 1600 and the section at -600, range is 400 and so is the target;
    // with a viewport of 1200, range is 800 and the target 600.
    const float target = sectionY > 0.0f ? 0.0f : std::min(range, -sectionY);
    engine::DOAnchorPosY(content, target, kRollSeconds).SetId(this);
}
