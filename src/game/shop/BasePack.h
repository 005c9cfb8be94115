#pragma once
// The base of every pack popup and pack card: it shows a pack's options with
// their prices (the sale price while the pack is on sale), badges and a
// time-left counter, starts a purchase through the store service when an
// option's buy button is tapped, and on a completed purchase grants the
// option, records it and closes when the pack is sold out. Made by the
// scheduler from a loaded template (then Initialize), or placed by a screen
// that initialises it itself.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/DB_Pack.h"
#include "shop/GroupPackData.h"
#include "shop/PackPurchase.h"
#include "shop/PackType.h"

class AbsIAPManager;

// One description slot.
class GroupDesPack {
public:
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::GameObject> holdDes;
};

// One option slot.
class GroupPack {
public:
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtOldPrice;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> txtXValue;
    engine::Ref<engine::GameObject> objXValue;
    engine::Ref<engine::Text> txtSaleValue;
    engine::Ref<engine::GameObject> objSaleValue;
    engine::Ref<engine::Text> txtVipPoint;
    engine::Ref<engine::GameObject> objVip;
    engine::Ref<engine::GameObject> objRemoveAds;
    engine::Ref<engine::GameObject> objRemoveAdsFull;
};

class BasePack : public engine::Component {
    COMPONENT(, BasePack)
public:
    static constexpr const char* kCloseSound = "SFX_ClosePopup";
    // The slide-in starts this far right and overshoots this far left.
    static constexpr float kSlideFrom = 1080.0f;
    static constexpr float kSlideOvershoot = 20.0f;
    static constexpr float kSlideSettle = 0.1f;

    std::function<void(const std::vector<DataResource>&)> OnActionByDone;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::GameObject> holdTime;
    std::vector<GroupDesPack> des;
    std::vector<GroupPack> packs;
    std::string prefixVip;
    std::string suffixesVip;
    master::PackType type = master::PackType::StarterPack;
    // The definition as looked up at Initialize (a copy with its configuration).
    DB_Pack data;
    bool hasData = false;
    std::string where;
    bool hasSale = false;
    engine::Ref<AbsIAPManager> iapManager;
    bool isDispose = false;

    virtual void Setup();
    virtual void Show();
    virtual void ReInitialize();
    virtual void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where);
    virtual void InitGroupPack(GroupPack& group, const GroupPackData& option, std::int32_t idx);
    virtual void OnClickBuy(std::int32_t index);
    void FixedUpdate() override;
    virtual void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku);
    virtual void Hide(bool hasShowOutAnim);

    master::PackType TypePackage() const { return type; }
    engine::RectTransform* RectRoot() const { return _rectRoot.get(); }
    void SetRectRoot(engine::RectTransform* root) { _rectRoot = root; }
    void AnimationPackage(float timeMove);

    // The counter's text for a time left in milliseconds.
    static std::string FormatTimeLeft(std::int64_t leftMs);

protected:
    void OnDisable() override;
    // The gifts of the pack's first option (none without options).
    std::vector<DataResource> FirstGroupGifts() const;
    // This popup's purchase of the option, as its completion takes it.
    PackPurchase PurchaseOf(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) const;

private:
    bool isSetup = false;
    float timeStartShow = 0.0f;
    engine::Ref<engine::RectTransform> _rectRoot;
    glm::vec2 anchordSave{0.0f, 0.0f};
    bool isSetAnchord = false;
};
