// The offer-pack popups of the game scene: the general offer and the
// subscription popup, each a dimmed panel with the pack's title, description
// lines, time-left counter, option with its price and badges, and close
// button. The pack scheduler loads them by name.

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "shop/BasePack.h"
#include "shop/PackGeneral.h"
#include "shop/SubPack.h"

namespace ui = engine::ui;

namespace {

constexpr float kPanelWidth = 960.0f;
constexpr float kPanelHeight = 1300.0f;
constexpr float kDimAlpha = 0.75f;
constexpr int kTitleFont = 72;
constexpr int kLineFont = 44;
constexpr int kPriceFont = 64;
constexpr int kBadgeFont = 40;
constexpr int kLinkFont = 34;
constexpr float kLineHeight = 70.0f;
constexpr float kBuyWidth = 520.0f;
constexpr float kBuyHeight = 160.0f;
constexpr float kBadgeSize = 150.0f;
constexpr float kCloseSize = 110.0f;
constexpr int kDescriptionSlots = 3;

// Names the texts and images show; taps go to the buttons only.
void Clickless(const ui::Node& node) {
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

ui::Node Label(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               const std::string& text, int font) {
    ui::Node label = ui::Node(parent, name).Rect(anchor, size, position).Text(text, font);
    Clickless(label);
    return label;
}

// The panel every pack popup shares: dim, body, title, descriptions, counter
// and close button; the option slots come after.
ui::Node PackPanel(ui::Node& root, BasePack& pack) {
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
    ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image("bg_popup");
    pack.SetRectRoot(body.rect());
    pack.txtTitle = Label(body, "Title", {0.5f, 1.0f}, {kPanelWidth, 140.0f}, {0.0f, -90.0f}, "", kTitleFont).text();
    for (int j = 0; j < kDescriptionSlots; ++j) {
        ui::Node hold = ui::Node(body, "Des" + std::to_string(j))
                            .Rect({0.5f, 1.0f}, {kPanelWidth - 80.0f, kLineHeight},
                                  {0.0f, -260.0f - kLineHeight * static_cast<float>(j)});
        GroupDesPack slot;
        slot.holdDes = hold.go();
        slot.txtDes = Label(hold, "Txt", {0.5f, 0.5f}, {kPanelWidth - 80.0f, kLineHeight}, {}, "", kLineFont).text();
        pack.des.push_back(slot);
    }
    ui::Node time = ui::Node(body, "HoldTime").Rect({0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -520.0f}).Image("bg_counter_bar");
    Clickless(time);
    pack.holdTime = time.go();
    pack.txtTime = Label(time, "TxtTime", {0.5f, 0.5f}, {360.0f, 80.0f}, {}, "", kLineFont).text();
    ui::Node close = ui::Node(body, "BtnClose")
                         .Rect({1.0f, 1.0f}, {kCloseSize, kCloseSize}, {-kCloseSize / 2.0f - 20.0f, -kCloseSize / 2.0f - 20.0f})
                         .Image("btn_red")
                         .Button();
    Label(close, "Txt", {0.5f, 0.5f}, {kCloseSize, kCloseSize}, {}, "X", kPriceFont);
    pack.btnClose = close.button();
    return body;
}

// One option: the buy button with its price (and the old price while on
// sale) and the value, sale, VIP and no-ads badges.
GroupPack OptionSlot(ui::Node& body, float y) {
    GroupPack slot;
    ui::Node buy = ui::Node(body, "BtnBuy").Rect({0.5f, 0.0f}, {kBuyWidth, kBuyHeight}, {0.0f, y}).Image("btn_green").Button();
    slot.buyButton = buy.button();
    slot.txtPrice = Label(buy, "TxtPrice", {0.5f, 0.5f}, {kBuyWidth, kBuyHeight}, {}, "", kPriceFont).text();
    slot.txtOldPrice = Label(body, "TxtOldPrice", {0.5f, 0.0f}, {kBuyWidth, 70.0f}, {0.0f, y + kBuyHeight}, "", kBadgeFont).text();
    ui::Node x = ui::Node(body, "ObjXValue").Rect({0.0f, 0.0f}, {kBadgeSize, kBadgeSize}, {140.0f, y + 40.0f}).Image("badge_yellow");
    Clickless(x);
    slot.objXValue = x.go();
    slot.txtXValue = Label(x, "Txt", {0.5f, 0.5f}, {kBadgeSize, kBadgeSize}, {}, "", kBadgeFont).text();
    ui::Node sale = ui::Node(body, "ObjSaleValue").Rect({1.0f, 0.0f}, {kBadgeSize, kBadgeSize}, {-140.0f, y + 40.0f}).Image("badge_red");
    Clickless(sale);
    slot.objSaleValue = sale.go();
    slot.txtSaleValue = Label(sale, "Txt", {0.5f, 0.5f}, {kBadgeSize, kBadgeSize}, {}, "", kBadgeFont).text();
    slot.objVip = Label(body, "ObjVip", {0.5f, 0.0f}, {300.0f, 60.0f}, {-260.0f, y + kBuyHeight + 70.0f}, "VIP", kBadgeFont).go();
    slot.objRemoveAds =
        Label(body, "ObjRemoveAds", {0.5f, 0.0f}, {300.0f, 60.0f}, {260.0f, y + kBuyHeight + 70.0f}, "NO ADS", kBadgeFont).go();
    slot.objRemoveAdsFull = Label(body, "ObjRemoveAdsFull", {0.5f, 0.0f}, {300.0f, 60.0f},
                                  {260.0f, y + kBuyHeight + 130.0f}, "NO ADS EVER", kBadgeFont)
                                .go();
    return slot;
}

constexpr float kOptionY = 180.0f;

engine::Prefab PackGeneralTemplate() {
    return engine::Prefab{"PackGeneral", [](engine::Transform* parent) {
                              ui::Node root(parent, "PackGeneral");
                              auto* pack = root.go()->AddComponent<PackGeneral>();
                              ui::Node body = PackPanel(root, *pack);
                              pack->packs.push_back(OptionSlot(body, kOptionY));
                              return root.go();
                          }};
}

engine::Prefab SubPackTemplate() {
    return engine::Prefab{"SubPack", [](engine::Transform* parent) {
                              ui::Node root(parent, "SubPack");
                              auto* pack = root.go()->AddComponent<SubPack>();
                              ui::Node body = PackPanel(root, *pack);
                              pack->packs.push_back(OptionSlot(body, kOptionY + 120.0f));
                              ui::Node policy = ui::Node(body, "BtnPolicy").Rect({0.0f, 0.0f}, {400.0f, 70.0f}, {240.0f, 60.0f}).Button();
                              Label(policy, "Txt", {0.5f, 0.5f}, {400.0f, 70.0f}, {}, "Privacy policy", kLinkFont);
                              pack->btnPolicy = policy.button();
                              ui::Node terms = ui::Node(body, "BtnTermOfUs").Rect({1.0f, 0.0f}, {400.0f, 70.0f}, {-240.0f, 60.0f}).Button();
                              Label(terms, "Txt", {0.5f, 0.5f}, {400.0f, 70.0f}, {}, "Terms of use", kLinkFont);
                              pack->btnTermOfUs = terms.button();
                              pack->desPolicy = Label(body, "DesPolicy", {0.5f, 0.0f}, {kPanelWidth - 80.0f, 60.0f}, {0.0f, 130.0f},
                                                      "Renews weekly until cancelled", kLinkFont)
                                                    .go();
                              return root.go();
                          }};
}

} // namespace

void GameScene::RegisterPackPopups() {
    for (engine::Prefab prefab : {PackGeneralTemplate(), SubPackTemplate()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}
