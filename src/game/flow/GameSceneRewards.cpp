// The reward hub of the game scene: on the interface canvas, above the
// screens and popups, with its hidden top bar of counters, the flight
// animators of gold, tickets and hearts, the pop controllers and the three
// claim panels with their claim items, rows, chests and chest layouts.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/ChestSkeleton.h"
#include "economy/PopupOpenChest.h"
#include "economy/PopupReceiveGift.h"
#include "economy/UIReceiveGift.h"
#include "economy/UIRewardReceived.h"
#include "economy/VisualShowGiftGeneral.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/EffectLooks.h"
#include "ui/ButtonLook.h"
#include "ui/ResUI.h"
#include "ui/ResVisualFxUI.h"
#include "economy/CoinFly.h"
#include "economy/RewardClaimChestPanel.h"
#include "economy/RewardClaimImmediatePanel.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardVisualClaim.h"
#include "economy/RowRewardVisualClaim.h"
#include "economy/VisualClaimDefault.h"
#include "economy/VisualClaimGold.h"
#include "economy/VisualClaimHeartUnlimited.h"
#include "economy/VisualShowClaimChest.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "economy/HeartFly.h"
#include "economy/ItemReceiveFly.h"
#include "economy/PopText.h"
#include "economy/PopTextController.h"
#include "economy/PopTextReward.h"
#include "economy/PopTextRewardController.h"
#include "economy/RewardReceivedHub.h"
#ifdef GAME_DEBUG_TOOLS
#include "economy/debug/TestRewardChest.h"
#include "economy/debug/TestRewardChestJump.h"
#include "economy/debug/TestRewardImmediate.h"
#include "economy/debug/TestRewardPanel.h"
#include "economy/debug/TestRewardReceive.h"
#endif
#include "economy/RewardUI.h"
#include "economy/RewardUIGroup.h"
#include "economy/TicketFly.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "ui/HeartDisplay.h"
#include "ui/CanvasPropertyOverrider.h"
#include "ui/ItemDisplay.h"
#include "ui/VisualResGeneral.h"
#include "ui/ButtonLook.h"

namespace ui = engine::ui;
using zentrik::sdk::RES_type;

namespace {

// The bar hangs from the hub's top edge and is shifted down by half this height, so its 140 units
// reach from the edge downwards. Changing the height moves the bar's centre with it.
constexpr float kRewardBarHeight = 140.0f;
// The counters sit 40 units apart: the gold one at x -340, the ticket one at 0 and the heart one
// at 340, each 300 wide. Inside a counter the icon takes the left 90 units and the number the
// other 210.
constexpr float kCounterWidth = 300.0f;
constexpr float kCounterHeight = 100.0f;
constexpr float kIconSize = 90.0f;
constexpr int kCounterFont = 52;
constexpr float kFlyIconSize = 80.0f;
// The coin's shadow starts this far right and down, in canvas units.
constexpr float kCoinShadowOffset = 8.0f;
constexpr int kPopFont = 72;
constexpr int kRewardFont = 56;
constexpr float kCanvasWidthForPanels = GameScene::kCanvasWidth;

// Images of the flights and pops only show; taps go through them.
void Clickless(const ui::Node& node) {
    // A node may carry a picture, a text or neither, so both are tested before use. Nodes without
    // either pass through unchanged, and children are not visited: a nested picture needs its own
    // call.
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

// Builds the shared frame of a counter: a background with an "Icon" child on the left and a "Txt"
// child on the right. Callers find these children again by name and use the result directly, so
// renaming one here means renaming it in AmountCounter and in the heart part of BuildRewardHubTree
// as well.
ui::Node Counter(ui::Node& bar, const std::string& name, float x, const std::string& sprite) {
    ui::Node counter = ui::Node(bar, name).Rect({0.5f, 0.5f}, {kCounterWidth, kCounterHeight}, {x, 0.0f}).Image("bg_counter_bar");
    ui::Node(counter, "Icon").Rect({0.0f, 0.5f}, {kIconSize, kIconSize}, {kIconSize / 2.0f, 0.0f}).Image(sprite);
    // The number is anchored to the right edge and pulled back by half its width: 210 wide at -105
    // fills the bar from 90 to 300, exactly the space the icon leaves free.
    ui::Node(counter, "Txt")
        .Rect({1.0f, 0.5f}, {kCounterWidth - kIconSize, kCounterHeight}, {-(kCounterWidth - kIconSize) / 2.0f, 0.0f})
        .Text("0", kCounterFont);
    return counter;
}

// Adds an ItemDisplay to a counter and ties it to one resource type. Gold and tickets go through
// here; hearts need a HeartDisplay instead, so they call Counter themselves.
ItemDisplay* AmountCounter(ui::Node& bar, const std::string& name, float x, const std::string& sprite, RES_type type) {
    ui::Node counter = Counter(bar, name, x, sprite);
    auto* display = counter.go()->AddComponent<ItemDisplay>();
    display->resType = type;
    display->icon = counter.go()->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    display->text = counter.go()->transform()->Find("Txt")->gameObject()->GetComponent<engine::Text>();
    return display;
}

// A flying icon: its own canvas for its sorting order, the picture and,
// for coins, the shadow under it.
template <typename Icon>
engine::Prefab FlyIcon(const std::string& name, const std::string& sprite) {
    // The name and sprite are captured by value because the recipe runs later, whenever an icon is
    // instantiated, and the caller's strings may be gone by then.
    return engine::Prefab{name, [name, sprite](engine::Transform* parent) {
                              ui::Node root(parent, name);
                              root.Rect({0.5f, 0.5f}, {kFlyIconSize, kFlyIconSize}).With<engine::Canvas>();
                              auto* icon = root.go()->AddComponent<Icon>();
                              // The coin has two pictures and a canvas to fill in, while the other
                              // icons have a single picture. The branch is chosen at compile time,
                              // so TicketFly and HeartFly need none of the shadow fields and
                              // CoinFly needs no icon field.
                              if constexpr (std::is_same_v<Icon, CoinFly>) {
                                  // Made before the coin, so it is the earlier sibling and the
                                  // coin lies over it. Its colour is black with zero alpha: the
                                  // shadow is invisible as built, until its alpha is raised.
                                  ui::Node shadow = ui::Node(root, "Shadow").Stretch().Image(sprite, {0.0f, 0.0f, 0.0f, 0.0f});
                                  Clickless(shadow);
                                  icon->spriteRendererShadow = shadow.image();
                                  // The y part is negative because up is positive on the canvas: 8
                                  // right and 8 down becomes {8, -8, 0}.
                                  icon->shadowOffset = {kCoinShadowOffset, -kCoinShadowOffset, 0.0f};
                                  icon->sortingGroup = root.Get<engine::Canvas>();
                                  ui::Node coin = ui::Node(root, "Coin").Stretch().Image(sprite);
                                  Clickless(coin);
                                  icon->spriteRendererCoin = coin.image();
                              } else {
                                  ui::Node picture = ui::Node(root, "Icon").Stretch().Image(sprite);
                                  Clickless(picture);
                                  icon->icon = picture.image();
                              }
                              return root.go();
                          }};
}

// Builds one flight animator under the hub, covering its whole area, with the icon recipe it
// spawns and one spark burst. The recipe is taken by value and moved in, so the animator owns its
// copy and the three flights share nothing.
ItemReceiveFly* Animator(ui::Node& hub, const std::string& name, engine::Prefab icon) {
    ui::Node node = ui::Node(hub, name).Stretch();
    auto* animator = node.go()->AddComponent<ItemReceiveFly>();
    animator->itemObjPrefab = std::move(icon);
    // The burst gets a canvas of its own, handed over as fxSorting, so its sorting order can be
    // set apart from the rest of the hub. Size zero is enough, as the node only marks a point.
    ui::Node spark = ui::Node(node, "Fx").Rect({0.5f, 0.5f}, {0.0f, 0.0f}).With<engine::Canvas>();
    animator->fx = spark.go()->AddComponent<engine::ParticleSystem>();
    EffectLooks::UiSparkBurst(*animator->fx.get());
    animator->fxSorting = spark.Get<engine::Canvas>();
    return animator;
}

// Recipe of a popping text: a root with its own canvas and one empty text of the same size. The
// component is given the canvas and the rect of the root, so moving or sorting the pop takes its
// text along.
engine::Prefab PopTextTemplate() {
    return engine::Prefab{"PopText", [](engine::Transform* parent) {
                              ui::Node root(parent, "PopText");
                              root.Rect({0.5f, 0.5f}, {600.0f, 120.0f}).With<engine::Canvas>();
                              auto* pop = root.go()->AddComponent<PopText>();
                              pop->canvas = root.Get<engine::Canvas>();
                              pop->rectTransform = root.rect();
                              ui::Node text = ui::Node(root, "Txt").Rect({0.5f, 0.5f}, {600.0f, 120.0f}).Text("", kPopFont);
                              text.go()->AddComponent<engine::Shadow>();
                              Clickless(text);
                              pop->txtVisual = text.text();
                              return root.go();
                          }};
}

// Recipe of a popping reward, an icon with a number beside it. Unlike PopTextTemplate it has no
// canvas of its own and is therefore drawn in the order of the canvas it is placed in.
engine::Prefab PopTextRewardTemplate() {
    return engine::Prefab{"PopTextReward", [](engine::Transform* parent) {
                              ui::Node root(parent, "PopTextReward");
                              root.Rect({0.5f, 0.5f}, {320.0f, 120.0f});
                              auto* pop = root.go()->AddComponent<PopTextReward>();
                              pop->rectTransform = root.rect();
                              // An inner group holds everything visible, and the component gets
                              // both its CanvasGroup and its rect. Fading or shifting this group
                              // leaves the root, which is handed over separately as rectTransform,
                              // where it was placed.
                              ui::Node moving = ui::Node(root, "Group").Rect({0.5f, 0.5f}, {320.0f, 120.0f}).Group();
                              pop->canvasGroup = moving.Get<engine::CanvasGroup>();
                              pop->canvasGroupRectF = moving.rect();
                              ui::Node icon = ui::Node(moving, "Icon").Rect({0.0f, 0.5f}, {100.0f, 100.0f}, {50.0f, 0.0f}).Image("icon_gold");
                              Clickless(icon);
                              pop->icon = icon.image();
                              // The icon takes the left 100 units of the 320 wide group and the
                              // text the right 220, centred at -110 from the right edge, so the
                              // two meet without overlapping.
                              ui::Node text = ui::Node(moving, "Txt").Rect({1.0f, 0.5f}, {220.0f, 120.0f}, {-110.0f, 0.0f}).Text("", kRewardFont);
                              text.go()->AddComponent<engine::Shadow>();
                              Clickless(text);
                              pop->txtVisual = text.text();
                              return root.go();
                          }};
}

// Recipe of one reward line. The icon belongs to a VisualResGeneral on the inner group and the
// number to the RewardUI itself, so both references must be set for a complete line. The widths
// 100 and 160 add up to the root's 260.
engine::Prefab RewardUITemplate() {
    return engine::Prefab{"RewardUI", [](engine::Transform* parent) {
                              ui::Node root(parent, "RewardUI");
                              root.Rect({0.5f, 0.5f}, {260.0f, 120.0f});
                              auto* item = root.go()->AddComponent<RewardUI>();
                              item->rectTF = root.rect();
                              ui::Node group = ui::Node(root, "Group").Stretch().Group();
                              item->canvasGroup = group.Get<engine::CanvasGroup>();
                              auto* visual = group.go()->AddComponent<VisualResGeneral>();
                              // Left without a sprite here; the picture depends on the reward the
                              // line is given.
                              ui::Node icon = ui::Node(group, "Icon").Rect({0.0f, 0.5f}, {100.0f, 100.0f}, {50.0f, 0.0f}).Image();
                              Clickless(icon);
                              visual->icon = icon.image();
                              ui::Node text = ui::Node(group, "Txt").Rect({1.0f, 0.5f}, {160.0f, 120.0f}, {-80.0f, 0.0f}).Text("", kRewardFont);
                              text.go()->AddComponent<engine::Shadow>();
                              text.go()->AddComponent<engine::Outline>();
                              Clickless(text);
                              item->visualRes = visual;
                              item->txtNumber = text.text();
                              return root.go();
                          }};
}

// Recipe of a group of reward lines. Building it makes no lines, it just hands the group the
// recipe for them. The hub and the UIRewardReceived node each receive a separate copy.
engine::Prefab RewardUIGroupTemplate() {
    return engine::Prefab{"RewardUIGroup", [](engine::Transform* parent) {
                              ui::Node root(parent, "RewardUIGroup");
                              root.Rect({0.5f, 0.5f}, {0.0f, 0.0f});
                              root.go()->AddComponent<RewardUIGroup>()->rewardUIPrefab = RewardUITemplate();
                              return root.go();
                          }};
}

// --- claim panels ------------------------------------------------------------

constexpr float kClaimItemWidth = 220.0f;
// This size is used by the claim item, its layout element, the row, the chest slots and the gift
// grid. Changing it moves them together, but the chest slot steps below are separate numbers and
// have to be adjusted by hand.
constexpr float kClaimItemHeight = 250.0f;
constexpr float kClaimIconSize = 150.0f;
constexpr int kClaimAmountFont = 44;
// The row width follows from this: 3 items of 220 and 2 gaps of 30 make 720. The row also builds
// this many claim items when it is instantiated.
constexpr int kRowSlots = 3;
constexpr float kRowSpacing = 30.0f;
constexpr float kClaimButtonWidth = 420.0f;
constexpr float kClaimButtonHeight = 150.0f;
constexpr int kClaimButtonFont = 60;
constexpr float kChestSize = 520.0f;
constexpr float kChestAreaHeight = 1300.0f;
// Chest layouts: at most this many items a row, this far apart.
constexpr int kChestRowItems = 3;
// A step is measured from centre to centre, so it must exceed the item's size: 260 leaves 40 units
// between items 220 wide, and 290 leaves 40 between rows 250 high.
constexpr float kChestSlotStepX = 260.0f;
constexpr float kChestSlotStepY = 290.0f;
// The items rest this far above the chest.
constexpr float kChestSlotsAbove = 420.0f;
// The chest's animations, in seconds; the lid opens this far into the opening.
constexpr float kChestAppearTime = 0.6f;
// Must stay longer than the moment of the open event below, since the event belongs to this
// animation; at 0.45 of 0.9 seconds it falls halfway.
constexpr float kChestOpeningTime = 0.9f;
constexpr float kChestOpenEventAt = 0.45f;
constexpr float kChestIdleTime = 1.2f;
// The number of chest holders and of chest recipes in the chest panel. One loop fills both lists,
// which keeps them equally long and in the same order.
constexpr std::size_t kChestKinds = 3;

// Builds the green button used by the claim panels and the gift popup. The y is counted from the
// parent's bottom edge to the button's centre, and the handler may be empty when the owner takes
// the button itself.
ui::Node ClaimButton(ui::Node& parent, float y, std::function<void()> onClick) {
    ui::Node button = ui::Node(parent, "BtnClaim")
                          .Rect({0.5f, 0.0f}, {kClaimButtonWidth, kClaimButtonHeight}, {0.0f, y})
                          .Image("btn_green")
                          .Button(std::move(onClick));
    ButtonLook::IconBeside(button, "icon_tick_white", ui::Node(button, "Txt").Stretch().Text("CLAIM", kClaimButtonFont).text());
    return button;
}

// Builds one way of drawing a claim item: background, icon and amount. It works for any component
// with the fields bg, icon and txtAmount, which is how three drawing classes share one look. The
// pictures and text let taps through.
template <typename Drawing>
Drawing* ClaimDrawing(ui::Node& item, const std::string& name) {
    ui::Node node = ui::Node(item, name).Stretch();
    auto* drawing = node.go()->AddComponent<Drawing>();
    ui::Node bg = ui::Node(node, "Bg").Stretch().Image("bg_item_claim");
    Clickless(bg);
    drawing->bg = bg.image();
    ui::Node icon = ui::Node(node, "Icon").Rect({0.5f, 0.5f}, {kClaimIconSize, kClaimIconSize}, {0.0f, 20.0f}).Image();
    Clickless(icon);
    drawing->icon = icon.image();
    ui::Node amount = ui::Node(node, "TxtAmount").Rect({0.5f, 0.0f}, {kClaimItemWidth, 70.0f}, {0.0f, 40.0f}).Text("", kClaimAmountFont);
    amount.go()->AddComponent<engine::Shadow>();
    Clickless(amount);
    drawing->txtAmount = amount.text();
    return drawing;
}

// The burst when an item appears or lands.
engine::Prefab ClaimFxTemplate() {
    return engine::Prefab{"ClaimFx", [](engine::Transform* parent) {
                              ui::Node root(parent, "ClaimFx");
                              root.Rect({0.5f, 0.5f}, {0.0f, 0.0f});
                              EffectLooks::UiSparkBurst(*root.go()->AddComponent<engine::ParticleSystem>());
                              return root.go();
                          }};
}

// Recipe of one claim item, used by the rows, the chest panel and the gift entries. It stacks
// three drawings of the same size on one root: a default one, one for gold and one for unlimited
// hearts. They overlap completely, so the item is readable with just one of them showing.
engine::Prefab ClaimItemTemplate() {
    return engine::Prefab{"RewardVisualClaim", [](engine::Transform* parent) {
                              ui::Node root(parent, "RewardVisualClaim");
                              root.Rect({0.5f, 0.5f}, {kClaimItemWidth, kClaimItemHeight})
                                  .With<engine::LayoutElement>([](engine::LayoutElement& e) {
                                      // The row's layout group does not stretch its children, so
                                      // the item has to state its own size. Without these
                                      // preferred values the layout would have no size to work
                                      // with.
                                      e.set_preferredWidth(kClaimItemWidth);
                                      e.set_preferredHeight(kClaimItemHeight);
                                  });
                              auto* item = root.go()->AddComponent<RewardVisualClaim>();
                              // Negative insets push the glow 30 units beyond the item on all four
                              // sides, 280 by 310 in all. It is created before the drawings so
                              // that it lies behind them, and starts switched off.
                              ui::Node glow = ui::Node(root, "FxBG").Stretch({-30, -30, -30, -30}).Image("fx_glow_claim", {1.0f, 0.9f, 0.4f, 0.5f}).Active(false);
                              Clickless(glow);
                              item->fxBG = glow.go();
                              auto* fallback = ClaimDrawing<VisualClaimDefault>(root, "Default");
                              auto* gold = ClaimDrawing<VisualClaimGold>(root, "Gold");
                              gold->listRestype = {RES_type::GOLD};
                              // Three milestones go with three sprites in the same order, from the
                              // single coin to the chest. Keep both lists equally long when adding
                              // a step.
                              gold->milestones = {0, 100, 1000};
                              gold->listSprite = {engine::Sprite("icon_gold"), engine::Sprite("icon_gold_pile"),
                                                  engine::Sprite("icon_gold_chest")};
                              auto* duration = ClaimDrawing<VisualClaimHeartUnlimited>(root, "Duration");
                              duration->listRestype = {RES_type::UnlimitedHeart};
                              // The default drawing is kept outside the list and gets no resource
                              // types of its own. Types named by neither listed drawing, such as
                              // tickets, have just this one to fall back on.
                              item->visualDefault = fallback;
                              item->listVisual = {gold, duration};
                              item->fx = ClaimFxTemplate();
                              return root.go();
                          }};
}

// Recipe of a row with its claim items already in place. ListPanel and ImmediatePanel both use it,
// so a change here shows in both panels.
engine::Prefab ClaimRowTemplate() {
    return engine::Prefab{"RowRewardVisualClaim", [](engine::Transform* parent) {
                              ui::Node root(parent, "RowRewardVisualClaim");
                              // There is one gap fewer than there are items: 220 * 3 + 30 * 2 =
                              // 720. The same width goes to the rect and to the layout element,
                              // because the column that holds the rows reads the latter.
                              const float width = kClaimItemWidth * kRowSlots + kRowSpacing * (kRowSlots - 1);
                              root.Rect({0.5f, 0.5f}, {width, kClaimItemHeight})
                                  .With<engine::LayoutElement>([width](engine::LayoutElement& e) {
                                      e.set_preferredWidth(width);
                                      e.set_preferredHeight(kClaimItemHeight);
                                  });
                              auto* layout = root.go()->AddComponent<engine::HorizontalLayoutGroup>();
                              layout->set_spacing(kRowSpacing);
                              layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
                              // Without forced expansion the items keep their preferred widths and
                              // stay together in the middle. With it, a row that is not full would
                              // be spread across all 720 units.
                              layout->set_childForceExpandWidth(false);
                              layout->set_childForceExpandHeight(false);
                              auto* row = root.go()->AddComponent<RowRewardVisualClaim>();
                              row->layoutGroup = layout;
                              // The items are built as children of the row straight away and
                              // collected from left to right, so the index in rewardVisualClaims
                              // is also the position in the row.
                              for (int i = 0; i < kRowSlots; ++i)
                                  row->rewardVisualClaims.emplace_back(
                                      ClaimItemTemplate().build(root.go()->transform())->GetComponent<RewardVisualClaim>());
                              return root.go();
                          }};
}

// Builds the column that stacks the rows in the middle of a panel. Rows are added to the rect it
// yields, and the layout places them, so nobody needs to compute their positions.
ui::Node RowsHolder(ui::Node& panel) {
    ui::Node rows = ui::Node(panel, "HolderRow").Rect({0.5f, 0.5f}, {kCanvasWidthForPanels, 0.0f});
    auto* layout = rows.go()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(kRowSpacing);
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    // The height starts at zero and is fitted to the content: two rows give 250 * 2 + 30 = 530. As
    // the holder is anchored in the middle, the stack stays centred however many rows it has.
    rows.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return rows;
}

// Builds the panel that lists rewards in rows and waits for a tap on its claim button. It is
// switched off once everything is wired, so it enters the hub hidden but complete.
RewardClaimPanel* ListPanel(ui::Node& hub) {
    ui::Node node = ui::Node(hub, "RewardClaimPanel").Stretch();
    auto* panel = node.go()->AddComponent<RewardClaimPanel>();
    panel->rowRewardPrefab = ClaimRowTemplate();
    panel->holderRow = RowsHolder(node).rect();
    // The button's handler keeps a checked reference rather than a bare pointer, so a tap that
    // arrives after the panel is gone does nothing.
    engine::Ref<RewardClaimPanel> self(panel);
    panel->claimBtn = ClaimButton(node, 180.0f, [self] {
                          if (self) self->ClaimButton();
                      }).button();
    node.go()->SetActive(false);
    return panel;
}

// The same rows as ListPanel, but with no claim button: nothing built here lets the player
// confirm, so the panel has to move on by itself.
RewardClaimImmediatePanel* ImmediatePanel(ui::Node& hub) {
    ui::Node node = ui::Node(hub, "RewardClaimImmediatePanel").Stretch();
    auto* panel = node.go()->AddComponent<RewardClaimImmediatePanel>();
    panel->rowRewardPrefab = ClaimRowTemplate();
    panel->holderRow = RowsHolder(node).rect();
    node.go()->SetActive(false);
    return panel;
}

// Builds chest data from names and times alone: Appear for 0.6 seconds, Opening for 0.9 and
// Open_idle for 1.2. The code that plays the chest refers to animations and skins by these
// strings, so they must match it letter for letter.
std::shared_ptr<const engine::SkeletonData> ChestSkeletonData(const std::string& name) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    data->animations.push_back(engine::Animation{"Appear", kChestAppearTime, {}});
    engine::SkeletonEvent open;
    // The name comes from the panel's own constant, so the event raised by the animation and the
    // one the panel knows cannot drift apart.
    open.name = RewardClaimChestPanel::kOpenEvent;
    open.time = kChestOpenEventAt;
    data->animations.push_back(engine::Animation{"Opening", kChestOpeningTime, {open}});
    data->animations.push_back(engine::Animation{"Open_idle", kChestIdleTime, {}});
    data->skins = {"default", "hidden_1", "hidden_2", "hidden_3", "hidden_4"};
    return data;
}

// Recipe of one chest. The skeleton data is made anew in each build, so two chests from one recipe
// do not share it.
engine::Prefab ChestTemplate(const std::string& name) {
    return engine::Prefab{name, [name](engine::Transform* parent) {
                              ui::Node root(parent, name);
                              root.Rect({0.5f, 0.5f}, {kChestSize, kChestSize});
                              // The burst sits at 70 percent of the chest's height, 364 of 520
                              // units from the bottom. No field here points to it, so its name and
                              // its place under the root are the only way to find it.
                              ui::Node fx = ui::Node(root, "FxOpen").Rect({0.5f, 0.7f}, {0.0f, 0.0f}).Active(false);
                              EffectLooks::ChestBurst(*fx.go()->AddComponent<engine::ParticleSystem>());
                              auto* chest = root.go()->AddComponent<engine::SkeletonGraphic>();
                              chest->set_skeletonData(ChestSkeletonData(name));
                              chest->set_raycastTarget(false);
                              return root.go();
                          }};
}

// The layout of n items: rows of up to three above the chest, centred.
VisualShowClaimChest* ChestLayout(ui::Node& holder, int count) {
    ui::Node node = ui::Node(holder, "VisualShowClaimChest" + std::to_string(count)).Stretch();
    auto* layout = node.go()->AddComponent<VisualShowClaimChest>();
    // Integer division rounded up: 3 items need (3 + 2) / 3 = 1 row, 4 items need 6 / 3 = 2.
    const int rows = (count + kChestRowItems - 1) / kChestRowItems;
    for (int i = 0; i < count; ++i) {
        const int row = i / kChestRowItems;
        // The last row may be short, and its real length is what centres it. With 5 items, row 1
        // holds min(3, 5 - 3) = 2.
        const int inRow = std::min(kChestRowItems, count - row * kChestRowItems);
        // Counts from the middle of the row. For item 4 of 5 the column is 1 and the row has 2
        // items, so x = (1 - 0.5) * 260 = 130, and item 3 mirrors it at -130. A full row gives
        // -260, 0 and 260.
        const float x = (static_cast<float>(i % kChestRowItems) - static_cast<float>(inRow - 1) / 2.0f) * kChestSlotStepX;
        // Centres the block of rows around 420, with row 0 on top. Two rows give 420 + 145 = 565
        // and 420 - 145 = 275; a single row lies at 420. The height counts from the middle of the
        // holder, and the chest is placed 250 below that.
        const float y = kChestSlotsAbove + (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * kChestSlotStepY;
        ui::Node slot = ui::Node(node, "Slot" + std::to_string(i)).Rect({0.5f, 0.5f}, {kClaimItemWidth, kClaimItemHeight}, {x, y});
        // Slots are stored in item order, left to right and top to bottom, so slot i belongs to
        // reward i.
        layout->rewardVisualHolder.emplace_back(slot.rect());
    }
    node.go()->SetActive(false);
    return layout;
}

// Builds the chest panel: a chest in the lower half, reward slots above it and a claim button at
// the bottom. Chests and reward items are given as recipes, while their holders and the slot
// layouts are real nodes that exist from the start.
RewardClaimChestPanel* ChestPanel(ui::Node& hub) {
    ui::Node node = ui::Node(hub, "RewardClaimChestPanel").Stretch();
    auto* panel = node.go()->AddComponent<RewardClaimChestPanel>();
    ui::Node content = ui::Node(node, "Holder").Rect({0.5f, 0.5f}, {GameScene::kCanvasWidth, kChestAreaHeight});
    panel->holder = content.rect();
    ui::Node chestHolder = ui::Node(content, "ChestHolder").Rect({0.5f, 0.5f}, {kChestSize, kChestSize}, {0.0f, -250.0f});
    panel->chestHolder = chestHolder.rect();
    for (std::size_t i = 0; i < kChestKinds; ++i) {
        // Holder i and recipe i are added in the same pass, so one index picks both the chest and
        // its place.
        panel->holderChest.emplace_back(ui::Node(chestHolder, "HolderChest" + std::to_string(i)).Stretch().rect());
        panel->skeletonGraphicsPrefab.push_back(ChestTemplate("ChestReward" + std::to_string(i)));
    }
    // Centred on the same height as the slot block, 420 above the middle, so the burst appears
    // among the rewards. It starts switched off.
    ui::Node reward = ui::Node(content, "FxReward").Rect({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, kChestSlotsAbove}).Active(false);
    panel->fxReward = reward.go()->AddComponent<engine::ParticleSystem>();
    EffectLooks::UiSparkBurst(*panel->fxReward.get(), EffectLooks::kStar);
    // Starts at one because there is no layout for zero items; the layout for n items is therefore
    // found at index n - 1. The upper limit is the hub's own maximum, so raising that adds layouts
    // here as well.
    for (int count = 1; count <= static_cast<int>(RewardReceivedHub::kMaxChestLines); ++count)
        panel->visualShowClaimChests.emplace_back(ChestLayout(content, count));
    panel->visualClaimPrefab = ClaimItemTemplate();
    engine::Ref<RewardClaimChestPanel> self(panel);
    panel->btnClaim = ClaimButton(node, 200.0f, [self] {
                          if (self) self->ClaimReward();
                      }).button();
    // The button is switched off separately from the panel. Showing the panel leaves it hidden,
    // and it must be activated on its own before the player can claim.
    panel->btnClaim->gameObject()->SetActive(false);
    node.go()->SetActive(false);
    return panel;
}

// --- gift popups -------------------------------------------------------------

constexpr float kGiftPanelWidth = 960.0f;
constexpr float kGiftPanelHeight = 1250.0f;
constexpr float kDimAlpha = 0.75f;
constexpr float kGiftBoxSize = 360.0f;
constexpr int kGiftTitleFont = 72;
constexpr int kGiftPromptFont = 48;
constexpr float kGiftActionTime = 0.8f;
constexpr float kGiftIdleTime = 1.2f;
constexpr float kOpenChestAppearTime = 0.5f;
constexpr float kOpenChestOpenTime = 1.0f;
constexpr float kOpenChestFxAt = 0.4f;
constexpr float kOpenChestIdleTime = 1.0f;

// Root of the gift popups: a black sheet over the whole parent at 75 percent opacity. Whatever is
// added to the node afterwards lies in front of the sheet.
ui::Node DimRoot(engine::Transform* parent, const std::string& name) {
    ui::Node root(parent, name);
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
    return root;
}

// A reward entry drawn by its claim item; with Fx, the chest's kind.
template <typename Entry>
engine::Prefab ResEntryTemplate(const std::string& name) {
    return engine::Prefab{name, [name](engine::Transform* parent) {
                              ui::Node root(parent, name);
                              root.Rect({0.5f, 0.5f}, {kClaimItemWidth, kClaimItemHeight});
                              auto* entry = root.go()->AddComponent<Entry>();
                              // The entry draws nothing itself but wraps a full claim item as its
                              // child, so rewards look the same in the popups as in the claim
                              // panels.
                              engine::GameObject* claim = ClaimItemTemplate().build(root.go()->transform());
                              entry->rewardVisualClaim = claim->GetComponent<RewardVisualClaim>();
                              // Just the chest popup's entry has a holder to move and an effect to
                              // play. The compile-time check lets ResUI do without those fields.
                              if constexpr (std::is_same_v<Entry, ResVisualFxUI>) {
                                  entry->visualHolder = claim->GetComponent<engine::RectTransform>();
                                  entry->fx = ui::Node(root, "Fx").Rect({0.5f, 0.5f}, {0.0f, 0.0f}).go()->AddComponent<engine::ParticleSystem>();
                              }
                              return root.go();
                          }};
}

// Wraps a list of animations into skeleton data with the single skin "default". The list is taken
// by value and moved in, so callers can pass it as a temporary.
std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& name, std::vector<engine::Animation> animations) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    data->animations = std::move(animations);
    data->skins = {"default"};
    return data;
}

// Recipe of the gift popup with a box. The panel body, not the dimmed root, is given as mainPopUp,
// so movement applied to that rect leaves the sheet behind it still.
engine::Prefab UIReceiveGiftTemplate() {
    return engine::Prefab{"UIReceiveGift", [](engine::Transform* parent) {
                              ui::Node root = DimRoot(parent, "UIReceiveGift");
                              auto* popup = root.go()->AddComponent<UIReceiveGift>();
                              ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kGiftPanelWidth, kGiftPanelHeight}).Image("bg_popup");
                              popup->mainPopUp = body.rect();
                              ui::Node(body, "Title").Rect({0.5f, 1.0f}, {kGiftPanelWidth, 140.0f}, {0.0f, -90.0f}).Text("REWARDS", kGiftTitleFont);
                              ui::Node box = ui::Node(body, "GiftBox").Rect({0.5f, 1.0f}, {kGiftBoxSize, kGiftBoxSize}, {0.0f, -360.0f});
                              auto* skeleton = box.go()->AddComponent<engine::SkeletonGraphic>();
                              // The animation names are the popup's own constants. Renaming them
                              // there changes the data too, and the two cannot disagree.
                              skeleton->set_skeletonData(Skeleton("GiftBox", {{UIReceiveGift::kActionAnimation, kGiftActionTime, {}},
                                                                              {UIReceiveGift::kIdleAnimation, kGiftIdleTime, {}}}));
                              skeleton->set_raycastTarget(false);
                              popup->skeletonGraphic = skeleton;
                              popup->rectHolderChest = ui::Node(body, "RectHolderChest").Rect({0.5f, 0.5f}, {kGiftPanelWidth, 560.0f}, {0.0f, -150.0f}).rect();
                              ui::Node prompt = ui::Node(body, "ClaimTxt").Rect({0.5f, 0.0f}, {kGiftPanelWidth, 80.0f}, {0.0f, 60.0f}).Text("Tap CLAIM to collect", kGiftPromptFont);
                              popup->claimTxt = prompt.rect();
                              return root.go();
                          }};
}

// Recipe of the popup that shows the rewards in a grid. The popup holds a list of contents, here
// with one entry, and that content owns the grid, the entry recipe and the close button.
engine::Prefab PopupReceiveGiftTemplate() {
    return engine::Prefab{"PopupReceiveGift", [](engine::Transform* parent) {
                              ui::Node root = DimRoot(parent, "PopupReceiveGift");
                              auto* popup = root.go()->AddComponent<PopupReceiveGift>();
                              ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kGiftPanelWidth, kGiftPanelHeight}).Image("bg_popup");
                              popup->mainPopUp = body.rect();
                              ui::Node general = ui::Node(body, "VisualShowGiftGeneral").Stretch();
                              auto* content = general.go()->AddComponent<VisualShowGiftGeneral>();
                              ui::Node(general, "Title").Rect({0.5f, 1.0f}, {kGiftPanelWidth, 140.0f}, {0.0f, -90.0f}).Text("YOU GOT", kGiftTitleFont);
                              // The holder is 960 - 80 = 880 wide. Three cells with two gaps need
                              // 720 and fit, while four would need 970, so the grid has room for
                              // three in a row.
                              ui::Node holder = ui::Node(general, "Holder").Rect({0.5f, 0.5f}, {kGiftPanelWidth - 80.0f, 800.0f});
                              auto* grid = holder.go()->AddComponent<engine::GridLayoutGroup>();
                              grid->set_cellSize({kClaimItemWidth, kClaimItemHeight});
                              grid->set_spacing({kRowSpacing, kRowSpacing});
                              grid->set_childAlignment(engine::TextAnchor::MiddleCenter);
                              content->holder = holder.rect();
                              content->resUI = ResEntryTemplate<ResUI>("ResUI");
                              // No handler is passed: the button is handed to the content as
                              // btnClose, and its click has to be connected from there.
                              content->btnClose = ClaimButton(general, 120.0f, {}).button();
                              popup->visualShowGifts = {content};
                              return root.go();
                          }};
}

// Recipe of the chest popup. Here the root itself is the mainPopUp, so unlike in the other two
// popups the dimmed sheet moves and scales together with the content.
engine::Prefab PopupOpenChestTemplate() {
    return engine::Prefab{"PopupOpenChest", [](engine::Transform* parent) {
                              ui::Node root = DimRoot(parent, "PopupOpenChest");
                              auto* popup = root.go()->AddComponent<PopupOpenChest>();
                              popup->mainPopUp = root.rect();
                              ui::Node chest = ui::Node(root, "Chest").Rect({0.5f, 0.5f}, {kChestSize, kChestSize}, {0.0f, -200.0f});
                              auto* skeleton = chest.go()->AddComponent<engine::SkeletonGraphic>();
                              engine::SkeletonEvent fx;
                              // The event and animation names are read from the popup's fields, so
                              // the component has to be added before the skeleton data is built.
                              fx.name = popup->eventPlayFx;
                              fx.time = kOpenChestFxAt;
                              skeleton->set_skeletonData(Skeleton("ChestOpen", {{popup->appear, kOpenChestAppearTime, {}},
                                                                                {popup->idle, kOpenChestIdleTime, {}},
                                                                                {popup->open, kOpenChestOpenTime, {fx}},
                                                                                {popup->idleOpen, kOpenChestIdleTime, {}}}));
                              skeleton->set_raycastTarget(false);
                              popup->skeleton = skeleton;
                              // Starts switched off. The popup receives the object rather than the
                              // particle system, so activating the object is what sets off the
                              // burst.
                              ui::Node fxOpen = ui::Node(root, "FxOpen").Rect({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, -100.0f}).Active(false);
                              auto* burst = fxOpen.go()->AddComponent<engine::ParticleSystem>();
                              // The look is applied first, so the playOnAwake set after it stands
                              // whatever values the look writes.
                              EffectLooks::ChestBurst(*burst);
                              // The popup shows its object when the chest opens.
                              burst->playOnAwake = true;
                              popup->fxOpen = fxOpen.go();
                              popup->posSpawnRes = ui::Node(root, "PosSpawnRes").Rect({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, -150.0f}).rect();
                              popup->resPrefab = ResEntryTemplate<ResVisualFxUI>("ResVisualFxUI");
                              ui::Node open = ui::Node(root, "BtnOpen").Rect({0.5f, 0.0f}, {kClaimButtonWidth, kClaimButtonHeight}, {0.0f, 260.0f}).Image("btn_green").Button();
                              ButtonLook::IconBeside(open, "icon_chest", ui::Node(open, "Txt").Stretch().Text("OPEN", kClaimButtonFont).text());
                              popup->buttonOpen = open.button();
                              // Takes the same place and size as BtnOpen, so the two would cover
                              // each other if both were visible. Neither is hidden here; the popup
                              // has references to both.
                              ui::Node close = ui::Node(root, "BtnClose").Rect({0.5f, 0.0f}, {kClaimButtonWidth, kClaimButtonHeight}, {0.0f, 260.0f}).Image("btn_green").Button();
                              ButtonLook::IconBeside(close, "icon_tick_white", ui::Node(close, "Txt").Stretch().Text("CLOSE", kClaimButtonFont).text());
                              popup->ButtonClose = close.button();
                              return root.go();
                          }};
}

} // namespace

// Registers the three gift popups by name. A name that is already registered is skipped, so a
// second call, for instance when the scene is built again, changes nothing.
void GameScene::RegisterRewardPopups() {
    // The loop variable is a copy on purpose: elements of a braced list are constant and could not
    // be moved from, while the copy can be moved into the registry.
    for (engine::Prefab prefab : {UIReceiveGiftTemplate(), PopupReceiveGiftTemplate(), PopupOpenChestTemplate()})
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

void GameScene::BuildRewardReceived(ui::Node& canvas) {
    ui::Node node = ui::Node(canvas, "UIRewardReceived").Stretch();
    node.go()->AddComponent<UIRewardReceived>()->rewardUIGroupPrefab = RewardUIGroupTemplate();
}

namespace {

} // namespace

namespace {
// Declared ahead because BuildRewardHub uses it before its definition below. Both stand in the
// unnamed namespace and so name the same function.
RewardReceivedHub* BuildRewardHubTree(engine::Transform* parent, engine::Canvas* uiCanvas);
} // namespace

RewardReceivedHub* GameScene::BuildRewardHub(ui::Node& canvas) {
    // Built as one template, so the hub wakes with its panels set.
    engine::Canvas* uiCanvas = canvas.Get<engine::Canvas>();
    // The canvas pointer is captured by value and passed on, because the recipe receives just a
    // parent transform. The recipe is used once, right here, and is not registered under its name.
    engine::Prefab hubTemplate{"RewardReceivedHub", [uiCanvas](engine::Transform* parent) {
                                   return BuildRewardHubTree(parent, uiCanvas)->gameObject();
                               }};
    return engine::Instantiate<RewardReceivedHub>(hubTemplate, canvas.go()->transform());
}

namespace {

#ifdef GAME_DEBUG_TOOLS
// The developer openers of the claim panels, with a few lines each; a
// developer calls their Open.
void AddRewardOpeners(ui::Node& hub) {
    // The samples cover different drawings of the claim item: gold and unlimited hearts are listed
    // by a drawing of their own, while tickets are in neither list.
    const std::vector<DataResource> lines{{RES_type::GOLD, 100}, {RES_type::Ticket, 5}, {RES_type::UnlimitedHeart, 1'800'000}};
    engine::GameObject* openers = ui::Node(hub, "TestRewards").Stretch().go();
    auto* panel = openers->AddComponent<TestRewardPanel>();
    panel->dataResources = lines;
    panel->container = hub.rect();
    openers->AddComponent<TestRewardImmediate>()->dataResources = lines;
    auto* chest = openers->AddComponent<TestRewardChest>();
    chest->dataResources = lines;
    chest->container = hub.rect();
    auto* jump = openers->AddComponent<TestRewardChestJump>();
    jump->dataResources = lines;
    jump->container = hub.rect();
    jump->startScreenPoint = {GameScene::kCanvasWidth / 2.0f, 0.0f};
    auto* receive = openers->AddComponent<TestRewardReceive>();
    receive->dataResources = lines;
    receive->screenPoint = {GameScene::kCanvasWidth / 2.0f, GameScene::kCanvasHeight / 2.0f};
}
#endif

// Builds the whole hub and fills in its references: the claim panels first, then the top bar, the
// flights and the pops. The later parts come after the panels among the hub's children, which
// places them in front.
RewardReceivedHub* BuildRewardHubTree(engine::Transform* parent, engine::Canvas* uiCanvas) {
    ui::Node node = ui::Node(parent, "RewardReceivedHub").Stretch();
    // The claim panels' buttons stay clear of the notch and the banner.
    node.go()->AddComponent<CanvasPropertyOverrider>()->isSafeCanvas = true;
    auto* hub = node.go()->AddComponent<RewardReceivedHub>();
    hub->canvas = uiCanvas;
    hub->rewardUIGroupPrefab = RewardUIGroupTemplate();
    // The order of this list matters, as it ranks the types: gold comes first and unlimited hearts
    // last.
    hub->listPriorityRestype = {RES_type::GOLD, RES_type::Ticket, RES_type::Heart, RES_type::UnlimitedHeart};
    hub->unlimitedResourceTypes = {RES_type::UnlimitedHeart};
    // Gold and tickets are assigned the flying movement. Hearts of both kinds are absent from this
    // table, although a heart flight is built below.
    hub->groupRewardMoveType = {{MoveTypeReward::Fly, {RES_type::GOLD, RES_type::Ticket}}};
    hub->rewardClaimPanel = ListPanel(node);
    hub->rewardClaimImmediatePanel = ImmediatePanel(node);
    hub->rewardClaimChestPanel = ChestPanel(node);

    // The top bar: gold, tickets and hearts; shown only while a flight to it runs.
    ui::Node bar = ui::Node(node, "TopBar").Rect({0.5f, 1.0f}, {GameScene::kCanvasWidth, kRewardBarHeight}, {0.0f, -kRewardBarHeight / 2.0f}).Group(0.0f);
    auto* group = bar.Get<engine::CanvasGroup>();
    // The bar is just for looking at, so it must not catch taps meant for the screens beneath,
    // even while it is visible.
    group->blocksRaycasts = false;
    group->interactable = false;
    hub->topBarCanvasGrp = group;
    // The flight's target is the rect of the whole counter, not of its icon, so coins head for the
    // counter's frame.
    hub->coinTarget = AmountCounter(bar, "GoldCounter", -kCounterWidth - 40.0f, "icon_gold", RES_type::GOLD)->gameObject()->GetComponent<engine::RectTransform>();
    hub->ticketTarget = AmountCounter(bar, "TicketCounter", 0.0f, "icon_ticket", RES_type::Ticket)->gameObject()->GetComponent<engine::RectTransform>();
    // Hearts share the counter's frame but are shown by a HeartDisplay, so the icon and text are
    // looked up here by the same names that AmountCounter uses.
    ui::Node hearts = Counter(bar, "HeartCounter", kCounterWidth + 40.0f, "icon_heart");
    auto* heartCounter = hearts.go()->AddComponent<HeartDisplay>();
    heartCounter->Icon = hearts.go()->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    heartCounter->heartText = hearts.go()->transform()->Find("Txt")->gameObject()->GetComponent<engine::Text>();
    hub->heartTarget = hearts.rect();
    bar.go()->SetActive(false);

    // One animator for each flying resource, so flights of different kinds can run at the same
    // time without sharing an icon recipe or a burst.
    hub->coinReceiveFly = Animator(node, "CoinReceiveFly", FlyIcon<CoinFly>("CoinFly", "icon_gold"));
    hub->ticketReceiveFly = Animator(node, "TicketReceiveFly", FlyIcon<TicketFly>("TicketFly", "icon_ticket"));
    hub->heartReceiveFly = Animator(node, "HeartReceiveFly", FlyIcon<HeartFly>("HeartFly", "icon_heart"));

    ui::Node pops = ui::Node(node, "PopTextController").Stretch();
    auto* popText = pops.go()->AddComponent<PopTextController>();
    popText->popTextPrefab = PopTextTemplate();
    // The controller's rect covers the whole hub, which makes it the area in which pops are
    // positioned.
    popText->rectTransform = pops.rect();
    hub->popTextController = popText;
    ui::Node rewardPops = ui::Node(node, "PopTextRewardController").Stretch();
    auto* popReward = rewardPops.go()->AddComponent<PopTextRewardController>();
    popReward->popTextPrefab = PopTextRewardTemplate();
    popReward->rectTransform = rewardPops.rect();
    hub->popTextRewardController = popReward;
#ifdef GAME_DEBUG_TOOLS
    // Called last because the openers use the hub's rect as their container and the panels they
    // open should already exist. The call and the function are compiled under the same switch and
    // must stay so.
    AddRewardOpeners(node);
#endif
    return hub;
}

} // namespace

// Makes the entry recipe available outside this unnamed namespace. The caller picks the name, and
// the entry is the ResUI kind, without the holder and effect of the chest popup's entries.
engine::Prefab GameScene::RewardEntryTemplate(const std::string& name) { return ResEntryTemplate<ResUI>(name); }
