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

constexpr float kPackPanelWidth = 960.0f;
constexpr float kPackPanelHeight = 1300.0f;
constexpr float kPackDimAlpha = 0.75f;
constexpr int kPackTitleFont = 72;
constexpr int kPackLineFont = 44;
constexpr int kPackPriceFont = 64;
constexpr int kPackBadgeFont = 40;
constexpr int kPackLinkFont = 34;
constexpr float kPackLineHeight = 70.0f;
constexpr float kPackBuyWidth = 520.0f;
constexpr float kPackBuyHeight = 160.0f;
constexpr float kPackBadgeSize = 150.0f;
constexpr float kPackCloseSize = 110.0f;
constexpr int kPackDescriptionSlots = 3;

// Names the texts and images show; taps go to the buttons only.
void PackClickless(const ui::Node& node) {
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

ui::Node PackLabel(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               const std::string& text, int font) {
    ui::Node label = ui::Node(parent, name).Rect(anchor, size, position).Text(text, font);
    PackClickless(label);
    return label;
}

// The panel every pack popup shares: dim, body, title, descriptions, counter
// and close button; the option slots come after.
ui::Node PackPanel(ui::Node& root, BasePack& pack) {
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kPackDimAlpha});
    ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPackPanelWidth, kPackPanelHeight}).Image("bg_popup");
    pack.SetRectRoot(body.rect());
    pack.txtTitle = PackLabel(body, "Title", {0.5f, 1.0f}, {kPackPanelWidth, 140.0f}, {0.0f, -90.0f}, "", kPackTitleFont).text();
    for (int j = 0; j < kPackDescriptionSlots; ++j) {
        ui::Node hold = ui::Node(body, "Des" + std::to_string(j))
                            .Rect({0.5f, 1.0f}, {kPackPanelWidth - 80.0f, kPackLineHeight},
                                  {0.0f, -260.0f - kPackLineHeight * static_cast<float>(j)});
        GroupDesPack slot;
        slot.holdDes = hold.go();
        slot.txtDes = PackLabel(hold, "Txt", {0.5f, 0.5f}, {kPackPanelWidth - 80.0f, kPackLineHeight}, {}, "", kPackLineFont).text();
        pack.des.push_back(slot);
    }
    ui::Node time = ui::Node(body, "HoldTime").Rect({0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -520.0f}).Image("bg_counter_bar");
    PackClickless(time);
    pack.holdTime = time.go();
    pack.txtTime = PackLabel(time, "TxtTime", {0.5f, 0.5f}, {360.0f, 80.0f}, {}, "", kPackLineFont).text();
    ui::Node close = ui::Node(body, "BtnClose")
                         .Rect({1.0f, 1.0f}, {kPackCloseSize, kPackCloseSize}, {-kPackCloseSize / 2.0f - 20.0f, -kPackCloseSize / 2.0f - 20.0f})
                         .Image("btn_red")
                         .Button();
    PackLabel(close, "Txt", {0.5f, 0.5f}, {kPackCloseSize, kPackCloseSize}, {}, "X", kPackPriceFont);
    pack.btnClose = close.button();
    return body;
}

// One option: the buy button with its price (and the old price while on
// sale) and the value, sale, VIP and no-ads badges.
GroupPack OptionSlot(ui::Node& body, float y) {
    GroupPack slot;
    ui::Node buy = ui::Node(body, "BtnBuy").Rect({0.5f, 0.0f}, {kPackBuyWidth, kPackBuyHeight}, {0.0f, y}).Image("btn_green").Button();
    slot.buyButton = buy.button();
    slot.txtPrice = PackLabel(buy, "TxtPrice", {0.5f, 0.5f}, {kPackBuyWidth, kPackBuyHeight}, {}, "", kPackPriceFont).text();
    slot.txtOldPrice = PackLabel(body, "TxtOldPrice", {0.5f, 0.0f}, {kPackBuyWidth, 70.0f}, {0.0f, y + kPackBuyHeight}, "", kPackBadgeFont).text();
    ui::Node x = ui::Node(body, "ObjXValue").Rect({0.0f, 0.0f}, {kPackBadgeSize, kPackBadgeSize}, {140.0f, y + 40.0f}).Image("badge_yellow");
    PackClickless(x);
    slot.objXValue = x.go();
    slot.txtXValue = PackLabel(x, "Txt", {0.5f, 0.5f}, {kPackBadgeSize, kPackBadgeSize}, {}, "", kPackBadgeFont).text();
    ui::Node sale = ui::Node(body, "ObjSaleValue").Rect({1.0f, 0.0f}, {kPackBadgeSize, kPackBadgeSize}, {-140.0f, y + 40.0f}).Image("badge_red");
    PackClickless(sale);
    slot.objSaleValue = sale.go();
    slot.txtSaleValue = PackLabel(sale, "Txt", {0.5f, 0.5f}, {kPackBadgeSize, kPackBadgeSize}, {}, "", kPackBadgeFont).text();
    slot.objVip = PackLabel(body, "ObjVip", {0.5f, 0.0f}, {300.0f, 60.0f}, {-260.0f, y + kPackBuyHeight + 70.0f}, "VIP", kPackBadgeFont).go();
    slot.objRemoveAds =
       PackLabel(body, "ObjRemoveAds", {0.5f, 0.0f}, {300.0f, 60.0f}, {260.0f, y + kPackBuyHeight + 70.0f}, "NO ADS", kPackBadgeFont).go();
    slot.objRemoveAdsFull = PackLabel(body, "ObjRemoveAdsFull", {0.5f, 0.0f}, {300.0f, 60.0f},
                                  {260.0f, y + kPackBuyHeight + 130.0f}, "NO ADS EVER", kPackBadgeFont)
                                .go();
    return slot;
}

constexpr float kPackOptionY = 180.0f;

engine::Prefab PackGeneralTemplate() {
    return engine::Prefab{"PackGeneral", [](engine::Transform* parent) {
                              ui::Node root(parent, "PackGeneral");
                              auto* pack = root.go()->AddComponent<PackGeneral>();
                              ui::Node body = PackPanel(root, *pack);
                              pack->packs.push_back(OptionSlot(body, kPackOptionY));
                              return root.go();
                          }};
}

engine::Prefab SubPackTemplate() {
    return engine::Prefab{"SubPack", [](engine::Transform* parent) {
                              ui::Node root(parent, "SubPack");
                              auto* pack = root.go()->AddComponent<SubPack>();
                              ui::Node body = PackPanel(root, *pack);
                              pack->packs.push_back(OptionSlot(body, kPackOptionY + 120.0f));
                              ui::Node policy = ui::Node(body, "BtnPolicy").Rect({0.0f, 0.0f}, {400.0f, 70.0f}, {240.0f, 60.0f}).Button();
                             PackLabel(policy, "Txt", {0.5f, 0.5f}, {400.0f, 70.0f}, {}, "Privacy policy", kPackLinkFont);
                              pack->btnPolicy = policy.button();
                              ui::Node terms = ui::Node(body, "BtnTermOfUs").Rect({1.0f, 0.0f}, {400.0f, 70.0f}, {-240.0f, 60.0f}).Button();
                             PackLabel(terms, "Txt", {0.5f, 0.5f}, {400.0f, 70.0f}, {}, "Terms of use", kPackLinkFont);
                              pack->btnTermOfUs = terms.button();
                              pack->desPolicy = PackLabel(body, "DesPolicy", {0.5f, 0.0f}, {kPackPanelWidth - 80.0f, 60.0f}, {0.0f, 130.0f},
                                                      "Renews weekly until cancelled", kPackLinkFont)
                                                    .go();
                              return root.go();
                          }};
}

} // namespace

void GameScene::RegisterPackPopups() {
    for (engine::Prefab prefab : {PackGeneralTemplate(), SubPackTemplate()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}
