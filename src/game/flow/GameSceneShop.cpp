// The shop of the game scene: the shop list of the menu's first page (the
// daily free gold, the pack cards on their colour themes, the gold cards
// and the no-ads card), the gold and ticket mini shops, and the win-streak
// bonus-time popup with its information panel.

#include <memory>
#include <string>
#include <vector>

#include "economy/StreakFillUI.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "economy/UStreakTimeInforPopup.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "flow/GameScene.h"
#include "shop/FreeTicketOnDay.h"
#include "shop/GoldMiniShop.h"
#include "shop/GoldPack.h"
#include "shop/PackAdsShop.h"
#include "shop/PackMiniShop.h"
#include "shop/PackShop.h"
#include "shop/PacksInBonusTime.h"
#include "shop/PopupRefillHeart.h"
#include "shop/ShopPanel.h"
#include "shop/ShopScrollRect.h"
#include "shop/ShopScrollView.h"
#include "shop/ShopTab.h"
#include "economy/ItemButton.h"
#include "ui/ButtonLook.h"
#include "ui/ListResUI.h"
#include "ui/ResUI.h"
#include "ui/TicketMiniShop.h"
#include "ui/ButtonLook.h"

namespace ui = engine::ui;
using master::PackType;

namespace {

// Card, list and label sizes are in the same units as the rects below. Shop columns are this wide,
// and the gold grid works out its gaps from it, so a change here also moves the gold cards.
constexpr float kShopWidth = 1000.0f;
constexpr float kShopSpacing = 30.0f;
constexpr float kShopTopInset = 170.0f;
constexpr float kPackCardHeight = 380.0f;
constexpr float kNoAdsCardHeight = 240.0f;
constexpr float kFreeGoldHeight = 240.0f;
constexpr float kGoldCardWidth = 310.0f;
constexpr float kGoldCardHeight = 400.0f;
// Has to stay above 1, because the grid's gap is divided by the count less one. The cards also
// have to fit the shop's width: 3 times 310 is 930 of 1000.
constexpr int kGoldColumns = 3;
constexpr float kShopEntrySize = 150.0f;
constexpr float kShopBuyWidth = 280.0f;
constexpr float kShopBuyHeight = 110.0f;
constexpr int kShopTitleFont = 56;
constexpr int kShopLineFont = 40;
constexpr int kShopPriceFont = 48;
constexpr float kMiniShopWidth = 1040.0f;
constexpr float kMiniShopHeight = 1100.0f;
constexpr float kShopDimAlpha = 0.75f;
constexpr float kStreakPopupWidth = 960.0f;
constexpr float kStreakPopupHeight = 1300.0f;
constexpr float kStreakMarkSize = 150.0f;
// The streak popup's cost icon at the left of its buttons, and its texts
// moved right of it.
constexpr float kStreakIconSize = 80.0f;
// Comes to 170. Centred 45 right of the button's middle, a text covers 100 to 270 of the 280
// width, which leaves 100 at the left for the 80 wide icon and 10 at the right edge.
constexpr float kStreakTextWidth = kShopBuyWidth - 110.0f;
constexpr float kStreakTextShift = 45.0f;
// The centre of the streak popup's offer card, from the panel's foot.
constexpr float kStreakOfferSlotY = 620.0f;

// Takes a picture or a label alike, since each part is looked up and skipped when the node has
// none. Used on decoration, so that a press on it is not caught there but can reach the button or
// card below.
void ShopClickless(const ui::Node& node) {
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

// A card of a column keeps its height.
void ShopCardHeight(const ui::Node& card, float height) {
    // The columns from VerticalHolder set their children's heights from the preferred height, so
    // the height in the card's own Rect is not enough. Each call adds a LayoutElement, so call it
    // once for a card.
    card.go()->AddComponent<engine::LayoutElement>()->set_preferredHeight(height);
}

// Makes a text that takes no presses and returns its node, so the caller can store the text
// component in a field. Many callers pass an empty string and leave the wording to the component
// that holds the text.
ui::Node ShopLabel(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                   const std::string& text, int font) {
    ui::Node label = ui::Node(parent, name).Rect(anchor, size, position).Text(text, font);
    ShopClickless(label);
    return label;
}

// A reward entry of the gift drawings, sized for a card.
ResUI* ShopEntry(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position) {
    // The template builds the entry straight under the parent, with the caller's name for it. The
    // node made afterwards only wraps that same object so it can be placed.
    engine::GameObject* entry = GameScene::RewardEntryTemplate(name).build(parent.go()->transform());
    ui::Node node = ui::Node::Of(entry);
    // Replaces the placing the template gave, so that every entry set directly on a card is 150
    // square whatever size the template uses.
    node.Rect(anchor, {kShopEntrySize, kShopEntrySize}, position);
    return entry->GetComponent<ResUI>();
}

// The buy button of a card's first option, with its price.
GroupPack ShopBuyButton(ui::Node& card, glm::vec2 anchor, glm::vec2 position) {
    // Collects the button and its price text for the caller, which pushes the slot into the card's
    // packs. The price starts empty.
    GroupPack slot;
    ui::Node buy = ui::Node(card, "BtnBuy").Rect(anchor, {kShopBuyWidth, kShopBuyHeight}, position).Image("btn_green").Button();
    slot.buyButton = buy.button();
    slot.txtPrice = ShopLabel(buy, "TxtPrice", {0.5f, 0.5f}, {kShopBuyWidth, kShopBuyHeight}, {}, "", kShopPriceFont).text();
    // The price tag is placed in relation to the price text, so the text has to be made first.
    ButtonLook::IconBeside(buy, "icon_price_tag", slot.txtPrice);
    return slot;
}

// Returns a name and a build function, and nothing is created until build is called with a parent.
// The function captures nothing, so each build gives a separate card. The shop list and the ticket
// mini shop both use it.
engine::Prefab PackShopCard() {
    return engine::Prefab{"PackShop", [](engine::Transform* parent) {
                              ui::Node card(parent, "PackShop");
                              card.Rect({0.5f, 1.0f}, {kShopWidth, kPackCardHeight}).Image("bg_pack_yellow");
                              // Needed besides the Rect above, as the card goes into a column that
                              // asks for preferred heights.
                              ShopCardHeight(card, kPackCardHeight);
                              auto* pack = card.go()->AddComponent<PackShop>();
                              pack->_imgBackground = card.image();
                              // This picture and the glow after it share one centre, 150 from the
                              // left edge. The component keeps both images, so a colour theme can
                              // replace their sprites.
                              ui::Node content = ui::Node(card, "Content").Rect({0.0f, 0.5f}, {260.0f, 260.0f}, {150.0f, 0.0f}).Image("icon_chest");
                              ShopClickless(content);
                              pack->_imgContent = content.image();
                              // Starts hidden because a theme may have no glow, as with the yellow
                              // one in ShopThemes.
                              ui::Node fx = ui::Node(card, "FXContent").Rect({0.0f, 0.5f}, {300.0f, 300.0f}, {150.0f, 0.0f}).Image("fx_glow").Active(false);
                              ShopClickless(fx);
                              pack->_imgFXContent = fx.image();
                              pack->txtTitle = ShopLabel(card, "Title", {0.5f, 1.0f}, {kShopWidth - 300.0f, 80.0f}, {120.0f, -60.0f}, "", kShopTitleFont).text();
                              // Same centre as the chest picture but smaller, 150 against 260, so
                              // the main reward sits in the middle of it.
                              pack->bigRes = ShopEntry(card, "BigRes", {0.0f, 0.5f}, {150.0f, 0.0f});
                              ui::Node list = ui::Node(card, "ListRes").Rect({0.5f, 0.5f}, {480.0f, kShopEntrySize}, {40.0f, 0.0f});
                              auto* rest = list.go()->AddComponent<ListResUI>();
                              // The list gets a template and not finished entries, so the row
                              // starts empty.
                              rest->resPf = GameScene::RewardEntryTemplate("ResUI");
                              auto* row = list.go()->AddComponent<engine::HorizontalLayoutGroup>();
                              row->set_childAlignment(engine::TextAnchor::MiddleCenter);
                              // Without these two the row would share out its whole 480 width
                              // among the entries. With them off, the entries stay together in the
                              // middle.
                              row->set_childForceExpandWidth(false);
                              row->set_childForceExpandHeight(false);
                              pack->listResUI = rest;
                              // Positions are those of the button's centre. Half its size plus 30
                              // gives 170 left of and 85 above the card's lower right corner, so
                              // both near edges keep a margin of 30.
                              pack->packs.push_back(ShopBuyButton(card, {1.0f, 0.0f}, {-kShopBuyWidth / 2.0f - 30.0f, kShopBuyHeight / 2.0f + 30.0f}));
                              return card.go();
                          }};
}

engine::Prefab GoldPackCard() {
    return engine::Prefab{"GoldPack", [](engine::Transform* parent) {
                              ui::Node card(parent, "GoldPack");
                              // No preferred height is set here, unlike on the pack card, because
                              // gold cards go into a grid that gives each cell its size.
                              card.Rect({0.5f, 1.0f}, {kGoldCardWidth, kGoldCardHeight}).Image("bg_card_gold");
                              auto* pack = card.go()->AddComponent<GoldPack>();
                              pack->resUI = ShopEntry(card, "ResUI", {0.5f, 1.0f}, {0.0f, -120.0f});
                              // The 280 wide button leaves 15 on each side of the 310 wide card,
                              // and its lower edge is 20 above the card's.
                              pack->packs.push_back(ShopBuyButton(card, {0.5f, 0.0f}, {0.0f, kShopBuyHeight / 2.0f + 20.0f}));
                              return card.go();
                          }};
}

// A holder whose height its parent list sets from its cards.
ui::Node ShopHolder(ui::Node& parent, const std::string& name) {
    // Height starts at zero and the pivot is on the top edge, so the holder grows downwards and
    // its top stays where it was placed.
    return ui::Node(parent, name).Rect({0.5f, 1.0f}, {kShopWidth, 0.0f}).Pivot({0.5f, 1.0f});
}

// A column of cards; each card asks for its own height.
ui::Node VerticalHolder(ui::Node& parent, const std::string& name) {
    ui::Node holder = ShopHolder(parent, name);
    auto* layout = holder.go()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(kShopSpacing);
    layout->set_childAlignment(engine::TextAnchor::UpperCenter);
    // Expansion is off in both directions so spare room is not shared out among the cards, which
    // would spread them beyond the set spacing.
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    // Width is left to each card's own Rect while height is taken from its preferred height. This
    // is why a card put in such a column needs ShopCardHeight, and why a nested column or grid can
    // report the height of its own contents.
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(true);
    return holder;
}


// A grid of three columns that fills the shop's width. The default name serves the gold cards, and
// the item zones pass their own names to get the same layout.
ui::Node GoldHolder(ui::Node& parent, const std::string& name = "GoldHolder") {
    ui::Node holder = ShopHolder(parent, name);
    auto* grid = holder.go()->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({kGoldCardWidth, kGoldCardHeight});
    // Shares the width left by the cards among the gaps between them: 1000 less 3 times 310 leaves
    // 70, and two gaps make 35 each. The gap between rows is the usual 30.
    grid->set_spacing({(kShopWidth - kGoldColumns * kGoldCardWidth) / (kGoldColumns - 1), kShopSpacing});
    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraintCount(kGoldColumns);
    grid->set_childAlignment(engine::TextAnchor::UpperCenter);
    return holder;
}

// The order here is the order handed to the shop tabs. Both the shop list and the gold mini shop
// take this list, so a change reaches both. Six cards in three columns make two rows, 830 high
// with the gap of 30.
std::vector<GroupPackType> GoldCards() {
    std::vector<GroupPackType> cards;
    for (PackType type : {PackType::GoldPack1, PackType::GoldPack2, PackType::GoldPack3, PackType::GoldPack4,
                          PackType::GoldPack5, PackType::GoldPack6})
        cards.push_back({type, 1.0f});
    return cards;
}

// Filled while it can still be changed, then returned as a shared pointer to const, so its holders
// can read the themes but not alter them. Each row gives a colour, a card background, a chest and
// an optional glow. The three colours used by the shop list's packTypes each have a row here.
std::shared_ptr<const DataPackageShopUISO> ShopThemes() {
    auto themes = std::make_shared<DataPackageShopUISO>();
    themes->_listDatas = {
        {ETypeColorPackage::Yellow, engine::Sprite("bg_pack_yellow"), engine::Sprite("icon_chest_yellow"), std::nullopt},
        {ETypeColorPackage::Blue, engine::Sprite("bg_pack_blue"), engine::Sprite("icon_chest_blue"), engine::Sprite("fx_glow_blue")},
        {ETypeColorPackage::Purple, engine::Sprite("bg_pack_purple"), engine::Sprite("icon_chest_purple"),
         engine::Sprite("fx_glow_purple")},
    };
    return themes;
}

// The no-ads card at the end of the pack cards.
PackAdsShop* NoAdsCard(ui::Node& holder) {
    ui::Node card = ui::Node(holder, "PackAdsShop").Rect({0.5f, 1.0f}, {kShopWidth, kNoAdsCardHeight}).Image("bg_pack_no_ads");
    // Lower than a pack card, 240 against 380, but in the same column, so it needs its own
    // preferred height too.
    ShopCardHeight(card, kNoAdsCardHeight);
    auto* pack = card.go()->AddComponent<PackAdsShop>();
    // The text box runs from 40 to 640 across the card and the button starts at 690, so the two
    // stay 50 apart. The title is left empty for the pack component, while the line under it is
    // fixed.
    pack->txtTitle = ShopLabel(card, "Title", {0.0f, 0.5f}, {600.0f, 90.0f}, {340.0f, 40.0f}, "", kShopTitleFont).text();
    ShopLabel(card, "Des", {0.0f, 0.5f}, {600.0f, 70.0f}, {340.0f, -50.0f}, "No more ads, for ever", kShopLineFont);
    pack->packs.push_back(ShopBuyButton(card, {1.0f, 0.5f}, {-kShopBuyWidth / 2.0f - 30.0f, 0.0f}));
    return pack;
}

// The daily free gold: the ad button with the day's count, or the notice
// that the day's gold was taken.
void FreeGoldCard(ui::Node& content) {
    ui::Node card = ui::Node(content, "FreeTicketOnDay").Rect({0.5f, 1.0f}, {kShopWidth, kFreeGoldHeight}).Image("bg_free_gold");
    ShopCardHeight(card, kFreeGoldHeight);
    auto* free = card.go()->AddComponent<FreeTicketOnDay>();
    // Belongs to the card itself and not to either of the two state objects below, so the gold
    // text stays on view in both states.
    free->_txtGoldConfig = ShopLabel(card, "TxtGold", {0.0f, 0.5f}, {600.0f, 90.0f}, {340.0f, 30.0f}, "", kShopLineFont).text();
    // Everything that belongs to the open state hangs under this one object, so switching it hides
    // the button, its icon and its count together.
    ui::Node active = ui::Node(card, "Active").Stretch();
    free->objActive = active.go();
    ui::Node ads = ui::Node(active, "BtnAds").Rect({1.0f, 0.5f}, {kShopBuyWidth, kShopBuyHeight}, {-kShopBuyWidth / 2.0f - 30.0f, 0.0f})
                       .Image("btn_ads")
                       .Button();
    free->btnAds = ads.button();
    free->txtCountAds = ShopLabel(ads, "TxtCount", {0.5f, 0.5f}, {kShopBuyWidth, kShopBuyHeight}, {}, "", kShopPriceFont).text();
    ButtonLook::IconBeside(ads, "icon_ads", free->txtCountAds);
    // The other state, laid over the same area and hidden at first, so a new card shows the ad
    // button. Show only one of the two at a time, because the notice covers the same right-hand
    // side as the button.
    ui::Node done = ui::Node(card, "Deactive").Stretch().Active(false);
    ShopLabel(done, "Txt", {1.0f, 0.5f}, {360.0f, kShopBuyHeight}, {-210.0f, 0.0f}, "Come back tomorrow", kShopLineFont);
    free->objDeactive = done.go();
}

// Makes the root of a popup: a black layer at 0.75 alpha stretched over its parent. The popup
// component goes on this object, so the dim and the panel appear and go together.
ui::Node ShopDim(engine::Transform* parent, const std::string& name) {
    ui::Node root(parent, name);
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kShopDimAlpha});
    return root;
}

// Builds the panel shared by the two mini shops and sets the popup's mainPopUp. The close button
// is handed back through the reference, which the callers point at their popup's own field, and
// the returned body takes the contents.
ui::Node ShopPopupBody(ui::Node& root, PopupUI& popup, const std::string& title, engine::Ref<engine::Button>& close) {
    ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kMiniShopWidth, kMiniShopHeight}).Image("bg_popup");
    popup.mainPopUp = body.rect();
    ShopLabel(body, "Title", {0.5f, 1.0f}, {kMiniShopWidth, 120.0f}, {0.0f, -80.0f}, title, kShopTitleFont);
    ui::Node btn = ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-75.0f, -75.0f}).Image("btn_close").Button();
    close = btn.button();
    return body;
}

engine::Prefab GoldMiniShopTemplate() {
    return engine::Prefab{"GoldMiniShop", [](engine::Transform* parent) {
                              ui::Node root = ShopDim(parent, "GoldMiniShop");
                              auto* popup = root.go()->AddComponent<GoldMiniShop>();
                              ui::Node body = ShopPopupBody(root, *popup, "GOLD", popup->btnClose);
                              // The top edge lies 180 below the panel's, under the title. This
                              // object has no layout of its own and mainly carries the ShopTab.
                              ui::Node list =
                                  ui::Node(body, "ShopTab").Rect({0.5f, 1.0f}, {kShopWidth, 0.0f}, {0.0f, -180.0f}).Pivot({0.5f, 1.0f});
                              auto* tab = list.go()->AddComponent<ShopTab>();
                              ui::Node gold = GoldHolder(list);
                              // No column above this grid sets its height here, so it has to fit
                              // itself to its cards. In the shop list the parent column does this.
                              gold.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
                                  engine::ContentSizeFitter::FitMode::PreferredSize);
                              // Only the gold side of the tab is filled in. The pack types, themes
                              // and no-ads card are set just in BuildShopList.
                              tab->goldPackTypes = GoldCards();
                              tab->_goldPackPrefab = GoldPackCard();
                              tab->goldPackHolder = gold.go()->transform();
                              popup->_shopTab = tab;
                              return root.go();
                          }};
}

engine::Prefab TicketMiniShopTemplate() {
    return engine::Prefab{"TicketMiniShop", [](engine::Transform* parent) {
                              ui::Node root = ShopDim(parent, "TicketMiniShop");
                              auto* popup = root.go()->AddComponent<TicketMiniShop>();
                              ui::Node body = ShopPopupBody(root, *popup, "TICKETS", popup->btnClose);
                              ui::Node list = VerticalHolder(body, "PackMiniShop");
                              // VerticalHolder places the list at the panel's top edge, so it is
                              // moved down here to clear the title.
                              list.Pos({0.0f, -180.0f});
                              // The panel has no layout group, so the list has to take its height
                              // from its own cards.
                              list.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
                                  engine::ContentSizeFitter::FitMode::PreferredSize);
                              popup->_shopTab = list.go()->AddComponent<ShopTab>();
                              auto* mini = list.go()->AddComponent<PackMiniShop>();
                              // Both components sit on the list object and the popup refers to the
                              // same ShopTab, so the tab has to be added before this line.
                              mini->shopTab = popup->_shopTab;
                              mini->holder = list.go();
                              // Built at once, not left as a template, because the component needs
                              // a finished card to hold. It is the list's first child when the
                              // popup is built.
                              engine::GameObject* offer = PackShopCard().build(list.go()->transform());
                              // Sets the offer apart by name from the other cards of this
                              // template, which are named PackShop and share its holder.
                              offer->set_name("TicketOffer");
                              mini->packTicketOffer = offer->GetComponent<PackShop>();
                              mini->packTypes = {PackType::TicketPack1, PackType::TicketPack2};
                              mini->shopPackPf = PackShopCard();
                              mini->shopPackHolder = list.go()->transform();
                              return root.go();
                          }};
}

constexpr float kRefillHeartWidth = 960.0f;
constexpr float kRefillHeartHeight = 820.0f;
constexpr float kRefillHeartIconSize = 260.0f;

engine::Prefab RefillHeartTemplate() {
    return engine::Prefab{"PopupRefillHeart", [](engine::Transform* parent) {
                              ui::Node root = ShopDim(parent, "PopupRefillHeart");
                              auto* popup = root.go()->AddComponent<PopupRefillHeart>();
                              // ShopPopupBody has the mini shops' 1040 by 1100 size built in, so
                              // this 960 by 820 panel is made here, with the same title and close
                              // button offsets.
                              ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kRefillHeartWidth, kRefillHeartHeight}).Image("bg_popup");
                              popup->mainPopUp = body.rect();
                              ShopLabel(body, "Title", {0.5f, 1.0f}, {kRefillHeartWidth, 120.0f}, {0.0f, -80.0f}, "MORE LIVES", kShopTitleFont);
                              ui::Node close = ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-75.0f, -75.0f}).Image("btn_close").Button();
                              popup->ButtonClose = close.button();
                              // Taking off half the icon's height makes 170 the distance to the
                              // heart's top edge: the centre is at 170 plus 130, or 300, below the
                              // panel's top.
                              ui::Node heart = ui::Node(body, "ImgHeart")
                                                   .Rect({0.5f, 1.0f}, {kRefillHeartIconSize, kRefillHeartIconSize}, {0.0f, -170.0f - kRefillHeartIconSize / 2.0f})
                                                   .Image("icon_heart");
                              ShopClickless(heart);
                              popup->packMiniHeart = GameScene::BuildPackMiniHeart(body, 210.0f);
                              return root.go();
                          }};
}

// Makes three marks side by side and returns them, while their time texts are appended to the list
// passed in. Entry i of both lists belongs to the same mark only if that list was empty before the
// call, as it is for a newly built popup.
std::vector<engine::Ref<StreakFillUI>> StreakMarks(ui::Node& parent, float y, std::vector<engine::Ref<engine::Text>>& texts) {
    std::vector<engine::Ref<StreakFillUI>> marks;
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the parent: the marks lie at -270, 0 and 270. The 1 taken off is the
        // middle index of three, so it has to change along with the count in the loop.
        const float x = (static_cast<float>(i) - 1.0f) * (kStreakMarkSize + 120.0f);
        ui::Node mark = ui::Node(parent, "StreakFill" + std::to_string(i)).Rect({0.5f, 1.0f}, {kStreakMarkSize, kStreakMarkSize}, {x, y}).Image("bg_streak_mark");
        ShopClickless(mark);
        auto* fill = mark.go()->AddComponent<StreakFillUI>();
        // Hidden at first, so a mark looks unfilled until its StreakFillUI turns this object on.
        ui::Node filled = ui::Node(mark, "Fill").Stretch().Image("icon_streak_fill").Active(false);
        ShopClickless(filled);
        fill->_objFill = filled.go();
        // Hangs below the mark with a gap of 10. The label is wider than the mark, 260 against
        // 150, but the marks are 270 apart, so neighbouring labels do not touch.
        fill->_txtWinStreak = ShopLabel(mark, "TxtWin", {0.5f, 0.0f}, {260.0f, 60.0f}, {0.0f, -40.0f}, "", 30).text();
        texts.emplace_back(ShopLabel(mark, "TxtTime", {0.5f, 0.5f}, {kStreakMarkSize, 60.0f}, {}, "", kShopLineFont).text());
        marks.emplace_back(fill);
    }
    return marks;
}

// A way to buy the extra time: what it costs (its icon at the left) and the
// seconds it gives; the gold one adds its price under the seconds.
ui::Node StreakButton(ui::Node& parent, const std::string& name, const std::string& sprite, const std::string& icon,
                      glm::vec2 position, engine::Ref<engine::Text>& seconds) {
    // 40 taller than the shop's other buy buttons, to leave room for two lines of text. The node
    // is returned so that the gold button can get its price line.
    ui::Node button = ui::Node(parent, name).Rect({0.5f, 0.0f}, {kShopBuyWidth, kShopBuyHeight + 40.0f}, position).Image(sprite).Button();
    ButtonLook::Icon(button, icon, true, kStreakIconSize);
    seconds = ShopLabel(button, "TxtTime", {0.5f, 1.0f}, {kStreakTextWidth, 60.0f}, {kStreakTextShift, -35.0f}, "", kShopLineFont).text();
    return button;
}

engine::Prefab BonusTimeStreakTemplate() {
    return engine::Prefab{"UIBonusTimeStreakPopup", [](engine::Transform* parent) {
                              ui::Node root = ShopDim(parent, "UIBonusTimeStreakPopup");
                              auto* popup = root.go()->AddComponent<UIBonusTimeStreakPopup>();
                              ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kStreakPopupWidth, kStreakPopupHeight}).Image("bg_popup");
                              popup->mainPopUp = body.rect();
                              // The same panel is kept twice, as a rect above and as an object
                              // here.
                              popup->_objMainPopup = body.go();
                              popup->levelText = ShopLabel(body, "TxtLevel", {0.5f, 1.0f}, {kStreakPopupWidth, 120.0f}, {0.0f, -80.0f}, "", kShopTitleFont).text();
                              ShopLabel(body, "TxtStreak", {0.5f, 1.0f}, {kStreakPopupWidth, 80.0f}, {0.0f, -200.0f}, "WIN STREAK BONUS", kShopLineFont);
                              // Fills two lists in one call: the marks by the return value and
                              // their time texts through the second field.
                              popup->_streakFillUIs = StreakMarks(body, -360.0f, popup->_txtsFillUIs);
                              popup->_btnInforStreak = ui::Node(body, "BtnInfor").Rect({1.0f, 1.0f}, {90.0f, 90.0f}, {-80.0f, -210.0f}).Image("btn_info").Button().button();
                              // Stretched over the whole panel, so anchors inside it work as they
                              // would on the panel itself. One switch of this object shows or
                              // hides all the paid options.
                              ui::Node paid = ui::Node(body, "VisualBonusTime").Stretch();
                              popup->_objVisualBonusTime = paid.go();
                              // The three options are 300 apart and 280 wide, which leaves gaps of
                              // 20 and takes 880 of the panel's 960.
                              popup->adsButton = StreakButton(paid, "BtnAds", "btn_ads", "icon_ads", {-300.0f, 300.0f}, popup->txtTimeAds).button();
                              popup->spendTicketButton = StreakButton(paid, "BtnTicket", "btn_ticket", "icon_ticket", {0.0f, 300.0f}, popup->txtTimeTicket).button();
                              ui::Node gold = StreakButton(paid, "BtnGold", "btn_gold", "icon_gold", {300.0f, 300.0f}, popup->txtTimeGold);
                              popup->spendGoldButton = gold.button();
                              popup->txtGold = ShopLabel(gold, "TxtPrice", {0.5f, 0.0f}, {kStreakTextWidth, 60.0f}, {kStreakTextShift, 35.0f}, "", kShopLineFont).text();
                              // The grey picture comes first and the coloured one second, in the
                              // same order for both buttons. The second is the one the button
                              // starts with, so keep the order when changing a picture.
                              popup->spAdsBtn = {engine::Sprite("btn_ads_grey"), engine::Sprite("btn_ads")};
                              popup->spTicketBtn = {engine::Sprite("btn_ticket_grey"), engine::Sprite("btn_ticket")};
                              // Reaches from 55 to 165 above the panel's foot, while the paid
                              // options start at 225, so the two rows stay clear of each other.
                              ui::Node close = ui::Node(body, "BtnClose").Rect({0.5f, 0.0f}, {400.0f, kShopBuyHeight}, {0.0f, 110.0f}).Image("btn_green").Button();
                              ButtonLook::IconBeside(close, "icon_play", ShopLabel(close, "Txt", {0.5f, 0.5f}, {400.0f, kShopBuyHeight}, {}, "PLAY", kShopPriceFont).text());
                              popup->closeButton = close.button();
                              // The bonus-time offer card between the stage marks and the paid options.
                              GameScene::BuildPacksInBonusTime(body, kStreakOfferSlotY)->gameObject()->SetActive(true);

                              // A child of the root and not of the main panel, so it can stay
                              // visible while that panel is hidden. It starts hidden itself.
                              ui::Node infor = ui::Node(root, "StreakInfor").Rect({0.5f, 0.5f}, {kStreakPopupWidth, 800.0f}).Image("bg_popup").Active(false);
                              auto* panel = infor.go()->AddComponent<UStreakTimeInforPopup>();
                              ShopLabel(infor, "Title", {0.5f, 1.0f}, {kStreakPopupWidth, 100.0f}, {0.0f, -70.0f}, "WIN IN A ROW FOR MORE TIME", kShopLineFont);
                              // The information panel has marks and texts of its own, separate
                              // from those on the main panel, so filling one set does not change
                              // the other.
                              panel->_streakFillUIs = StreakMarks(infor, -260.0f, panel->_txtsFillUIs);
                              ui::Node back = ui::Node(infor, "BtnClose").Rect({0.5f, 0.0f}, {300.0f, kShopBuyHeight}, {0.0f, 100.0f}).Image("btn_green").Button();
                              ButtonLook::IconBeside(back, "icon_tick_white", ShopLabel(back, "Txt", {0.5f, 0.5f}, {300.0f, kShopBuyHeight}, {}, "OK", kShopPriceFont).text());
                              panel->_btnClose = back.button();
                              // The two panels are linked both ways: this one holds the main
                              // panel's object, and the popup holds this one through the next
                              // line.
                              panel->objPopup = body.go();
                              popup->_streakInfor = panel;
                              return root.go();
                          }};
}

// An item cell of the shop's item zones.
engine::Prefab ShopItemCell() {
    // The template is called ShopItemButton, but the object it builds is named ItemButton, so a
    // search by name has to use the right one of the two.
    return engine::Prefab{"ShopItemButton", [](engine::Transform* parent) {
                              ui::Node cell(parent, "ItemButton");
                              // Square here, though the zones these cells are meant for are grids
                              // with cells of 310 by 400.
                              cell.Rect({0.5f, 1.0f}, {kGoldCardWidth, kGoldCardWidth}).Image("bg_item_cell").Button();
                              auto* button = cell.go()->AddComponent<ItemButton>();
                              ui::Node lock = ui::Node(cell, "Lock").Rect({1.0f, 1.0f}, {80.0f, 80.0f}, {-50.0f, -50.0f}).Image("icon_lock").Active(false);
                              // The lock covers the cell's upper right corner, so without this a
                              // press there could stop at the icon and miss the cell's button.
                              ShopClickless(lock);
                              button->lockIcon = lock.go();
                              return cell.go();
                          }};
}

// The item zones by rarity; each stays hidden until a cell goes into it.
void ShopItemZones(ui::Node& page, ui::Node& content) {
    // The panel component goes on the page, while the scroll view goes on the content, beside the
    // column that holds the zones.
    page.go()->AddComponent<ShopPanel>();
    auto* view = content.go()->AddComponent<ShopScrollView>();
    view->btnPrefab = ShopItemCell();
    // The zones are made in the order they should stand in the column. Being inactive, an empty
    // zone adds neither height nor spacing to the list.
    view->preniumsZone = GoldHolder(content, "PreniumsZone").Active(false).go()->transform();
    view->rewardsZone = GoldHolder(content, "RewardsZone").Active(false).go()->transform();
    view->regularsZone = GoldHolder(content, "RegularsZone").Active(false).go()->transform();
}

} // namespace

// Builds a masked view holding one content column: the free gold, then the ShopTab with its packs
// above its gold grid, then the item zones. Heights pass upwards, from the cards through the inner
// columns to the content. The scroll is returned for the caller to keep.
ShopScrollRect* GameScene::BuildShopList(engine::ui::Node& page) {
    // Keeps the top 170 of the page free. The cast is needed because the insets are whole numbers,
    // and a float inside braces would not convert to one.
    ui::Node view = ui::Node(page, "ShopScroll").Stretch({0, 0, static_cast<int>(kShopTopInset), 0});
    auto* scroll = view.go()->AddComponent<ShopScrollRect>();
    view.go()->AddComponent<engine::RectMask2D>();
    ui::Node content = VerticalHolder(view, "Content");
    content.Pos({0.0f, -kShopSpacing});
    // Only the outermost column needs a fitter. The columns and the gold grid inside it get their
    // heights from the column above them.
    content.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content = content.rect();
    scroll->viewport = view.rect();
    scroll->horizontal = false;
    scroll->vertical = true;

    // The order of creation is the order from top to bottom, so moving this call moves the card.
    FreeGoldCard(content);
    ui::Node list = VerticalHolder(content, "ShopTab");
    auto* tab = list.go()->AddComponent<ShopTab>();
    ui::Node packs = VerticalHolder(list, "PackHolder");
    ui::Node gold = GoldHolder(list);
    tab->_dataPackageShopUISO = ShopThemes();
    // Pairs each pack with the colour of its card. A colour used here needs a row in ShopThemes.
    tab->packTypes = {{PackType::StarterPack, ETypeColorPackage::Yellow},
                      {PackType::SpecialPack, ETypeColorPackage::Blue},
                      {PackType::SuperPack, ETypeColorPackage::Purple}};
    tab->shopPackPf = PackShopCard();
    tab->shopPackHolder = packs.go()->transform();
    tab->goldPackTypes = GoldCards();
    tab->_goldPackPrefab = GoldPackCard();
    tab->goldPackHolder = gold.go()->transform();
    // The no-ads card is made now, as part of the pack column, and handed over finished, while the
    // pack and gold cards are given as templates.
    tab->packAdsShop = NoAdsCard(packs);
    ShopItemZones(page, content);
    return scroll;
}

// Registers the four popups by name and passes over a name that is already known, so a second call
// adds nothing and keeps the earlier template.
void GameScene::RegisterShopPopups() {
    // Taken by value on purpose: the elements of a braced list are const, so the move below can
    // only empty a copy. Making the templates builds no objects, as their functions run later.
    for (engine::Prefab prefab : {GoldMiniShopTemplate(), TicketMiniShopTemplate(), RefillHeartTemplate(), BonusTimeStreakTemplate()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}
