// The reward hub of the game scene: on the interface canvas, above the
// screens and popups, with its hidden top bar of counters, the flight
// animators of gold, tickets and hearts, and the pop controllers.

#include <string>

#include "economy/CoinFly.h"
#include "economy/HeartFly.h"
#include "economy/ItemReceiveFly.h"
#include "economy/PopText.h"
#include "economy/PopTextController.h"
#include "economy/PopTextReward.h"
#include "economy/PopTextRewardController.h"
#include "economy/RewardReceivedHub.h"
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
#include "ui/ItemDisplay.h"
#include "ui/VisualResGeneral.h"

namespace ui = engine::ui;
using zentrik::sdk::RES_type;

namespace {

constexpr float kTopBarHeight = 140.0f;
constexpr float kCounterWidth = 300.0f;
constexpr float kCounterHeight = 100.0f;
constexpr float kIconSize = 90.0f;
constexpr int kCounterFont = 52;
constexpr float kFlyIconSize = 80.0f;
// The coin's shadow starts this far right and down, in canvas units.
constexpr float kCoinShadowOffset = 8.0f;
constexpr int kPopFont = 72;
constexpr int kRewardFont = 56;

// Images of the flights and pops only show; taps go through them.
void Clickless(const ui::Node& node) {
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

ui::Node Counter(ui::Node& bar, const std::string& name, float x, const std::string& sprite) {
    ui::Node counter = ui::Node(bar, name).Rect({0.5f, 0.5f}, {kCounterWidth, kCounterHeight}, {x, 0.0f}).Image("bg_counter_bar");
    ui::Node(counter, "Icon").Rect({0.0f, 0.5f}, {kIconSize, kIconSize}, {kIconSize / 2.0f, 0.0f}).Image(sprite);
    ui::Node(counter, "Txt")
        .Rect({1.0f, 0.5f}, {kCounterWidth - kIconSize, kCounterHeight}, {-(kCounterWidth - kIconSize) / 2.0f, 0.0f})
        .Text("0", kCounterFont);
    return counter;
}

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
    return engine::Prefab{name, [name, sprite](engine::Transform* parent) {
                              ui::Node root(parent, name);
                              root.Rect({0.5f, 0.5f}, {kFlyIconSize, kFlyIconSize}).With<engine::Canvas>();
                              auto* icon = root.go()->AddComponent<Icon>();
                              if constexpr (std::is_same_v<Icon, CoinFly>) {
                                  ui::Node shadow = ui::Node(root, "Shadow").Stretch().Image(sprite, {0.0f, 0.0f, 0.0f, 0.0f});
                                  Clickless(shadow);
                                  icon->spriteRendererShadow = shadow.image();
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

ItemReceiveFly* Animator(ui::Node& hub, const std::string& name, engine::Prefab icon) {
    ui::Node node = ui::Node(hub, name).Stretch();
    auto* animator = node.go()->AddComponent<ItemReceiveFly>();
    animator->itemObjPrefab = std::move(icon);
    ui::Node spark = ui::Node(node, "Fx").Rect({0.5f, 0.5f}, {0.0f, 0.0f}).With<engine::Canvas>();
    animator->fx = spark.go()->AddComponent<engine::ParticleSystem>();
    animator->fxSorting = spark.Get<engine::Canvas>();
    return animator;
}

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

engine::Prefab PopTextRewardTemplate() {
    return engine::Prefab{"PopTextReward", [](engine::Transform* parent) {
                              ui::Node root(parent, "PopTextReward");
                              root.Rect({0.5f, 0.5f}, {320.0f, 120.0f});
                              auto* pop = root.go()->AddComponent<PopTextReward>();
                              pop->rectTransform = root.rect();
                              ui::Node moving = ui::Node(root, "Group").Rect({0.5f, 0.5f}, {320.0f, 120.0f}).Group();
                              pop->canvasGroup = moving.Get<engine::CanvasGroup>();
                              pop->canvasGroupRectF = moving.rect();
                              ui::Node icon = ui::Node(moving, "Icon").Rect({0.0f, 0.5f}, {100.0f, 100.0f}, {50.0f, 0.0f}).Image("icon_gold");
                              Clickless(icon);
                              pop->icon = icon.image();
                              ui::Node text = ui::Node(moving, "Txt").Rect({1.0f, 0.5f}, {220.0f, 120.0f}, {-110.0f, 0.0f}).Text("", kRewardFont);
                              text.go()->AddComponent<engine::Shadow>();
                              Clickless(text);
                              pop->txtVisual = text.text();
                              return root.go();
                          }};
}

engine::Prefab RewardUITemplate() {
    return engine::Prefab{"RewardUI", [](engine::Transform* parent) {
                              ui::Node root(parent, "RewardUI");
                              root.Rect({0.5f, 0.5f}, {260.0f, 120.0f});
                              auto* item = root.go()->AddComponent<RewardUI>();
                              item->rectTF = root.rect();
                              ui::Node group = ui::Node(root, "Group").Stretch().Group();
                              item->canvasGroup = group.Get<engine::CanvasGroup>();
                              auto* visual = group.go()->AddComponent<VisualResGeneral>();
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

engine::Prefab RewardUIGroupTemplate() {
    return engine::Prefab{"RewardUIGroup", [](engine::Transform* parent) {
                              ui::Node root(parent, "RewardUIGroup");
                              root.Rect({0.5f, 0.5f}, {0.0f, 0.0f});
                              root.go()->AddComponent<RewardUIGroup>()->rewardUIPrefab = RewardUITemplate();
                              return root.go();
                          }};
}

} // namespace

RewardReceivedHub* GameScene::BuildRewardHub(ui::Node& canvas) {
    ui::Node node = ui::Node(canvas, "RewardReceivedHub").Stretch();
    auto* hub = node.go()->AddComponent<RewardReceivedHub>();
    hub->canvas = canvas.Get<engine::Canvas>();
    hub->rewardUIGroupPrefab = RewardUIGroupTemplate();
    hub->listPriorityRestype = {RES_type::GOLD, RES_type::Ticket, RES_type::Heart, RES_type::UnlimitedHeart};
    hub->unlimitedResourceTypes = {RES_type::UnlimitedHeart};
    hub->groupRewardMoveType = {{MoveTypeReward::Fly, {RES_type::GOLD, RES_type::Ticket}}};

    // The top bar: gold, tickets and hearts; shown only while a flight to it runs.
    ui::Node bar = ui::Node(node, "TopBar").Rect({0.5f, 1.0f}, {kCanvasWidth, kTopBarHeight}, {0.0f, -kTopBarHeight / 2.0f}).Group(0.0f);
    auto* group = bar.Get<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    hub->topBarCanvasGrp = group;
    hub->coinTarget = AmountCounter(bar, "GoldCounter", -kCounterWidth - 40.0f, "icon_gold", RES_type::GOLD)->gameObject()->GetComponent<engine::RectTransform>();
    hub->ticketTarget = AmountCounter(bar, "TicketCounter", 0.0f, "icon_ticket", RES_type::Ticket)->gameObject()->GetComponent<engine::RectTransform>();
    ui::Node hearts = Counter(bar, "HeartCounter", kCounterWidth + 40.0f, "icon_heart");
    auto* heartCounter = hearts.go()->AddComponent<HeartDisplay>();
    heartCounter->Icon = hearts.go()->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    heartCounter->heartText = hearts.go()->transform()->Find("Txt")->gameObject()->GetComponent<engine::Text>();
    hub->heartTarget = hearts.rect();
    bar.go()->SetActive(false);

    hub->coinReceiveFly = Animator(node, "CoinReceiveFly", FlyIcon<CoinFly>("CoinFly", "icon_gold"));
    hub->ticketReceiveFly = Animator(node, "TicketReceiveFly", FlyIcon<TicketFly>("TicketFly", "icon_ticket"));
    hub->heartReceiveFly = Animator(node, "HeartReceiveFly", FlyIcon<HeartFly>("HeartFly", "icon_heart"));

    ui::Node pops = ui::Node(node, "PopTextController").Stretch();
    auto* popText = pops.go()->AddComponent<PopTextController>();
    popText->popTextPrefab = PopTextTemplate();
    popText->rectTransform = pops.rect();
    hub->popTextController = popText;
    ui::Node rewardPops = ui::Node(node, "PopTextRewardController").Stretch();
    auto* popReward = rewardPops.go()->AddComponent<PopTextRewardController>();
    popReward->popTextPrefab = PopTextRewardTemplate();
    popReward->rectTransform = rewardPops.rect();
    hub->popTextRewardController = popReward;
    return hub;
}
