// The offer-pack popups of the game scene: the general offer and the
// subscription popup, each a dimmed panel with the pack's title, description
// lines, time-left counter, option with its price and badges, and close
// button. The pack scheduler loads them by name.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "ui/ButtonLook.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "shop/BasePack.h"
#include "shop/PackBattlePass.h"
#include "shop/PackBooster.h"
#include "shop/PackGeneral.h"
#include "shop/PackHalloween.h"
#include "shop/PackHeartOffers.h"
#include "shop/PackLevel.h"
#include "shop/PackNoAds24h.h"
#include "shop/PackNoAdsFull.h"
#include "shop/PackNoel.h"
#include "shop/PackSummer.h"
#include "shop/PackMiniAddTimeLevel.h"
#include "shop/PackMiniBooster.h"
#include "shop/PackMiniBoosterOffer.h"
#include "shop/PackMiniHeart.h"
#include "shop/PackMiniSafetyBundle.h"
#include "shop/PackMiniSummer.h"
#include "shop/PackWeekend.h"
#include "shop/PacksInBonusTime.h"
#include "shop/PacksInBuyBooster.h"
#include "shop/PacksInRevice.h"
#include "ui/GoldenText.h"
#include "shop/SubPack.h"
#include "ui/ButtonLook.h"

namespace ui = engine::ui;
using zentrik::sdk::RES_type;

namespace {

// The layout code below gives an element an anchor, a size and the position of its centre relative
// to that anchor. Parts anchored to the panel's foot and parts anchored to its top share one
// height: a part at y = 700 from the foot is level with one at -600 from the top, since 1300 - 600
// = 700. Changing the height therefore moves the two groups towards or away from each other, and
// the gaps between them must be worked out again.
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
// Three lines fit above the counter: their centres are 260, 330 and 400 below the top, so the last
// one ends at 435, while the counter bar begins at 480. A fourth, centred at 470, would end at 505
// and run into the bar.
constexpr int kPackDescriptionSlots = 3;
// An offer's VIP and no-ads ribbons, and the width of the mark at their
// left end.
constexpr glm::vec2 kPackRibbonSize{300.0f, 100.0f};
constexpr float kPackRibbonMark = 80.0f;

// Names the texts and images show; taps go to the buttons only.
void PackClickless(const ui::Node& node) {
    // A graphic that is a raycast target can catch the tap meant for the button under it. Either
    // component may be absent, hence the two null checks. Only components that already exist are
    // changed, so this has to be called after Image() or Text() has been added to the node.
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

ui::Node PackLabel(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               const std::string& text, int font) {
    // Makes a text that does not catch taps and returns its node, so callers can keep either the
    // text component or the whole object. Many callers pass an empty string: the text is then
    // created blank and its pointer is stored in the pack's fields.
    ui::Node label = ui::Node(parent, name).Rect(anchor, size, position).Text(text, font);
    PackClickless(label);
    return label;
}

// A badge of an offer: its ribbon with its word on it, right of the
// ribbon's mark.
ui::Node PackRibbon(ui::Node& parent, const std::string& name, const std::string& ribbon, glm::vec2 position,
                    const std::string& text) {
    ui::Node badge = ui::Node(parent, name).Rect({0.5f, 0.0f}, kPackRibbonSize, position).Image(ribbon);
    PackClickless(badge);
    // The word is kept off the mark by narrowing its box and shifting it by half the mark: 300 -
    // 80 = 220 wide, centred at +40, so it runs from -70 to 150. The ribbon itself runs from -150
    // to 150, which leaves exactly 80 free at the left. The shift must stay half of the narrowing,
    // or the right edges no longer meet.
    PackLabel(badge, "Txt", {0.5f, 0.5f}, {kPackRibbonSize.x - kPackRibbonMark, kPackRibbonSize.y},
              {kPackRibbonMark / 2.0f, 0.0f}, text, kPackBadgeFont);
    return badge;
}

// The panel every pack popup shares: dim, body, title, descriptions, counter
// and close button; the option slots come after.
ui::Node PackPanel(ui::Node& root, BasePack& pack) {
    // The dim covers the whole root, and the panel is a child of it. Neither goes through
    // PackClickless, unlike the labels and badges, so both keep the raycast setting an image
    // starts with.
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kPackDimAlpha});
    ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPackPanelWidth, kPackPanelHeight}).Image("bg_popup");
    // The pack is handed the panel's rect, not the root's, so what it does with that rect does not
    // reach the dim behind.
    pack.SetRectRoot(body.rect());
    pack.txtTitle = PackLabel(body, "Title", {0.5f, 1.0f}, {kPackPanelWidth, 140.0f}, {0.0f, -90.0f}, "", kPackTitleFont).text();
    for (int j = 0; j < kPackDescriptionSlots; ++j) {
        ui::Node hold = ui::Node(body, "Des" + std::to_string(j))
                            .Rect({0.5f, 1.0f}, {kPackPanelWidth - 80.0f, kPackLineHeight},
                                  {0.0f, -260.0f - kPackLineHeight * static_cast<float>(j)});
        // Each slot keeps both the holder and the text inside it. The holder is the text's parent,
        // so switching the holder off hides the line as well. The slots are pushed from top to
        // bottom, so the index in des is also the order on the panel.
        GroupDesPack slot;
        slot.holdDes = hold.go();
        slot.txtDes = PackLabel(hold, "Txt", {0.5f, 0.5f}, {kPackPanelWidth - 80.0f, kPackLineHeight}, {}, "", kPackLineFont).text();
        pack.des.push_back(slot);
    }
    ui::Node time = ui::Node(body, "HoldTime").Rect({0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -520.0f}).Image("bg_counter_bar");
    PackClickless(time);
    // The bar is the parent of the counter's text, so hiding holdTime takes the text with it.
    pack.holdTime = time.go();
    pack.txtTime = PackLabel(time, "TxtTime", {0.5f, 0.5f}, {360.0f, 80.0f}, {}, "", kPackLineFont).text();
    // The centre is moved in from the corner by half the button plus 20, that is 55 + 20 = 75 on
    // both axes, so the button's edges end up 20 inside the panel.
    ui::Node close = ui::Node(body, "BtnClose")
                         .Rect({1.0f, 1.0f}, {kPackCloseSize, kPackCloseSize}, {-kPackCloseSize / 2.0f - 20.0f, -kPackCloseSize / 2.0f - 20.0f})
                         .Image("btn_close")
                         .Button();
    pack.btnClose = close.button();
    return body;
}

// One option: the buy button with its price (and the old price while on
// sale) and the value, sale, VIP and no-ads badges.
GroupPack OptionSlot(ui::Node& body, float y) {
    // y is the centre of the buy button above the panel's foot, and the other parts are offset
    // from it, so the whole option moves with this one number. The old price and the badges are
    // children of the panel, not of the button, so hiding the button would leave them standing.
    // The filled slot is returned by value and belongs to no pack until the caller pushes it to
    // packs.
    GroupPack slot;
    ui::Node buy = ui::Node(body, "BtnBuy").Rect({0.5f, 0.0f}, {kPackBuyWidth, kPackBuyHeight}, {0.0f, y}).Image("btn_green").Button();
    slot.buyButton = buy.button();
    slot.txtPrice = PackLabel(buy, "TxtPrice", {0.5f, 0.5f}, {kPackBuyWidth, kPackBuyHeight}, {}, "", kPackPriceFont).text();
    // The price text has to exist before this call, because the icon is set beside that very text.
    ButtonLook::IconBeside(buy, "icon_price_tag", slot.txtPrice);
    slot.txtOldPrice = PackLabel(body, "TxtOldPrice", {0.5f, 0.0f}, {kPackBuyWidth, 70.0f}, {0.0f, y + kPackBuyHeight}, "", kPackBadgeFont).text();
    // The badges just clear the buy button: centred 140 from the left edge and 150 wide, this one
    // ends at 215, and the button, 520 wide in a 960 panel, begins at 220. The sale badge mirrors
    // it on the right. A wider button or badge uses up those 5 units at once.
    ui::Node x = ui::Node(body, "ObjXValue").Rect({0.0f, 0.0f}, {kPackBadgeSize, kPackBadgeSize}, {140.0f, y + 40.0f}).Image("badge_yellow");
    PackClickless(x);
    slot.objXValue = x.go();
    slot.txtXValue = PackLabel(x, "Txt", {0.5f, 0.5f}, {kPackBadgeSize, kPackBadgeSize}, {}, "", kPackBadgeFont).text();
    ui::Node sale = ui::Node(body, "ObjSaleValue").Rect({1.0f, 0.0f}, {kPackBadgeSize, kPackBadgeSize}, {-140.0f, y + 40.0f}).Image("badge_red");
    PackClickless(sale);
    slot.objSaleValue = sale.go();
    slot.txtSaleValue = PackLabel(sale, "Txt", {0.5f, 0.5f}, {kPackBadgeSize, kPackBadgeSize}, {}, "", kPackBadgeFont).text();
    slot.objVip = PackRibbon(body, "ObjVip", "ribbon_vip", {-260.0f, y + kPackBuyHeight + 70.0f}, "VIP").go();
    slot.objRemoveAds = PackRibbon(body, "ObjRemoveAds", "ribbon_no_ads", {260.0f, y + kPackBuyHeight + 70.0f}, "NO ADS").go();
    slot.objRemoveAdsFull = PackLabel(body, "ObjRemoveAdsFull", {0.5f, 0.0f}, {300.0f, 60.0f},
                                  {260.0f, y + kPackBuyHeight + 130.0f}, "NO ADS EVER", kPackBadgeFont)
                                .go();
    return slot;
}

// With this centre the buy button, 160 high, covers 100 to 260 above the panel's foot.
// PopupTemplate uses the value for each popup it builds; the subscription popup adds its own
// offset.
constexpr float kPackOptionY = 180.0f;
// The gift rows sit between the counter (and the countdown line under it)
// and the option: the row's top edge stays under the countdown line.
constexpr float kPackGiftRowY = 535.0f;
// The heart offer's ad button stands where its gift row would, above the
// store price's time line.
constexpr float kPackHeartAdsY = 640.0f;
// The height is tied to the row's position: centred at 535, the row tops out at 535 + 125 = 660,
// while the countdown line, centred at 1300 - 600 = 700 and 70 high, ends at 665. Only 5 units are
// left, so a taller or higher row needs the countdown moved too.
constexpr float kPackGiftRowHeight = 250.0f;
constexpr float kPackGiftSpacing = 10.0f;
// Half of the panel's width after taking off 100: (960 - 100) / 2 = 430. Two such rows leave room
// for outer margins and, where the caller wants it, a gap in the middle.
constexpr float kPackHalfRow = (kPackPanelWidth - 100.0f) / 2.0f;
// Measured from the panel's top. The counter bar ends at 520 + 40 = 560 and this line, 70 high,
// begins at 600 - 35 = 565, so it sits directly beneath the bar without touching it.
constexpr float kPackCountdownY = -600.0f;
// The no-ads figure's action and idle loop (seconds).
constexpr float kNoAdsActionSeconds = 1.0f;
constexpr float kNoAdsIdleSeconds = 2.0f;

// A row of gift entries at x (from the panel's centre) and y (from its foot).
ListResUI* GiftRow(ui::Node& body, const std::string& name, float x, float width, float y = kPackGiftRowY) {
    // The row is built empty. It carries a layout group, which spaces and centres its children,
    // and a list that is given the template of a reward entry; no entry is made here. The returned
    // list belongs to the row's object, and callers store the pointer in the pack's field.
    ui::Node row = ui::Node(body, name).Rect({0.5f, 0.0f}, {width, kPackGiftRowHeight}, {x, y});
    auto* layout = row.go()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->set_spacing(kPackGiftSpacing);
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    auto* list = row.go()->AddComponent<ListResUI>();
    list->resPf = GameScene::RewardEntryTemplate("ResUI");
    return list;
}

// A countdown text under the panel's counter.
engine::Text* CountdownLine(ui::Node& body, const std::string& name, float yFromTop = kPackCountdownY) {
    return PackLabel(body, name, {0.5f, 1.0f}, {kPackPanelWidth - 80.0f, kPackLineHeight}, {0.0f, yFromTop}, "",
                     kPackLineFont)
        .text();
}

// The popup of class T: the shared panel and one option; extra adds the
// class's own parts.
template <typename T>
engine::Prefab PopupTemplate(std::function<void(T&, ui::Node&)> extra = {}) {
    // Nothing is built here: the returned prefab holds the name and a function that builds a fresh
    // popup under a given parent each time it runs. The function outlives this call, so it
    // captures the name and extra by value. The name comes from the class itself, which makes it
    // both the registry key and the name of the root object.
    const std::string name(T::StaticTypeName());
    return engine::Prefab{name, [name, extra](engine::Transform* parent) {
                              ui::Node root(parent, name);
                              // The component has to be added before the panel is built, because
                              // PackPanel writes the texts, holders and close button straight into
                              // it.
                              auto* pack = root.go()->AddComponent<T>();
                              ui::Node body = PackPanel(root, *pack);
                              pack->packs.push_back(OptionSlot(body, kPackOptionY));
                              // The class's own parts come last, so extra can rely on the shared
                              // fields and the first entry of packs being in place. The check is
                              // needed because extra is empty by default, and calling an empty
                              // std::function throws.
                              if (extra) extra(*pack, body);
                              return root.go();
                          }};
}

// The figure of the no-ads offers: its action once, then its idle.
template <typename T>
void NoAdsFigure(T& pack, ui::Node& body) {
    // The figure takes the place of a gift row, which the no-ads popups do not have. It is 260
    // high around 535, so its top is at 665, exactly where the countdown line's box would end.
    ui::Node figure = ui::Node(body, "SkeletonNoAds").Rect({0.5f, 0.0f}, {260.0f, 260.0f}, {0.0f, kPackGiftRowY});
    auto* skeleton = figure.go()->AddComponent<engine::SkeletonGraphic>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "NoAds";
    // The animations are named from the pack's own fields, not from literals here, so the names
    // the pack holds and the names in the data cannot drift apart. The fields must already have
    // their values at this point.
    data->animations = {engine::Animation{pack._aniAction, kNoAdsActionSeconds, {}},
                        engine::Animation{pack._aniIdle, kNoAdsIdleSeconds, {}}};
    data->skins = {"default"};
    // The shared pointer is moved out, so data is empty after this line; set up names, animations
    // and skins before it.
    skeleton->set_skeletonData(std::move(data));
    skeleton->set_raycastTarget(false);
    pack._skeletonNoAds = skeleton;
}

engine::Prefab PackGeneralTemplate() {
    return PopupTemplate<PackGeneral>([](PackGeneral& pack, ui::Node& body) {
        // The pack gets the panel's image so that its background can be changed. The default
        // sprite has the same name as the one PackPanel put there, so going back to the default
        // gives the panel its first look again.
        pack.imgBg = body.image();
        pack.defaultGroupSprite.bg = engine::Sprite{"bg_popup"};
        pack.listResUI = GiftRow(body, "ListRes", 0.0f, kPackPanelWidth - 80.0f);
    });
}

engine::Prefab PackBoosterTemplate() {
    return PopupTemplate<PackBooster>([](PackBooster& pack, ui::Node& body) {
        // The icon and the amount stand side by side at the height of a gift row: the icon covers
        // -250 to -50 from the centre and the text 0 to 300. The image is created without a
        // sprite, and its pointer is handed to the pack.
        ui::Node icon = ui::Node(body, "ImgBooster").Rect({0.5f, 0.0f}, {200.0f, 200.0f}, {-150.0f, kPackGiftRowY}).Image();
        PackClickless(icon);
        pack.imgBooster = icon.image();
        pack.txtValueBooster =
            PackLabel(body, "TxtValueBooster", {0.5f, 0.0f}, {300.0f, 120.0f}, {150.0f, kPackGiftRowY}, "", kPackPriceFont)
                .text();
    });
}

engine::Prefab PackHeartOffersTemplate() {
    return PopupTemplate<PackHeartOffers>([](PackHeartOffers& pack, ui::Node& body) {
        pack.txtTimeIap =
            PackLabel(body, "TxtTimeIap", {0.5f, 0.0f}, {300.0f, 80.0f}, {260.0f, kPackOptionY + kPackBuyHeight + 190.0f}, "",
                      kPackBadgeFont)
                .text();
        // A bare holder with the button stretched over it, so switching objAds off removes the
        // button, its icon and its label together.
        ui::Node ads = ui::Node(body, "ObjAds").Rect({0.5f, 0.0f}, {kPackBuyWidth, kPackBuyHeight}, {0.0f, kPackHeartAdsY});
        pack.objAds = ads.go();
        ui::Node button = ui::Node(ads, "BtnAds").Stretch().Image("btn_ads").Button();
        pack.btnAds = button.button();
        pack.txtTimeAds = PackLabel(button, "TxtTimeAds", {0.5f, 0.5f}, {kPackBuyWidth, kPackBuyHeight}, {}, "", kPackPriceFont).text();
        ButtonLook::IconBeside(button, "icon_ads", pack.txtTimeAds);
        // The wait text has the same centre and size as the ad button, so only one of the two
        // should be visible at a time. It is a sibling of objAds, not a child, so it can be shown
        // while the button is hidden. It starts switched off, which leaves the button as the first
        // state.
        pack.txtCountTime =
            PackLabel(body, "TxtCountTime", {0.5f, 0.0f}, {kPackBuyWidth, kPackBuyHeight}, {0.0f, kPackHeartAdsY}, "",
                      kPackLineFont)
                .text();
        pack.txtCountTime->gameObject()->SetActive(false);
    });
}

engine::Prefab PackBattlePassTemplate() {
    return PopupTemplate<PackBattlePass>([](PackBattlePass& pack, ui::Node& body) {
        // This is a second time text, apart from txtTime in the shared counter bar above it; the
        // two are separate fields and have to be filled separately.
        pack.txtTimeBattlePass = CountdownLine(body, "TxtTimeBattlePass");
    });
}

engine::Prefab PackLevelTemplate() {
    return PopupTemplate<PackLevel>([](PackLevel& pack, ui::Node& body) {
        // The two half rows are pushed 10 further apart than half their width. At 430 wide and
        // centred at -225 and 225, they cover -440 to -10 and 10 to 440, which leaves a gap of 20
        // in the middle and 40 at each side of the panel.
        pack.listLargeRes = GiftRow(body, "ListLargeRes", -kPackHalfRow / 2.0f - 10.0f, kPackHalfRow);
        pack.listSmallRes = GiftRow(body, "ListSmallRes", kPackHalfRow / 2.0f + 10.0f, kPackHalfRow);
        pack.textTime2 = CountdownLine(body, "TextTime2");
    });
}

// The parts the three seasonal popups share.
template <typename T>
void SeasonParts(T& pack, ui::Node& body, bool secondLarge) {
    // T is a template parameter so that one function can fill the fields of three classes; each
    // must have imgTitle, textTime2, listResBigGift, listLargeRes and listSmallRes under these
    // names. The title image gets no sprite here: the caller supplies a table from pack type to
    // title sprite.
    ui::Node title = ui::Node(body, "ImgTitle").Rect({0.5f, 1.0f}, {600.0f, 120.0f}, {0.0f, -200.0f}).Image();
    PackClickless(title);
    pack.imgTitle = title.image();
    pack.textTime2 = CountdownLine(body, "TextTime2");
    pack.listResBigGift = {RES_type::GOLD, RES_type::Ticket};
    // Three equal rows share 960 - 80 = 880, about 293.3 each. Centred at -293.3, 0 and 293.3,
    // they cover -440 to 440 without a gap.
    const float third = (kPackPanelWidth - 80.0f) / 3.0f;
    // With secondLarge set, only the outer two thirds are filled and the middle one is left for
    // the caller's listLargeRes2. Without it, two half rows of 430 centred at -215 and 215 meet at
    // the panel's centre.
    pack.listLargeRes = GiftRow(body, "ListLargeRes", secondLarge ? -third : -kPackHalfRow / 2.0f, secondLarge ? third : kPackHalfRow);
    pack.listSmallRes = GiftRow(body, "ListSmallRes", secondLarge ? third : kPackHalfRow / 2.0f, secondLarge ? third : kPackHalfRow);
}

engine::Prefab PackHalloweenTemplate() {
    return PopupTemplate<PackHalloween>([](PackHalloween& pack, ui::Node& body) {
        // Passing true leaves the middle third empty, so the row added next is required to close
        // the gap. Its width repeats the formula for a third in SeasonParts, and the two must be
        // changed together.
        SeasonParts(pack, body, true);
        pack.listLargeRes2 = GiftRow(body, "ListLargeRes2", 0.0f, (kPackPanelWidth - 80.0f) / 3.0f);
        pack.groupPackHalloweens = {{master::PackType::HalloweenPack, engine::Sprite{"title_halloween"}}};
    });
}

engine::Prefab PackNoelTemplate() {
    return PopupTemplate<PackNoel>([](PackNoel& pack, ui::Node& body) {
        SeasonParts(pack, body, true);
        pack.listLargeRes2 = GiftRow(body, "ListLargeRes2", 0.0f, (kPackPanelWidth - 80.0f) / 3.0f);
        // Each pack type is paired with its own title sprite, so a further Noel pack type needs an
        // entry here as well as its art.
        pack.groupPackNoels = {{master::PackType::NoelPack1, engine::Sprite{"title_noel_1"}},
                               {master::PackType::NoelPack2, engine::Sprite{"title_noel_2"}}};
    });
}

engine::Prefab PackSummerTemplate() {
    return PopupTemplate<PackSummer>([](PackSummer& pack, ui::Node& body) {
        // False gives two half rows and no middle one, so unlike the Halloween and Noel popups
        // this one sets no listLargeRes2.
        SeasonParts(pack, body, false);
        pack.groupPackSummers = {{master::PackType::SummerPack1, engine::Sprite{"title_summer_1"}},
                                 {master::PackType::SummerPack2, engine::Sprite{"title_summer_2"}},
                                 {master::PackType::SummerPack3, engine::Sprite{"title_summer_3"}}};
    });
}

engine::Prefab PackWeekendTemplate() {
    return PopupTemplate<PackWeekend>([](PackWeekend& pack, ui::Node& body) {
        pack.listSmallRes = GiftRow(body, "ListSmallRes", 0.0f, kPackPanelWidth - 80.0f);
        pack.txtTime2 = CountdownLine(body, "TxtTime2");
    });
}

// The figure function is passed directly as the extra step, so its signature has to stay a pack
// reference and a panel node. It runs after the shared panel and the option are built.
engine::Prefab PackNoAds24hTemplate() { return PopupTemplate<PackNoAds24h>(NoAdsFigure<PackNoAds24h>); }
engine::Prefab PackNoAdsFullTemplate() { return PopupTemplate<PackNoAdsFull>(NoAdsFigure<PackNoAdsFull>); }

// The picture is 180 square and centred 650 below the top, so it begins at 560, right where the
// counter bar ends. Its width fits between the VIP and no-ads ribbons, whose inner edges are at
// -110 and 110 from the centre.
constexpr float kSubArtSize = 180.0f;
constexpr float kSubArtY = -650.0f;

// This popup repeats the steps of PopupTemplate because that template fixes the option at
// kPackOptionY, and here it has to stand higher. A change to the shared order of steps must
// therefore be made in both places. The name is a literal used twice, for the prefab and for its
// root object, and the two should stay equal.
engine::Prefab SubPackTemplate() {
    return engine::Prefab{"SubPack", [](engine::Transform* parent) {
                              ui::Node root(parent, "SubPack");
                              auto* pack = root.go()->AddComponent<SubPack>();
                              ui::Node body = PackPanel(root, *pack);
                              // The option is raised by 120 to clear the texts at the foot. The
                              // renewal line, centred at 130 and 60 high, reaches 160; the button
                              // now covers 220 to 380, whereas at the usual 180 it would begin at
                              // 100 and lie over that line.
                              pack->packs.push_back(OptionSlot(body, kPackOptionY + 120.0f));
                              // The membership's picture between the counter and the option.
                              ui::Node art = ui::Node(body, "ImgVip").Rect({0.5f, 1.0f}, {kSubArtSize, kSubArtSize}, {0.0f, kSubArtY}).Image("art_vip");
                              PackClickless(art);
                              ui::Node policy = ui::Node(body, "BtnPolicy").Rect({0.0f, 0.0f}, {400.0f, 70.0f}, {240.0f, 60.0f}).Button();
                             PackLabel(policy, "Txt", {0.5f, 0.5f}, {400.0f, 70.0f}, {}, "Privacy policy", kPackLinkFont);
                              pack->btnPolicy = policy.button();
                              ui::Node terms = ui::Node(body, "BtnTermOfUs").Rect({1.0f, 0.0f}, {400.0f, 70.0f}, {-240.0f, 60.0f}).Button();
                             PackLabel(terms, "Txt", {0.5f, 0.5f}, {400.0f, 70.0f}, {}, "Terms of use", kPackLinkFont);
                              pack->btnTermOfUs = terms.button();
                              // The pack receives the object, not the text component, as the
                              // wording is fixed here and only the object is handed on.
                              pack->desPolicy = PackLabel(body, "DesPolicy", {0.5f, 0.0f}, {kPackPanelWidth - 80.0f, 60.0f}, {0.0f, 130.0f},
                                                      "Renews weekly until cancelled", kPackLinkFont)
                                                    .go();
                              return root.go();
                          }};
}

// --- the pack cards inside other popups ------------------------------------------------

constexpr float kCardWidth = 860.0f;
// Slot gives the card this size, and Card then stretches over the slot, so the offsets inside a
// card assume 860 by 300.
constexpr float kCardHeight = 300.0f;
constexpr float kCardBuyWidth = 260.0f;
constexpr float kCardBuyHeight = 120.0f;
// Gift rows keep their full layout size and are shrunk as a whole: a row of 400 by 250 shows as
// 240 by 150, which fits a card 300 high with room for the title.
constexpr float kCardGiftScale = 0.6f;

// A card: its panel, title, one option's buy button with its price, a close
// button and a gift row; the card's own parts come after.
template <typename T>
T* Card(ui::Node& slot, const std::string& name, bool closable) {
    // A card fills far fewer of the pack's fields than PackPanel does: no rect root, description
    // slots or time counter are set. Code shared by popups and cards has to allow for that. The
    // pack is returned, and callers get the card's node back from its object through ui::Node::Of.
    ui::Node card = ui::Node(slot, name).Stretch().Image("bg_card");
    auto* pack = card.go()->AddComponent<T>();
    pack->txtTitle = PackLabel(card, "Title", {0.5f, 1.0f}, {kCardWidth, 60.0f}, {0.0f, -40.0f}, "", kPackBadgeFont).text();
    GroupPack option;
    // The button ends 30 inside the card's right edge, so it covers 570 to 830 of the 860 width.
    // Gift rows and icons are placed from the left edge and have to stop before 570.
    ui::Node buy = ui::Node(card, "BtnBuy")
                       .Rect({1.0f, 0.5f}, {kCardBuyWidth, kCardBuyHeight}, {-kCardBuyWidth / 2.0f - 30.0f, -20.0f})
                       .Image("btn_green")
                       .Button();
    option.buyButton = buy.button();
    option.txtPrice = PackLabel(buy, "TxtPrice", {0.5f, 0.5f}, {kCardBuyWidth, kCardBuyHeight}, {}, "", kPackBadgeFont).text();
    ButtonLook::IconBeside(buy, "icon_price_tag", option.txtPrice);
    pack->packs.push_back(option);
    // Without a close button btnClose is never assigned here and keeps its initial value. Only the
    // safety bundle asks for one.
    if (closable) {
        ui::Node close = ui::Node(card, "BtnClose").Rect({1.0f, 1.0f}, {70.0f, 70.0f}, {-45.0f, -45.0f}).Image("btn_close").Button();
        pack->btnClose = close.button();
    }
    // Cards leave here switched off. Where two cards share a slot, both are stretched over the
    // same area, so showing one means keeping the other off. Callers can still add parts to an
    // inactive card.
    card.go()->SetActive(false);
    return pack;
}

ListResUI* CardGiftRow(ui::Node& card, const std::string& name, float x, float width) {
    ui::Node row = ui::Node(card, name).Rect({0.0f, 0.5f}, {width, kPackGiftRowHeight}, {x, -20.0f});
    // The scale is applied to the row, not to single entries, so the spacing between them shrinks
    // by the same factor.
    row.rect()->set_localScale({kCardGiftScale, kCardGiftScale, 1.0f});
    auto* layout = row.go()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->set_spacing(kPackGiftSpacing);
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    auto* list = row.go()->AddComponent<ListResUI>();
    list->resPf = GameScene::RewardEntryTemplate("ResUI");
    return list;
}

// An invisible place for cards, centred across the parent; y is the height of its centre above the
// parent's foot. With y = 200, for example, it covers 50 to 350.
ui::Node Slot(ui::Node& parent, const char* name, float y) {
    return ui::Node(parent, name).Rect({0.5f, 0.0f}, {kCardWidth, kCardHeight}, {0.0f, y});
}

} // namespace

PacksInRevice* GameScene::BuildPacksInRevice(ui::Node& parent, float y) {
    ui::Node slot = Slot(parent, "PacksInRevice", y);
    // The component on the slot is what the caller gets back; it holds the card below it, which
    // stays inactive until something switches it on.
    auto* packs = slot.go()->AddComponent<PacksInRevice>();
    auto* bundle = Card<PackMiniSafetyBundle>(slot, "PackMiniSafetyBundle", true);
    ui::Node card = ui::Node::Of(bundle->gameObject());
    bundle->listResBigGift = {RES_type::GOLD};
    bundle->listLargeRes = CardGiftRow(card, "ListLargeRes", 130.0f, 400.0f);
    bundle->listSmallRes = CardGiftRow(card, "ListSmallRes", 330.0f, 400.0f);
    // "Continue with +30s" on one line under the buy button, inside the card.
    const float bonusWidth = kCardBuyWidth + 170.0f;
    // The text is 260 + 170 = 430 wide and ends 10 inside the card's right edge. Centred 40 above
    // the foot and 50 high, it tops out at 65, just below the buy button, which begins at 70.
    ui::Node bonus = ui::Node(card, "TxtTimeBonus").Rect({1.0f, 0.0f}, {bonusWidth, 50.0f}, {-bonusWidth / 2.0f - 10.0f, 40.0f});
    auto* golden = bonus.go()->AddComponent<GoldenText>();
    // The visual and the mask are two texts with the same box and font, laid over each other. Keep
    // both alike when changing either, or the two layers no longer line up.
    golden->txtVisual = PackLabel(bonus, "Visual", {0.5f, 0.5f}, {bonusWidth, 50.0f}, {}, "", kPackLinkFont).text();
    golden->txtMask = PackLabel(bonus, "Mask", {0.5f, 0.5f}, {bonusWidth, 50.0f}, {}, "", kPackLinkFont).text();
    bundle->txtTimeBonus = golden;
    packs->miniSafetyBundle = bundle;
    return packs;
}

PacksInBuyBooster* GameScene::BuildPacksInBuyBooster(ui::Node& parent, float y) {
    ui::Node slot = Slot(parent, "PacksInBuyBooster", y);
    auto* packs = slot.go()->AddComponent<PacksInBuyBooster>();
    // Both cards are made in the same slot and cover each other fully. Neither has a close button,
    // and both start switched off, so the slot's component needs both pointers to choose between
    // them.
    auto* booster = Card<PackMiniBooster>(slot, "PackMiniBooster", false);
    ui::Node boosterCard = ui::Node::Of(booster->gameObject());
    ui::Node icon = ui::Node(boosterCard, "ImgBooster").Rect({0.0f, 0.5f}, {160.0f, 160.0f}, {130.0f, -20.0f}).Image();
    PackClickless(icon);
    booster->imgBooster = icon.image();
    booster->txtValueBooster = PackLabel(boosterCard, "TxtValueBooster", {0.0f, 0.5f}, {260.0f, 80.0f}, {340.0f, -20.0f}, "", kPackBadgeFont).text();
    auto* offer = Card<PackMiniBoosterOffer>(slot, "PackMiniBoosterOffer", false);
    ui::Node offerCard = ui::Node::Of(offer->gameObject());
    ui::Node offerIcon = ui::Node(offerCard, "ImgBooster").Rect({0.0f, 0.5f}, {160.0f, 160.0f}, {130.0f, -20.0f}).Image();
    PackClickless(offerIcon);
    offer->imgBooster = offerIcon.image();
    using master::PackType;
    // Each booster offer type is paired with the icon for the card's image, which is created
    // without a sprite. A new offer type needs its own entry here.
    offer->groupPack = {{PackType::PackBoosterOfferScissor, engine::Sprite{"icon_booster_scissor"}},
                        {PackType::PackBoosterOfferFreezeTime, engine::Sprite{"icon_booster_freeze"}},
                        {PackType::PackBoosterOfferShuffle, engine::Sprite{"icon_booster_shuffle"}},
                        {PackType::PackBoosterOfferHammer, engine::Sprite{"icon_booster_hammer"}}};
    packs->packMiniBooster = booster;
    packs->packMiniBoosterOffer = offer;
    return packs;
}

PacksInBonusTime* GameScene::BuildPacksInBonusTime(ui::Node& parent, float y) {
    ui::Node slot = Slot(parent, "PacksInBonusTime", y);
    // The slot is switched off before anything is attached to it, and nothing in this function
    // turns it on again. A card made active inside stays hidden until the slot itself is active.
    slot.Active(false);
    auto* packs = slot.go()->AddComponent<PacksInBonusTime>();
    auto* addTime = Card<PackMiniAddTimeLevel>(slot, "PackMiniAddTimeLevel", false);
    ui::Node addCard = ui::Node::Of(addTime->gameObject());
    // This card has a single gift row, so it is centred at 230, between the 130 and 330 used for a
    // pair. Shown 240 wide, it covers 110 to 350 and stays well left of the buy button.
    addTime->listSmallRes = CardGiftRow(addCard, "ListSmallRes", 230.0f, 400.0f);
    addTime->txtTime1 = PackLabel(addCard, "TxtTime1", {1.0f, 0.0f}, {kCardBuyWidth, 50.0f}, {-kCardBuyWidth / 2.0f - 30.0f, 40.0f}, "", kPackLinkFont).text();
    auto* summer = Card<PackMiniSummer>(slot, "PackMiniSummer", false);
    ui::Node summerCard = ui::Node::Of(summer->gameObject());
    summer->listResBigGift = {RES_type::GOLD};
    summer->listLargeRes = CardGiftRow(summerCard, "ListLargeRes", 130.0f, 400.0f);
    summer->listSmallRes = CardGiftRow(summerCard, "ListSmallRes", 330.0f, 400.0f);
    ui::Node skin = ui::Node(summerCard, "IconResSkin").Rect({0.0f, 0.5f}, {120.0f, 120.0f}, {480.0f, -20.0f}).Image();
    PackClickless(skin);
    summer->iconResSkin = skin.image();
    summer->textTime2 = PackLabel(summerCard, "TextTime2", {1.0f, 0.0f}, {kCardBuyWidth + 60.0f, 50.0f}, {-kCardBuyWidth / 2.0f - 30.0f, 40.0f}, "", kPackLinkFont).text();
    // The cards are handed over once their rows, icons and texts are set, so the slot's component
    // never holds a half-built card.
    packs->packAddTimeLevel = addTime;
    packs->packMiniSummer = summer;
    return packs;
}

// Unlike the other builders, this one returns the card itself and puts no component on the slot.
// The card comes from Card() switched off and is turned on only as the last step, once its title,
// option and icon exist; keep that order, because waking starts its initialisation.
PackMiniHeart* GameScene::BuildPackMiniHeart(ui::Node& parent, float y) {
    ui::Node slot = Slot(parent, "PackMiniHeartSlot", y);
    auto* lives = Card<PackMiniHeart>(slot, "PackMiniHeart", false);
    ui::Node card = ui::Node::Of(lives->gameObject());
    ui::Node icon = ui::Node(card, "ImgHeart").Rect({0.0f, 0.5f}, {160.0f, 160.0f}, {130.0f, -20.0f}).Image("icon_heart");
    PackClickless(icon);
    // No slot shows this card: it is on whenever its popup is, and
    // initialises itself when it first wakes.
    lives->gameObject()->SetActive(true);
    return lives;
}

void GameScene::RegisterPackPopups() {
    // Making the prefabs is cheap even when they are already registered, since the popups are
    // built only when a prefab's function runs. The first registration of a name wins and later
    // calls change nothing. A new pack popup has to be added to this list to be found by name.
    for (engine::Prefab prefab : {PackGeneralTemplate(), SubPackTemplate(), PackBoosterTemplate(), PackHeartOffersTemplate(),
                                  PackBattlePassTemplate(), PackLevelTemplate(), PackHalloweenTemplate(), PackNoelTemplate(),
                                  PackSummerTemplate(), PackWeekendTemplate(), PackNoAds24hTemplate(), PackNoAdsFullTemplate()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}
