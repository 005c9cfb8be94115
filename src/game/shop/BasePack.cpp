/*
 * Fills a pack popup from a copied pack definition and carries an option from tap to completed
 * purchase. Initialize copies the definition, wires the buttons through Setup and fills the slots
 * through ReInitialize. A tap goes through OnClickBuy to the store, and a successful answer ends
 * in a PackPurchase whether or not the popup is still open. The close button, an expired counter
 * and an offer that is no longer live all end in Hide, which hands over to the next waiting offer.
 */
#include "shop/BasePack.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "sdk/LogEvent.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"
#include "shop/InappHelper.h"
#include "shop/PackPurchase.h"
#include "shop/PackPurchaseRoads.h"

using zentrik::sdk::InappHelper;

namespace {

// A pack's timeActive is in seconds, while its activation time and the clock are in milliseconds.
constexpr std::int64_t kPackMsPerSecond = 1000;

void ShowIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

void WriteIfSet(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

// Empty without a sku or a store service; InitGroupPack takes an empty sale price to mean that no
// sale can be shown.
std::string DisplayPriceOf(const std::string& sku) {
    if (sku.empty()) return {};
    InappHelper* store = InappHelper::Instance();
    return store ? store->getPrice(sku) : std::string();
}

} // namespace

// Runs once, as a second run would add the listeners again and one tap would buy twice. A slot's
// position becomes the option index, so packs must keep the order of the definition's options.
void BasePack::Setup() {
    if (isSetup) return;
    isSetup = true;
    engine::Ref<BasePack> self(this);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (engine::Button* buy = packs[i].buyButton.get()) {
            const auto index = static_cast<std::int32_t>(i);
            buy->onClick.AddListener([self, index] {
                if (self) self->OnClickBuy(index);
            });
        }
    }
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener([self] {
            if (self) self->Hide(false);
        });
}

void BasePack::Show() {
    isDispose = false;
    gameObject()->SetActive(true);
    LogEvent::LogIAPShow("in_game", IAP_ShowType::pack, IAP_ShowAction::auto_show, engine::EnumToString(type));
    // Hide sets this to -1, so a value above 0 means the popup was shown and its closing is to be
    // logged.
    if (!(timeStartShow > 0.0f)) timeStartShow = engine::Time::time();
}

void BasePack::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    iapManager = absIAP;
    where = placement;
    type = tp;
    DB_Pack* found = absIAP ? absIAP->GetPromoData(tp) : nullptr;
    hasData = found != nullptr;
    if (found) data = *found;
    Setup();
    ReInitialize();
}

// hasSale is fixed here and steers both the prices and the sku a tap buys, so a sale that starts
// or ends later needs another call. An offer that is not live destroys the popup, so callers must
// not count on it afterwards.
void BasePack::ReInitialize() {
    AbsIAPManager* manager = iapManager.get();
    if (!hasData || !manager || !manager->IsActive(data.type)) {
        Hide(false);
        return;
    }
    hasSale = manager->IsSale(data.type);
    const std::vector<GroupPackData>& options = data.groupData();
    for (std::size_t idx = 0; idx < packs.size(); ++idx) {
        if (idx >= options.size()) {
            engine::Log::Error("IAP: the popup of " + engine::EnumToString(type) + " has more option slots than options");
            break;
        }
        InitGroupPack(packs[idx], options[idx], static_cast<std::int32_t>(idx));
    }
    const std::vector<std::string>& lines = data.des();
    for (std::size_t j = 0; j < des.size(); ++j) {
        const bool shown = j < lines.size() && !lines[j].empty();
        if (shown) WriteIfSet(des[j].txtDes, lines[j]);
        ShowIfSet(des[j].holdDes, shown);
    }
    WriteIfSet(txtTitle, data.name());
    ShowIfSet(holdTime, data.timeActive() > 0);
}

void BasePack::InitGroupPack(GroupPack& group, const GroupPackData& option, std::int32_t) {
    const std::string salePrice = DisplayPriceOf(option.saleSku);
    const std::string price = DisplayPriceOf(option.sku);
    // The sale shows only when the store gave a price for the sale sku; otherwise the normal price
    // stands alone and the old-price text is hidden.
    const bool onSale = hasSale && !salePrice.empty();
    WriteIfSet(group.txtPrice, onSale ? salePrice : price);
    if (group.txtOldPrice) {
        group.txtOldPrice->gameObject()->SetActive(onSale);
        WriteIfSet(group.txtOldPrice, price);
    }
    WriteIfSet(group.txtXValue, option.xValue);
    WriteIfSet(group.txtSaleValue, option.saleValue);
    ShowIfSet(group.objSaleValue, !option.saleValue.empty());
    ShowIfSet(group.objXValue, !option.xValue.empty());
    InappHelper* store = InappHelper::Instance();
    ShowIfSet(group.objRemoveAds, store && store->getRemoveAllAds(option.sku));
    ShowIfSet(group.objRemoveAdsFull, store && store->getRemoveAdsFull(option.sku));
    ShowIfSet(group.objVip, store && store->getPointVip(option.sku) > 0);
}

void BasePack::OnClickBuy(std::int32_t index) {
    const std::vector<GroupPackData>& options = data.groupData();
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
    const GroupPackData& option = options[static_cast<std::size_t>(index)];
    const std::string id = hasSale && !option.saleSku.empty() ? option.saleSku : option.sku;
    LogEvent::LogIAPClick(where, IAP_ShowType::pack, engine::EnumToString(type), IAP_ShowAction::click_button);
    InappHelper* store = InappHelper::Instance();
    if (!store) {
        engine::Log::Error("IAP: no store service to buy " + id);
        return;
    }
    // The completion keeps its own values: a purchase answered after the
    // popup closed still completes.
    const PackPurchase purchase = PurchaseOf(option.gifts, index, id);
    const std::string popupClass(TypeName());
    engine::Ref<BasePack> self(this);
    store->BuyPackage(
        id, where,
        [self, purchase, popupClass](const PurchaseCallback& result) {
            if (result.status != 1) return;
            // An open popup completes through the virtual OnBuySuccess, so a subclass can add its
            // own handling. For a closed one the class name was taken at the tap, since the object
            // may be gone by now.
            if (self && !self->isDispose)
                self->OnBuySuccess(purchase.gifts, purchase.idx, purchase.sku);
            else
                PackPurchaseRoads::Complete(popupClass, purchase);
        },
        IAPManager::kPurchaseOwner);
}

void BasePack::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    PurchaseOf(gift, idx, sku).Complete(this);
}

std::vector<DataResource> BasePack::FirstGroupGifts() const {
    if (!hasData || data.groupData().empty()) return {};
    return data.groupData().front().gifts;
}

// Copies what the completion needs, so the result outlives the popup. OnClickBuy's copy holds
// OnActionByDone as it was at the tap, while OnBuySuccess builds a new one with the callback set
// by then.
PackPurchase BasePack::PurchaseOf(const std::vector<DataResource>& gift, std::int32_t idx,
                                  const std::string& sku) const {
    PackPurchase purchase;
    purchase.type = type;
    purchase.idx = idx;
    purchase.gifts = gift;
    purchase.sku = sku;
    purchase.where = where;
    purchase.iapManager = iapManager;
    purchase.onActionByDone = OnActionByDone;
    return purchase;
}

void BasePack::Hide(bool) {
    AudioManager::Instance()->PlayOneShot(std::string_view(kCloseSound));
    if (isDispose) return;
    isDispose = true;
    if (timeStartShow > 0.0f && hasData)
        LogEvent::LogIAPShow(where, IAP_ShowType::pack, IAP_ShowAction::auto_show, engine::EnumToString(type));
    timeStartShow = -1.0f;
    if (AbsIAPManager* manager = iapManager.get()) {
        // The scheduler must forget this popup first, because ShowPromo shows nothing while a pack
        // popup counts as shown. isDispose is already set, so a nested Hide stops early.
        manager->RemovePromoShow();
        manager->ShowPromo(where, true);
    }
    engine::Object::Destroy(gameObject());
}

// Shows the two largest units that matter: 90,000,000 ms gives "01d:01h", 5,400,000 gives
// "01h:30m" and 65,000 gives "01:05".
std::string BasePack::FormatTimeLeft(std::int64_t leftMs) {
    const engine::TimeSpan left = engine::TimeSpan::FromMilliseconds(leftMs);
    if (left.Days() >= 1) return engine::Format("{0:00}d:{1:00}h", left.Days(), left.Hours());
    if (left.Hours() >= 1) return engine::Format("{0:00}h:{1:00}m", left.Hours(), left.Minutes());
    return engine::Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

void BasePack::FixedUpdate() {
    if (!hasData || !txtTime || data.timeActive() <= 0) return;
    AbsIAPManager* manager = iapManager.get();
    if (!manager) return;
    const std::int64_t left = manager->GetTimeActive(type) + data.timeActive() * kPackMsPerSecond - IAPManager::Now();
    txtTime->set_text(FormatTimeLeft(left));
    // Whole seconds decide, so the popup closes once the counter reads 00:00: 999 ms left divides
    // to 0.
    if (left / kPackMsPerSecond <= 0) Hide(false);
}

void BasePack::AnimationPackage(float timeMove) {
    engine::RectTransform* root = _rectRoot.get();
    if (!root) return;
    // The rest position is saved once; taking it again during a slide would store a place off to
    // the side and shift the popup for good.
    if (!isSetAnchord) {
        anchordSave = root->anchoredPosition();
        isSetAnchord = true;
    }
    root->set_anchoredPosition({anchordSave.x + kSlideFrom, anchordSave.y});
    engine::Ref<engine::RectTransform> target(root);
    const glm::vec2 rest = anchordSave;
    // With timeMove 0.5 the slide runs from x + 1080 to x - 20 in 0.4 s, then back to x in 0.1 s,
    // so timeMove must exceed kSlideSettle. The id lets OnDisable stop it.
    engine::DOTween::Sequence()
        .SetId(this)
        .Append(engine::DOAnchorPosX(root, rest.x - kSlideOvershoot, timeMove - kSlideSettle))
        .Append(engine::DOAnchorPosX(root, rest.x, kSlideSettle))
        .OnComplete([target, rest] {
            if (target) target->set_anchoredPosition(rest);
        });
}

void BasePack::OnDisable() { engine::DOTween::Kill(this); }
