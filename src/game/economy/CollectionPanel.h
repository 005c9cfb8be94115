#pragma once
// The skins shop tab of the main menu: the rope, pin and background skin
// lists and the detail area of the selected skin with its price, its buy
// button and its use button. The tab shows a skin in the detail area and
// keeps the lists' equipped marks and locks up to date; it does not buy or
// equip a skin, and has no pager.

#include <memory>
#include <vector>

#include "core/ItemObjectSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuTabPanel.h"

class ItemButton;

class CollectionPanel : public MenuTabPanel {
    COMPONENT(, CollectionPanel)
public:
    // The price text of a gold skin the player cannot afford, and of one he can.
    static constexpr glm::vec4 kShortOfGold{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kAffordable{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Ref<engine::Button> purchaseBuyBtn;
    engine::Ref<engine::Button> btnUsing;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> IAPTxt;
    engine::Ref<engine::Text> rareTxt;
    engine::Ref<engine::Text> purchaseTxt;
    engine::Ref<engine::Text> usingTxt;
    engine::Ref<engine::GameObject> adsIcon;
    std::shared_ptr<Vornic::ItemObjectSO> selectedItemObject;
    std::vector<engine::Ref<ItemButton>> listSkinPin;
    std::vector<engine::Ref<ItemButton>> listSkinRope;
    std::vector<engine::Ref<ItemButton>> listBackground;
    // The shop page's offers list: its ticket and gold sections, its content
    // and its viewport.
    engine::Ref<engine::RectTransform> ticketRectTF;
    engine::Ref<engine::RectTransform> goldRectTF;
    engine::Ref<engine::RectTransform> contentIAP;
    engine::Ref<engine::RectTransform> viewportIAP;

    // Seconds the offers list takes to scroll to a section.
    static constexpr float kRollSeconds = 0.3f;

    // A skin is owned when the player holds one, and item 0 of every kind always.
    static bool IsOwned(const Vornic::ItemObjectSO& item);

    // Shows the skin in the detail area: its price and buy button while it is
    // not owned, else its use button; then refreshes the lists.
    void SetPurchase(const std::shared_ptr<Vornic::ItemObjectSO>& item);
    // Marks each list's equipped skin; with firstSelect also selects it.
    void Refresh(bool firstSelect);
    void DisposePanel() override {}
    // Scroll the offers list so the gold (or ticket) section is at the top,
    // as far as the list scrolls.
    void RollToGold();
    void RollToTicket();

private:
    void RollTo(engine::RectTransform* section, const char* name);
    void RefreshList(const std::vector<engine::Ref<ItemButton>>& list, ItemType kind, bool firstSelect);
};
