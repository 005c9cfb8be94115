#pragma once
// The skins shop tab of the main menu: a pager with the offers list on its
// first page and the skins on its second, where the rope, pin and
// background lists sit under the detail area of the selected skin (its
// preview, price, buy button and use button). A skin is bought with gold,
// a rewarded ad or the store (limited skins are not sold here), announced by
// the new-item popup and equipped only by a use button. A store purchase
// handed back after a restart grants its skin once, as the saved pending
// purchase names it.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ItemObjectSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/IPurchaseOwner.h"
#include "ui/MenuTabPanel.h"

namespace engine::ui {
class Node;
}
namespace Vornic {
class SwipePanel;
}
class CubeShop;
class ItemButton;

class CollectionPanel : public MenuTabPanel, public IPurchaseOwner {
    COMPONENT(, CollectionPanel)
public:
    // The price text of a gold skin the player cannot afford, and of one he can.
    static constexpr glm::vec4 kShortOfGold{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
    // The reason of a gold purchase, the placements of the ad and the store.
    static constexpr const char* kBuyItem = "buy_item";
    static constexpr const char* kBuySkin = "buy_skin";
    static constexpr const char* kWhereShop = "shop";
    static constexpr const char* kDefaultSkuSkin = "premium_item";
    // The key the store hands the tab's purchases back under.
    static constexpr const char* kPurchaseOwner = "CollectionPanel";
    // Seconds the offers list takes to scroll to a section.
    static constexpr float kRollSeconds = 0.3f;
    // The pager's pages.
    static constexpr int kPageOffers = 0;
    static constexpr int kPageSkins = 1;

    engine::Ref<engine::Button> purchaseBuyBtn;
    engine::Ref<engine::Button> btnUsing;
    // The preview of the selected skin.
    engine::Ref<engine::Image> ropeDemoImg;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> IAPTxt;
    engine::Ref<engine::Text> rareTxt;
    engine::Ref<engine::Text> purchaseTxt;
    engine::Ref<engine::Text> usingTxt;
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::Image> btnImg;
    engine::Ref<Vornic::SwipePanel> swipePanel;
    // The shop page's offers list: its ticket and gold sections, its content
    // and its viewport.
    engine::Ref<engine::RectTransform> ticketRectTF;
    engine::Ref<engine::RectTransform> goldRectTF;
    engine::Ref<engine::RectTransform> contentIAP;
    engine::Ref<engine::RectTransform> viewportIAP;
    std::shared_ptr<Vornic::ItemObjectSO> selectedItemObject;
    std::vector<engine::Ref<ItemButton>> listSkinPin;
    std::vector<engine::Ref<ItemButton>> listSkinRope;
    std::vector<engine::Ref<ItemButton>> listBackground;

    // A skin is owned when the player holds one, and item 0 of every kind always.
    static bool IsOwned(const Vornic::ItemObjectSO& item);
    // The player owns the skin from now on (once: a second grant adds nothing).
    static void GiveSkin(const Vornic::ItemObjectSO& item);
    // The store's catalogue id of every premium skin.
    static std::string SkuSkin();
    // How a pending store purchase names its skin ("Rope:6"), and back.
    static std::string PurchaseTag(const Vornic::ItemObjectSO& item);
    static std::optional<std::pair<ItemType, int>> ParsePurchaseTag(const std::string& tag);

    void Initialize(MainScreenUI* screen) override;
    // Shows the skin in the detail area: its price and buy button while it is
    // not owned, else its use button; then refreshes the lists.
    void SetPurchase(const std::shared_ptr<Vornic::ItemObjectSO>& item);
    // Marks each list's equipped skin; with firstSelect also selects it.
    void Refresh(bool firstSelect);
    // Equips the selected skin when it is owned.
    void Use();
    // Buys the skin by its payment: the store, a rewarded ad, or gold when
    // the player has enough; a limited skin is not sold here.
    void PurchaseItem(const std::shared_ptr<Vornic::ItemObjectSO>& item);
    void DisposePanel() override {}
    // Scroll the offers list so the gold (or ticket) section is at the top,
    // as far as the list scrolls.
    void RollToGold();
    void RollToTicket();

    // A premium skin paid while the game was stopped.
    void OnPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                              const PurchaseCallback& result) override;
    void OnItemPurchaseHandedBack(const std::string& catalogueId, const std::string& where, const std::string& item,
                                  const PurchaseCallback& result) override;

    // Builds the tab on a menu page: the pager, the offers list, the skins
    // page with its detail area, preview and three lists.
    static CollectionPanel* BuildTab(engine::ui::Node& page);

protected:
    void OnDestroy() override;

private:
    // One cell per skin of each kind of the data manager, under its list's holder.
    void BuildCells(const engine::Prefab& cell, engine::Transform* ropes, engine::Transform* pins,
                    engine::Transform* backgrounds);
    void RollTo(engine::RectTransform* section, const char* name);
    void RefreshList(const std::vector<engine::Ref<ItemButton>>& list, ItemType kind, bool firstSelect);
    // Gives the player the skin and announces it; the detail area is redrawn
    // when the announcement closes.
    void GrantAndAnnounce(const std::shared_ptr<Vornic::ItemObjectSO>& item);
    std::shared_ptr<Vornic::ItemObjectSO> FindItem(ItemType kind, int id) const;

    bool ownerRegistered_ = false;
};
