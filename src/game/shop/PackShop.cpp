/*
 * Fills a shop card from the first option of its pack and handles what follows a purchase made on
 * it. ReInitialize runs the base step first, then divides the gifts between the big slot and the
 * list. Sprites come separately, through SetBackground. A purchase passes through the base class
 * before the shop is notified and the special pack is armed again.
 */
#include "shop/PackShop.h"

#include "core/Observer.h"
#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_ControlPack.h"
#include "ui/ListResUI.h"
#include "ui/ResUI.h"

// Null means that the pack has no data or no option, while an option without gifts gives a pointer
// to an empty list, so callers must check for both.
const std::vector<DataResource>* PackShop::FirstGifts(const BasePack& pack) {
    if (!pack.hasData) return nullptr;
    const std::vector<GroupPackData>& options = pack.data.groupData();
    return options.empty() ? nullptr : &options.front().gifts;
}

void PackShop::ReArmSpecialPack(const BasePack& pack, bool withResetCount) {
    if (pack.where != kPlacementMiniShop) return;
    AbsIAPManager* manager = pack.iapManager.get();
    auto* control = manager ? manager->GetComponentIAP<Vornic::ComIAP_ControlPack>() : nullptr;
    if (!control) return;
    control->ActiveSpecialPack();
    if (withResetCount) control->ResetCountShowPack();
}

void PackShop::SetBackground(const DataPackageShopUI* theme) {
    if (!theme) return;
    if (engine::Image* background = _imgBackground.get()) background->set_sprite(theme->SpriteBackground);
    // A theme without the sprite switches the layer's object off, and a later theme that has one
    // switches it on again.
    auto apply = [](const engine::Ref<engine::Image>& image, const std::optional<engine::Sprite>& sprite) {
        engine::Image* target = image.get();
        if (!target) return;
        if (sprite) target->set_sprite(*sprite);
        target->gameObject()->SetActive(sprite.has_value());
    };
    apply(_imgContent, theme->SpriteContent);
    apply(_imgFXContent, theme->SpriteFXContent);
}

void PackShop::ReInitialize() {
    BasePack::ReInitialize();
    const std::vector<DataResource>* gifts = FirstGifts(*this);
    if (!gifts) return;
    if (ResUI* big = bigRes.get()) {
        if (!gifts->empty()) big->Init(&gifts->front());
        // The list takes what follows the first gift: of three gifts, the big slot shows the first
        // and the list the other two. No gifts is a case of its own, since begin() + 1 would run
        // past the end.
        if (ListResUI* rest = listResUI.get())
            rest->Init(gifts->empty() ? std::vector<DataResource>{}
                                      : std::vector<DataResource>(gifts->begin() + 1, gifts->end()));
    } else if (ListResUI* all = listResUI.get()) {
        all->Init(*gifts);
    }
}

void PackShop::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    BasePack::OnBuySuccess(gift, idx, sku);
    master::Observer::Notify(master::ObserverName::purchase_success_shop_pack, {}, true);
    ReArmSpecialPack(*this, true);
}

void PackShop::Hide(bool) { gameObject()->SetActive(false); }
