// The card collection's templates: the collection tab with its topic rows,
// the card cell, the topic popup, the pack-opening popup, the
// topic-complete popup and the star shop with its chests.

#include <string>
#include <vector>

#include "economy/ChestStarRow.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionCardUI.h"
#include "economy/ItemCollection.h"
#include "economy/NewCollectionPanel.h"
#include "economy/PopupCardStar.h"
#include "economy/PopupClaimTopic.h"
#include "economy/PopupCollectionTopic.h"
#include "economy/PopupOpenCard.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "ui/ButtonLook.h"
#include "ui/LocalisedLabel.h"
#include "ui/ResUI.h"

namespace collection_layout {

namespace ui = engine::ui;
using zentrik::sdk::RES_type;

// Layout of the templates (canvas units of the 1080 x 1920 reference screen).
constexpr float kTopInset = 180.0f;
// Three columns of 330 + 15 take 1035 of the 1080 units, so a wider row or a fourth column does
// not fit the screen without other changes.
constexpr float kRowWidth = 330.0f;
constexpr float kRowHeight = 300.0f;
constexpr float kRowGap = 15.0f;
constexpr int kRowColumns = 3;
constexpr float kRowsTop = 760.0f;
constexpr float kBarWidth = 700.0f;
constexpr float kBarHeight = 50.0f;
constexpr float kCardWidth = 170.0f;
constexpr float kCardHeight = 230.0f;
constexpr float kCardGap = 20.0f;
constexpr float kStarSize = 30.0f;
constexpr float kBadgeSize = 56.0f;
constexpr float kButtonWidth = 300.0f;
constexpr float kButtonHeight = 110.0f;
constexpr float kCloseSize = 110.0f;
// A reward entry (its template is 220 x 250) drawn smaller in the lists here.
constexpr float kPrizeScale = 0.6f;
// A reward entry at scale 0.6 is 132 wide, so a step of 150 leaves 18 units between neighbours.
// Raising the scale above about 0.68 would make them overlap.
constexpr float kPrizeStep = 150.0f;
constexpr int kTitleFont = 60;
constexpr int kLineFont = 38;
constexpr int kSmallFont = 28;
constexpr float kDimAlpha = 0.7f;
constexpr glm::vec4 kFillColour{0.35f, 0.8f, 0.3f, 1.0f};

// The album's grand prize.
std::vector<DataResource> GrandPrize() {
    // The product is 86,400,000, worked out as an int. With this second factor the first can go up
    // to 596 before the result overflows 32 bits.
    return {DataResource(RES_type::GOLD, 5000), DataResource(RES_type::UnlimitedHeart, 24 * 3'600'000)};
}

// A card-pack line of the pack kind id: the pack's icon in the sprite table
// names the kind.
DataResource CardPack(int id, int amount) {
    // The pack kind is carried only by the icon id, which is the first pack's id plus the kind:
    // kind 2 gives kFirstPackIconId + 2. The sum is cut to 16 bits, so it must stay within 32767.
    DataResource line(RES_type::CARD_PACK, amount);
    line._idIcon = static_cast<std::int16_t>(CollectionCardManager::kFirstPackIconId + id);
    return line;
}

// One row of the star shop: the name of its object, its price in stars and what it gives.
// PopupCardStar's template copies price and prizes into the row's ChestStarRow.
struct Chest {
    const char* name;
    int price;
    std::vector<DataResource> prizes;
};

// The star shop's chests, cheapest first.
std::vector<Chest> Chests() {
    // The order here is the order of the rows from top to bottom. The popup's body has height for
    // three rows and a row has width for three prizes, so a longer list needs a new layout there.
    return {{"ChestSmall", 30, {DataResource(RES_type::GOLD, 200), CardPack(0, 1)}},
            {"ChestMedium", 80, {DataResource(RES_type::GOLD, 500), CardPack(2, 1)}},
            {"ChestLarge", 200, {DataResource(RES_type::GOLD, 1500), CardPack(4, 1)}}};
}

// A text that takes no taps, so a caption laid over a button leaves the tap to the button.
ui::Node Label(const ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
               const std::string& text, int font) {
    return ui::Node(parent, name).Rect(anchor, size, at).Text(text, font).Clickless();
}

// A horizontal bar whose green part is the fill.
engine::Image* FillBar(const ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                       engine::GameObject** holder = nullptr, engine::Text** caption = nullptr) {
    // Returns the fill, whose fillAmount (0 to 1) sets how much of the bar is drawn; its rectangle
    // keeps its size. The optional holder is the dark back with the fill and caption as its
    // children, so hiding it hides all three.
    ui::Node back = ui::Node(parent, name).Rect(anchor, size, at).Image("bar_dark");
    back.Clickless();
    if (holder) *holder = back.go();
    ui::Node fill = ui::Node(back, "Fill").Stretch().Image("bar_white", kFillColour);
    fill.Clickless();
    engine::Image* image = fill.image();
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    // The bar starts empty, so until its owner writes a progress it shows none.
    image->set_fillAmount(0.0f);
    // The caption is made only when asked for, and in the small font. Callers that want a larger
    // one put their own text over the bar.
    if (caption) *caption = Label(back, "TxtProcess", {0.5f, 0.5f}, size, {}, "", kSmallFont).text();
    return image;
}

// A reward entry at the given place, drawn at kPrizeScale.
ResUI* Prize(const ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at) {
    // Builds the shared reward entry and then moves it. Both anchors get the same point, so the
    // entry keeps its template's size instead of stretching with the parent, and the scale brings
    // 220 x 250 down to 132 x 150.
    engine::GameObject* entry = GameScene::RewardEntryTemplate(name).build(parent.go()->transform());
    auto* rect = entry->GetComponent<engine::RectTransform>();
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_anchoredPosition(at);
    rect->set_localScale(glm::vec3(kPrizeScale));
    return entry->GetComponent<ResUI>();
}

ui::Node CornerClose(const ui::Node& body) {
    // The offset is half the button's size, which sets it flush with the body's top right corner.
    return ui::Node(body, "BtnClose")
        .Rect({1.0f, 1.0f}, {kCloseSize, kCloseSize}, {-kCloseSize / 2.0f, -kCloseSize / 2.0f})
        .Image("btn_close")
        .Button();
}

ui::Node DimRoot(engine::Transform* parent, const std::string& name) {
    ui::Node root(parent, name);
    // The dim covers the whole parent. Unlike the decorative images here it is not made Clickless,
    // so it can catch taps that miss the popup's body.
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
    return root;
}

// One topic row: picture, name, progress bar, prize, new-card badge, done mark.
engine::Prefab TopicRow() {
    // Used in two places: the collection tab keeps it as the prefab of its rows, and the
    // topic-complete popup builds one row from it. A change of size or parts shows in both.
    return engine::Prefab{"ItemCollection", [](engine::Transform* parent) {
                              ui::Node row(parent, "ItemCollection");
                              row.Rect({0.5f, 0.5f}, {kRowWidth, kRowHeight}).Image("bg_item_cell").Button();
                              auto* item = row.go()->AddComponent<ItemCollection>();
                              item->btnItem = row.button();
                              ui::Node picture = ui::Node(row, "ImageItem").Rect({0.5f, 1.0f}, {140.0f, 140.0f}, {0.0f, -80.0f}).Image();
                              picture.Clickless();
                              item->imageItem = picture.image();
                              item->txtItemName = Label(row, "TxtItemName", {0.5f, 1.0f}, {kRowWidth, 44.0f}, {0.0f, -172.0f}, "", kSmallFont).text();
                              // The bar and its caption come back through the out pointers. The
                              // caption is a child of the bar, so switching processObj hides the
                              // text too.
                              engine::GameObject* bar = nullptr;
                              engine::Text* caption = nullptr;
                              item->imageFillProcess = FillBar(row, "Process", {0.5f, 0.0f}, {kRowWidth - 40.0f, 36.0f}, {0.0f, 70.0f}, &bar, &caption);
                              item->processObj = bar;
                              item->txtProcess = caption;
                              // The DONE strip has the progress bar's exact place and size and
                              // starts hidden. A finished topic has to swap the two, as both
                              // together would cover each other.
                              ui::Node done = ui::Node(row, "DoneObj").Rect({0.5f, 0.0f}, {kRowWidth - 40.0f, 36.0f}, {0.0f, 70.0f}).Image("bar_yellow").Active(false);
                              done.Clickless();
                              Label(done, "Txt", {0.5f, 0.5f}, {kRowWidth - 40.0f, 36.0f}, {}, "DONE", kSmallFont);
                              item->doneObj = done.go();
                              // The prize icon spans 40 to 80 from the left edge and its text 80
                              // to 240, so the amount starts right beside the icon.
                              ui::Node prize = ui::Node(row, "ImagePrize").Rect({0.0f, 0.0f}, {40.0f, 40.0f}, {60.0f, 25.0f}).Image();
                              prize.Clickless();
                              item->imagePrize = prize.image();
                              item->txtPrize = Label(row, "TxtPrize", {0.0f, 0.0f}, {160.0f, 40.0f}, {160.0f, 25.0f}, "", kSmallFont).text();
                              // The badge starts hidden and its number is its child, so the count
                              // cannot be seen without the badge.
                              ui::Node badge = ui::Node(row, "ImgNew").Rect({1.0f, 1.0f}, {56.0f, 56.0f}, {-30.0f, -30.0f}).Image("badge_red").Active(false);
                              badge.Clickless();
                              item->imgNew = badge.go();
                              item->txtNumNew = Label(badge, "TxtNumNew", {0.5f, 0.5f}, {56.0f, 56.0f}, {}, "", kSmallFont).text();
                              return row.go();
                          }};
}

// One card cell: the card's visual (its picture, names and stars) and the new mark.
engine::Prefab CardCell() {
    return engine::Prefab{"CollectionCardUI", [](engine::Transform* parent) {
                              ui::Node cell(parent, "CollectionCardUI");
                              // The cell's own image is fully transparent and serves as the
                              // button's area. What the player sees is in the content node below.
                              cell.Rect({0.5f, 0.5f}, {kCardWidth, kCardHeight}).Image("", glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)).Button();
                              auto* card = cell.go()->AddComponent<CollectionCardUI>();
                              card->btnItem = cell.button();
                              // The grid places the cell itself, so the visual sits in a child
                              // that can be moved or scaled without disturbing the layout. Every
                              // visible part hangs under it and moves along.
                              ui::Node content = ui::Node(cell, "RectContentCard").Rect({0.5f, 0.5f}, {kCardWidth, kCardHeight}).Image("bg_card");
                              content.Clickless();
                              card->rectContentCard = content.rect();
                              ui::Node picture = ui::Node(content, "CardImage").Rect({0.5f, 1.0f}, {kCardWidth - 20.0f, 120.0f}, {0.0f, -70.0f}).Image();
                              picture.Clickless();
                              card->cardImage = picture.image();
                              card->nameTxt1 = Label(content, "NameTxt1", {0.5f, 0.0f}, {kCardWidth, 40.0f}, {0.0f, 70.0f}, "", 22).text();
                              card->nameTxt2 = Label(content, "NameTxt2", {0.5f, 0.0f}, {kCardWidth, 30.0f}, {0.0f, 45.0f}, "", 18).text();
                              // The holder is four stars wide, 120 units, with the star centres at
                              // 15, 45, 75 and 105. The length of starImages sets how many are
                              // made; a fifth would have its centre at 135, outside the holder.
                              ui::Node stars = ui::Node(content, "StarNorm").Rect({0.5f, 0.0f}, {4.0f * kStarSize, kStarSize}, {0.0f, 18.0f});
                              for (std::size_t i = 0; i < card->starImages.size(); ++i) {
                                  ui::Node star = ui::Node(stars, "Star" + std::to_string(i + 1))
                                                      .Rect({0.0f, 0.5f}, {kStarSize, kStarSize}, {kStarSize * (static_cast<float>(i) + 0.5f), 0.0f})
                                                      .Image("icon_star_off");
                                  star.Clickless();
                                  card->starImages[i] = star.image();
                              }
                              card->starNorm = stars.go();
                              // The badge lies over the row of stars at the card's foot and starts
                              // hidden. It replaces the row, so showing starFive goes with hiding
                              // starNorm.
                              ui::Node five = ui::Node(content, "StarFive").Rect({0.5f, 0.0f}, {kBadgeSize * 2.0f, kBadgeSize}, {0.0f, 22.0f}).Image("icon_star_five").Active(false);
                              five.Clickless();
                              Label(five, "Txt", {0.5f, 0.5f}, {kBadgeSize * 2.0f, kBadgeSize}, {}, "5+", kSmallFont);
                              card->starFive = five.go();
                              // The mark sticks out of the card's top right corner on purpose, 5
                              // units to the right and 6 above.
                              ui::Node mark = ui::Node(content, "ImgNew").Rect({1.0f, 1.0f}, {70.0f, 36.0f}, {-30.0f, -12.0f}).Image("badge_red").Active(false);
                              mark.Clickless();
                              Label(mark, "Txt", {0.5f, 0.5f}, {70.0f, 36.0f}, {}, "NEW", 20);
                              card->imgNew = mark.go();
                              return cell.go();
                          }};
}

} // namespace collection_layout

// Builds the tab's fixed parts from top to bottom. The topic rows are not made here: the tab gets
// their prefab and an empty grid to put them in.
NewCollectionPanel* NewCollectionPanel::BuildTab(engine::ui::Node& page) {
    using namespace collection_layout;
    auto* tab = page.go()->AddComponent<NewCollectionPanel>();
    tab->itemCollectionPrefab = TopicRow();
    // Must be set before the loop further down, which makes one entry for each line of this list.
    tab->dataResourcesGrandPrize = GrandPrize();
    ui::Node title = Label(page, "Title", {0.5f, 1.0f}, {600.0f, 140.0f}, {0.0f, -kTopInset - 40.0f}, "COLLECTION", kTitleFont);
    LocalisedLabel(title.text(), "collection_title", "COLLECTION");
    tab->btnInfo = ui::Node(page, "BtnInfo").Rect({0.0f, 1.0f}, {100.0f, 100.0f}, {90.0f, -kTopInset - 50.0f}).Image("btn_info").Button().button();
    ui::Node star = ui::Node(page, "BtnStar").Rect({1.0f, 1.0f}, {200.0f, 90.0f}, {-130.0f, -kTopInset - 50.0f}).Image("btn_star").Button();
    tab->btnStar = star.button();
    tab->txtStar = Label(star, "TxtStar", {0.5f, 0.5f}, {200.0f, 90.0f}, {}, "0", kLineFont).text();
    ButtonLook::IconBeside(star, "icon_star", tab->txtStar.get());
    tab->txtDayRemaining = Label(page, "TxtDayRemaining", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -kTopInset - 130.0f}, "", kLineFont).text();
    tab->imageFill = FillBar(page, "AlbumProcess", {0.5f, 1.0f}, {kBarWidth, kBarHeight}, {0.0f, -kTopInset - 200.0f});
    // The progress text is a node of its own in the bar's place, not FillBar's caption, because it
    // uses the larger line font. It is made after the bar, so it comes later among the page's
    // children.
    tab->txtProcess = Label(page, "TxtProcess", {0.5f, 1.0f}, {kBarWidth, kBarHeight}, {0.0f, -kTopInset - 200.0f}, "", kLineFont).text();
    ui::Node grand = ui::Node(page, "GrandPrize").Rect({0.5f, 1.0f}, {900.0f, 170.0f}, {0.0f, -kTopInset - 320.0f}).Image("bg_popup", {1.0f, 1.0f, 1.0f, 0.4f});
    grand.Clickless();
    Label(grand, "TxtGrandPrize", {0.0f, 0.5f}, {260.0f, 80.0f}, {140.0f, 0.0f}, "GRAND PRIZE", kSmallFont);
    // Entry i belongs to line i of the grand prize. The entries are centred 330 and 480 from the
    // left; a third at 630 would reach to 696 and run under the claim button, which starts at 660.
    for (std::size_t i = 0; i < tab->dataResourcesGrandPrize.size(); ++i)
        tab->resUis.emplace_back(Prize(grand, "ResUI" + std::to_string(i), {0.0f, 0.5f},
                                       {330.0f + kPrizeStep * static_cast<float>(i), 0.0f}));
    ui::Node claim = ui::Node(grand, "BtnGetPrize").Rect({1.0f, 0.5f}, {220.0f, 100.0f}, {-130.0f, 0.0f}).Image("btn_green").Button();
    ButtonLook::IconBeside(claim, "icon_gift", Label(claim, "Txt", {0.5f, 0.5f}, {220.0f, 100.0f}, {}, "CLAIM", kLineFont).text());
    tab->btnGetPrize = claim.button();
    // Three rows of three give room for nine topics. The grid starts at 760 and is 945 high, so it
    // ends 1705 below the page's top. Each size counts one gap more than the cells need, so three
    // columns fit with 15 to spare.
    const float width = static_cast<float>(kRowColumns) * (kRowWidth + kRowGap);
    const float height = 3.0f * (kRowHeight + kRowGap);
    ui::Node rows = ui::Node(page, "HolderItemCollection").Rect({0.5f, 1.0f}, {width, height}, {0.0f, -kRowsTop - height / 2.0f});
    auto* grid = rows.go()->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({kRowWidth, kRowHeight});
    grid->set_spacing({kRowGap, kRowGap});
    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraintCount(kRowColumns);
    tab->holderItemCollection = rows.rect();
    return tab;
}

// The prefab and the root object both take the class's type name. The build function captures
// nothing, so it can run at any later time and makes a separate popup on each call.
engine::Prefab PopupCollectionTopic::Template() {
    using namespace collection_layout;
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root = DimRoot(parent, std::string(StaticTypeName()));
            auto* popup = root.go()->AddComponent<PopupCollectionTopic>();
            // Of the four popups in these templates this is the one that sets isCache; the others
            // keep the value they start with.
            popup->isCache = true;
            popup->collectionCardUIPrefab = CardCell();
            ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {960.0f, 1300.0f}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            popup->txtTopicName = Label(body, "TxtTopicName", {0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -80.0f}, "", kTitleFont).text();
            popup->btnClose = CornerClose(body).button();
            engine::GameObject* bar = nullptr;
            // Only the bar is the holder here. The text made next is a child of the body, so
            // hiding processObj leaves the text visible and txtProcess has to be switched by
            // itself.
            popup->imgFillProcess = FillBar(body, "Process", {0.5f, 1.0f}, {kBarWidth, kBarHeight}, {0.0f, -170.0f}, &bar);
            popup->processObj = bar;
            popup->txtProcess = Label(body, "TxtProcess", {0.5f, 1.0f}, {kBarWidth, kBarHeight}, {0.0f, -170.0f}, "", kLineFont).text();
            // The tick stands to the right of the bar: the bar ends 350 from the middle, and the
            // tick covers 365 to 455, still inside the body's half width of 480.
            ui::Node tick = ui::Node(body, "TickObj").Rect({0.5f, 1.0f}, {90.0f, 90.0f}, {kBarWidth / 2.0f + 60.0f, -170.0f}).Image("icon_tick").Active(false);
            tick.Clickless();
            popup->tickObj = tick.go();
            // Four cards and three gaps make exactly 740. The holder is three rows high, from 240
            // to 990 below the body's top, which is twelve cards. A fourth row would reach 1220
            // and cover the prize and its button, which begin at 1075.
            const float width = 3.0f * (kCardWidth + kCardGap) + kCardWidth;
            ui::Node cards = ui::Node(body, "HolderCollectionCard").Rect({0.5f, 1.0f}, {width, 3.0f * (kCardHeight + kCardGap)}, {0.0f, -240.0f - 1.5f * (kCardHeight + kCardGap)});
            auto* grid = cards.go()->AddComponent<engine::GridLayoutGroup>();
            grid->set_cellSize({kCardWidth, kCardHeight});
            grid->set_spacing({kCardGap, kCardGap});
            grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            grid->set_constraintCount(4);
            grid->set_childAlignment(engine::TextAnchor::UpperCenter);
            popup->holderCollectionCard = cards.rect();
            popup->resUi = Prize(body, "ResUI", {0.5f, 0.0f}, {-140.0f, 150.0f});
            ui::Node prize = ui::Node(body, "BtnPrize").Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {120.0f, 150.0f}).Image("btn_green").Button();
            ButtonLook::IconBeside(prize, "icon_gift", Label(prize, "Txt", {0.5f, 0.5f}, {kButtonWidth, kButtonHeight}, {}, "CLAIM", kLineFont).text());
            popup->btnPrize = prize.button();
            // This layer belongs to the root, not the body, and is made last, so it spans the
            // whole popup. It starts hidden and with alpha 0: making it active does not darken
            // anything until its colour is changed as well.
            ui::Node panel = ui::Node(root, "PanelShowItem").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.0f}).Active(false);
            popup->panelShowItem = panel.image();
            return root.go();
        }};
}

// Every card cell is made up front, two rows of kCellsPerRow, so one showing can present at most
// twice that number of cards.
engine::Prefab PopupOpenCard::Template() {
    using namespace collection_layout;
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root = DimRoot(parent, std::string(StaticTypeName()));
            auto* popup = root.go()->AddComponent<PopupOpenCard>();
            ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {1000.0f, 900.0f}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node title = Label(body, "Title", {0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -80.0f}, "NEW CARDS", kTitleFont);
            LocalisedLabel(title.text(), "collection_new_cards", "NEW CARDS");
            engine::Prefab cell = CardCell();
            for (int r = 0; r < 2; ++r) {
                // The first row's centre is 315 below the body's top and the second's 565, so the
                // cards end at 680 and the OK button starts at 735. The body is 1000 wide, room
                // for five cells of 190 in a row and no more.
                ui::Node row = ui::Node(body, r == 0 ? "Row1" : "Row2")
                                   .Rect({0.5f, 1.0f}, {static_cast<float>(kCellsPerRow) * (kCardWidth + kCardGap), kCardHeight},
                                         {0.0f, -200.0f - kCardHeight / 2.0f - static_cast<float>(r) * (kCardHeight + kCardGap)});
                auto* layout = row.go()->AddComponent<engine::GridLayoutGroup>();
                layout->set_cellSize({kCardWidth, kCardHeight});
                layout->set_spacing({kCardGap, kCardGap});
                // The middle alignment keeps the cards centred in a row that is wider than they
                // need.
                layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
                // A reference and not a copy, since the cells added below must end up in the
                // popup's own list.
                auto& cells = r == 0 ? popup->collectionCardsRow1 : popup->collectionCardsRow2;
                for (int i = 0; i < kCellsPerRow; ++i) {
                    engine::GameObject* made = cell.build(row.go()->transform());
                    // A cell starts hidden, so a row shows only the cards that the popup turns on.
                    made->SetActive(false);
                    cells.emplace_back(made->GetComponent<CollectionCardUI>());
                }
            }
            ui::Node close = ui::Node(body, "BtnClose").Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {0.0f, 110.0f}).Image("btn_green").Button();
            ButtonLook::IconBeside(close, "icon_tick_white", Label(close, "Txt", {0.5f, 0.5f}, {kButtonWidth, kButtonHeight}, {}, "OK", kLineFont).text());
            popup->btnClose = close.button();
            return root.go();
        }};
}

engine::Prefab PopupClaimTopic::Template() {
    using namespace collection_layout;
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root = DimRoot(parent, std::string(StaticTypeName()));
            auto* popup = root.go()->AddComponent<PopupClaimTopic>();
            ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {900.0f, 1000.0f}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node title = Label(body, "Title", {0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -80.0f}, "TOPIC COMPLETE", kTitleFont);
            LocalisedLabel(title.text(), "collection_topic_complete", "TOPIC COMPLETE");
            // The row is the same prefab as in the collection tab, so the finished topic looks as
            // it does there. It is anchored to the body's middle, and raising it by 180 puts it
            // between 30 and 330 above that point, clear of the bar.
            engine::GameObject* row = TopicRow().build(body.go()->transform());
            auto* rowRect = row->GetComponent<engine::RectTransform>();
            rowRect->set_anchoredPosition({0.0f, 180.0f});
            popup->itemCollection = row->GetComponent<ItemCollection>();
            engine::GameObject* bar = nullptr;
            popup->imgFill = FillBar(body, "Fill", {0.5f, 0.5f}, {kBarWidth, kBarHeight}, {0.0f, -40.0f}, &bar);
            popup->objProcess = bar;
            // The tick is centred on the bar and larger than it. Unlike the tick of the topic
            // popup it is built visible, so the popup has to hide it first if it is to appear only
            // when the bar is full.
            ui::Node tick = ui::Node(body, "ObjTick").Rect({0.5f, 0.5f}, {110.0f, 110.0f}, {0.0f, -40.0f}).Image("icon_tick");
            tick.Clickless();
            popup->objTick = tick.go();
            // The heading of the prize is a separate object from the prize entry below it, so
            // objReward and resUI have to be shown or hidden each on its own.
            ui::Node reward = ui::Node(body, "ObjReward").Rect({0.5f, 0.5f}, {500.0f, 60.0f}, {0.0f, -120.0f});
            Label(reward, "Txt", {0.5f, 0.5f}, {500.0f, 60.0f}, {}, "PRIZE", kLineFont);
            popup->objReward = reward.go();
            popup->resUI = Prize(body, "ResUI", {0.5f, 0.5f}, {0.0f, -230.0f});
            // The node has no size and only marks where the particles start, at the centre of the
            // tick and bar.
            ui::Node fx = ui::Node(body, "FxStarFw").Rect({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, -40.0f});
            popup->fxStarFw = fx.go()->AddComponent<engine::ParticleSystem>();
            ui::Node close = ui::Node(body, "BtnClose").Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {0.0f, 100.0f}).Image("btn_green").Button();
            ButtonLook::IconBeside(close, "icon_tick_white", Label(close, "Txt", {0.5f, 0.5f}, {kButtonWidth, kButtonHeight}, {}, "OK", kLineFont).text());
            popup->btnClose = close.button();
            return root.go();
        }};
}

engine::Prefab PopupCardStar::Template() {
    using namespace collection_layout;
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root = DimRoot(parent, std::string(StaticTypeName()));
            auto* popup = root.go()->AddComponent<PopupCardStar>();
            ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {940.0f, 1200.0f}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node title = Label(body, "Title", {0.5f, 1.0f}, {700.0f, 140.0f}, {0.0f, -80.0f}, "STAR CHESTS", kTitleFont);
            LocalisedLabel(title.text(), "collection_star_chests", "STAR CHESTS");
            popup->btnClose = CornerClose(body).button();
            ui::Node stars = ui::Node(body, "Stars").Rect({0.5f, 1.0f}, {240.0f, 80.0f}, {0.0f, -170.0f}).Image("btn_star");
            stars.Clickless();
            popup->txtStar = Label(stars, "TxtStar", {0.5f, 0.5f}, {240.0f, 80.0f}, {}, "0", kLineFont).text();
            // Here y is the top edge of the next row. Rows are 270 high and 300 apart: 250 to 520,
            // 550 to 820 and 850 to 1120 in a body 1200 high, so a fourth would end at 1420, below
            // the body.
            float y = -250.0f;
            // The list returned by Chests lives until the loop ends, so the references into it
            // hold for that long. Price and prizes are copied into the row, which keeps them
            // afterwards.
            for (Chest& chest : Chests()) {
                ui::Node row = ui::Node(body, chest.name).Rect({0.5f, 1.0f}, {860.0f, 270.0f}, {0.0f, y - 135.0f}).Image("bg_item_cell");
                row.Clickless();
                auto* chestRow = row.go()->AddComponent<ChestStarRow>();
                chestRow->price = chest.price;
                chestRow->dataResourcesPrize = chest.prizes;
                // Both holders are 200 high with centres 100 apart, so they overlap by half. The
                // entries made here go into the first; the second stays empty.
                ui::Node line1 = ui::Node(row, "HolderRow1").Rect({0.0f, 0.5f}, {500.0f, 200.0f}, {270.0f, 0.0f});
                ui::Node line2 = ui::Node(row, "HolderRow2").Rect({0.0f, 0.5f}, {500.0f, 200.0f}, {270.0f, -100.0f});
                chestRow->holderRow1 = line1.rect();
                chestRow->holderRow2 = line2.rect();
                // Entry i shows prize i, centred at 90, 240 and 390 in a holder 500 wide. A fourth
                // at 540 would stick out of the holder towards the buy button.
                for (std::size_t i = 0; i < chest.prizes.size(); ++i)
                    chestRow->resUis.emplace_back(Prize(line1, "ResUI" + std::to_string(i), {0.0f, 0.5f},
                                                        {90.0f + kPrizeStep * static_cast<float>(i), 0.0f}));
                ui::Node buy = ui::Node(row, "BtnBuy").Rect({1.0f, 0.5f}, {240.0f, 110.0f}, {-150.0f, 0.0f}).Image("btn_star").Button();
                chestRow->btnBuy = buy.button();
                // The price text starts empty; the number is in the row's price field, which is
                // set above.
                chestRow->textPrice = Label(buy, "TextPrice", {0.5f, 0.5f}, {240.0f, 110.0f}, {}, "", kLineFont).text();
                ButtonLook::IconBeside(buy, "icon_star", chestRow->textPrice.get());
                popup->chestRows.emplace_back(chestRow);
                y -= 300.0f;
            }
            return root.go();
        }};
}
