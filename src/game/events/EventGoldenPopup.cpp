/*
 * Shows the ladder of stages, the progress bar, the countdown and the multiplier strip of the
 * joined golden event, and builds the popup's object tree in code. Show copies the current stage
 * from the manager's record, then creates or restyles the rows, sets art and values, scrolls to
 * the stage and sets up the strip. The order counts, since the scroll works on the rows made
 * before it. Template wires the widgets into the fields that these methods use.
 */
#include "events/EventGoldenPopup.h"

#include <algorithm>
#include <utility>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "events/EventGoldenContainer.h"
#include "events/EventGoldenGift.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/EventGoldenTutPopup.h"
#include "events/EventGoldenWidgets.h"
#include "events/EventGolenCurrentPoint.h"
#include "level_data/AddressableSpawnGameObjects.h"
#include "ui/UIManager.h"

void EventGoldenPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    eventGoldenManager = EventGoldenManager::Current();
    if (engine::Button* help = tutBtn.get()) {
        // The listener holds a Ref rather than a bare pointer, so a tap that arrives after the
        // popup is gone does nothing.
        engine::Ref<EventGoldenPopup> self(this);
        help->onClick.AddListener([self] {
            if (self) self->ShowTutPopup();
        });
    }
    EventGoldenManager* golden = eventGoldenManager.get();
    currentProgress = golden && golden->goldenData ? golden->goldenData->currentProgress : 0;
}

void EventGoldenPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    EventGoldenManager* golden = eventGoldenManager.get();
    // Read again at each showing, as items counted since the last one may have completed stages.
    // It has to precede SetUpGift and the scroll, which both work from it.
    currentProgress = golden && golden->goldenData ? golden->goldenData->currentProgress : 0;
    SetUpGift();
    SetBgPopup();
    SetValue();
    ScrollToCurrentProgress();
    InitStreak();
}

// ShowTutPopup ends here as well, so leaving for the tutorial is also logged as a close.
void EventGoldenPopup::Hide() {
    if (EventGoldenManager* golden = eventGoldenManager.get())
        golden->LogEventClose(LogEvent::EventCloseReason::close_, LogEvent::EventPlacement::home_popup);
    PopupUI::Hide();
}

void EventGoldenPopup::ShowTutPopup() {
    GoldenVibrate();
    if (UIManager* ui = uiManager.get()) ui->ShowPopup<EventGoldenTutPopup>();
    Hide();
}

// Spawns the decorations that ReleasedAssets releases again; the two calls belong together.
void EventGoldenPopup::PreloadAssets() {
    PopupUI::PreloadAssets();
    if (AddressableSpawnGameObjects* spawner = decorations.get()) spawner->Spawn({});
}

void EventGoldenPopup::ReleasedAssets() {
    PopupUI::ReleasedAssets();
    if (AddressableSpawnGameObjects* spawner = decorations.get()) spawner->Release();
}

// Turns on the splash of the joined kind and turns the others off. SetCurrentGroup looks the
// manager up itself, so this does not depend on Initialize having stored one. With no matching
// group the splashes stay as they are.
void EventGoldenPopup::OnEnable() {
    SetCurrentGroup();
    if (currentGroup < 0) return;
    const ::TypeItemCollect kind = groupUIs[static_cast<std::size_t>(currentGroup)].TypeItemCollect;
    for (const GroupUI& group : groupUIs)
        if (engine::GameObject* splash = group.splashHolder.get()) splash->SetActive(group.TypeItemCollect == kind);
}

// Rows run from the last stage down to the first, so row k holds stage stages - 1 - k: with 5
// stages, row 0 is stage 4 and row 4 is stage 0. The first full pass creates the rows; later ones
// find them by position and only renew their state.
void EventGoldenPopup::SetUpGift() {
    EventGoldenManager* golden = eventGoldenManager.get();
    const EventGoldenConfig* config = golden ? golden->goldenConfig() : nullptr;
    if (!config) return;
    const auto stages = static_cast<std::int32_t>(config->goldenRewards.size());
    for (std::int32_t index = stages - 1, k = 0; index >= 0; --index, ++k) {
        EventGoldenContainer* row = nullptr;
        const GoldenReward& stage = config->goldenRewards[static_cast<std::size_t>(index)];
        if (!isSetUpGift) {
            if (!goldenGiftContainer.build || !holder) return;
            row = engine::Instantiate<EventGoldenContainer>(goldenGiftContainer, holder.get());
            if (!row) return;
            row->gameObject()->SetActive(true);
            row->SetupGift(stage, index, index == currentProgress);
            goldenGifts.emplace_back(row);
        } else if (static_cast<std::size_t>(k) < goldenGifts.size()) {
            row = goldenGifts[static_cast<std::size_t>(k)].get();
        }
        if (!row) continue;
        // Row 0 is the final stage at the top and gets the last-gift look, while stage 0 is at the
        // bottom. Each loses the line on the side where no neighbour follows. With a single stage
        // both branches apply to the same row.
        if (k == 0) {
            row->TurnOffLine(0);
            row->TurnOnLastGift();
        }
        if (index == 0) row->TurnOffLine(1);
        // With currentProgress 2 of 5 stages, stages 0 and 1 become claimed, 2 is unlocked, and 3
        // and 4 get neither call. At 5 all rows are claimed and none is unlocked.
        if (index < currentProgress) row->ChangeClaimed();
        if (index == currentProgress) row->Unlocked();
    }
    isSetUpGift = true;
}

// Matches by item kind, not by position. Without a record the previous index stays; with a record
// whose kind is not listed it becomes -1, so callers must test it before indexing groupUIs.
void EventGoldenPopup::SetCurrentGroup() {
    EventGoldenManager* golden = EventGoldenManager::Current();
    if (!golden || !golden->goldenData) return;
    currentGroup = -1;
    for (std::size_t i = 0; i < groupUIs.size(); ++i)
        if (groupUIs[i].TypeItemCollect == golden->goldenData->typeItemCollect) currentGroup = static_cast<int>(i);
}

void EventGoldenPopup::SetBgPopup() {
    EventGoldenManager* golden = eventGoldenManager.get();
    if (!golden || !golden->goldenData) return;
    // Set before the group is looked up, so the title is filled in even when no art matches the
    // record.
    if (engine::Text* title = titleTxt.get()) title->set_text(golden->GetTextNameEvent());
    SetCurrentGroup();
    if (currentGroup < 0) return;
    const GroupUI& group = groupUIs[static_cast<std::size_t>(currentGroup)];
    if (engine::Image* image = bgImage.get()) image->set_sprite(group.bg);
    if (engine::Image* image = bgTitleImage.get()) image->set_sprite(group.titleBg);
    if (engine::Image* image = bgClockImage.get()) image->set_sprite(group.clockBg);
}

void EventGoldenPopup::SetValue() {
    EventGoldenManager* golden = eventGoldenManager.get();
    if (!golden || !golden->goldenData) return;
    if (EventGoldenGift* gift = eventGoldenGift.get()) gift->Init();
    if (engine::Image* icon = currentItem.get()) icon->set_sprite(golden->GetEventIcon());
    // The collected amount comes from the record but the requirement from the stage of the
    // manager's display cache, so the bar relies on both standing on the same stage.
    GoldenProgress(progressSlider.get(), progressText.get(), golden->goldenData->currentItem, golden->GetUnlockAmount());
}

void EventGoldenPopup::ScrollToCurrentProgress() {
    const auto rows = static_cast<std::int32_t>(goldenGifts.size());
    engine::ScrollRect* scroll = scrollView.get();
    // A single row has nothing to scroll and would divide by zero below. A progress equal to the
    // row count, with all stages done, leaves the view where it is.
    if (!scroll || currentProgress < 0 || currentProgress >= rows || rows <= 1) return;
    // The rows built this showing are laid out before the view scrolls over them.
    if (engine::RectTransform* content = scroll->content.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Vertical position 0 is the bottom and 1 the top, and stage 0 is the bottom row, so the ratio
    // needs no flipping: stage 3 with 5 rows gives 3 / 4 = 0.75.
    const float to = std::clamp(static_cast<float>(currentProgress) / static_cast<float>(rows - 1), 0.0f, 1.0f);
    engine::DOVerticalNormalizedPos(scroll, to, kScrollSeconds).SetEase(engine::Ease::OutQuad).SetId(this);
}

void EventGoldenPopup::InitStreak() {
    if (isInitStreak) return;
    EventGoldenMultiPointControl* strip = eventGoldenMultiPointControl.get();
    if (!strip || !eventGoldenManager || !eventGoldenManager->goldenData) return;
    // The strip is built once per popup object. The flag is set only after the checks, so a
    // showing without a record leaves the work to a later one.
    isInitStreak = true;
    strip->Initialized();
    // Initialized hands the marker its step transforms, so placing the marker has to come after
    // it.
    if (EventGolenCurrentPoint* marker = strip->currentPoint.get()) {
        marker->SetPosCurent();
        marker->UpdatePointCurrent();
    }
}

void EventGoldenPopup::Update() {
    EventGoldenManager* golden = eventGoldenManager.get();
    // Tested every frame, because the record goes away when the event ends, which can happen while
    // the popup is open.
    if (!golden || !golden->goldenData) return;
    GoldenCountdown(timer.get(), golden->goldenData->endTime);
}

void EventGoldenPopup::OnDestroy() {
    // Stops the scroll tween, which carries this popup as its id, so that it does not go on
    // driving a destroyed view.
    engine::DOTween::Kill(this);
    PopupUI::OnDestroy();
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kPanelWidth = 960.0f;
constexpr float kPanelHeight = 1600.0f;
// The connecting lines take their length and offset from this too, so they follow a change of row
// height.
constexpr float kRowHeight = 200.0f;
constexpr int kTitleFont = 64;
constexpr int kTextFont = 40;

// A fresh row looks locked: the lock and the shade start active, while the tick, glow, ribbon,
// chest and last-gift parts start hidden. That is why SetUpGift makes no state call for stages
// beyond the current one.
engine::Prefab StageRowTemplate() {
    return engine::Prefab{"EventGoldenContainer", [](engine::Transform* parent) {
        ui::Node row(parent, "EventGoldenContainer");
        row.Rect({0.5f, 1.0f}, {kPanelWidth - 120.0f, kRowHeight}).Image("bg_golden_stage");
        auto* container = row.go()->AddComponent<EventGoldenContainer>();
        container->containerImage = row.image();
        container->bgLastGiftSprite = engine::Sprite("bg_golden_stage_last");
        container->lineTop = ui::Node(row, "LineTop").Rect({0.15f, 1.0f}, {16.0f, kRowHeight / 2.0f}, {0.0f, kRowHeight / 4.0f})
                                 .Image("line_golden").image();
        container->lineBot = ui::Node(row, "LineBot").Rect({0.15f, 0.0f}, {16.0f, kRowHeight / 2.0f}, {0.0f, -kRowHeight / 4.0f})
                                 .Image("line_golden").image();
        ui::Node badge = ui::Node(row, "Stage").Rect({0.15f, 0.5f}, {120.0f, 120.0f}).Image("bg_golden_stage_number");
        container->stage = ui::Node(badge, "TxtStage").Stretch().Text("", kTextFont).text();
        // The image is fully transparent: it draws nothing but gives the button an area that takes
        // taps.
        ui::Node giftButton = ui::Node(row, "InfoButton").Rect({0.6f, 0.5f}, {170.0f, 170.0f})
                                  .Image("", {1.0f, 1.0f, 1.0f, 0.0f}).Button();
        container->infoButton = giftButton.button();
        container->gift = ui::Node(giftButton, "Gift").Stretch().Image("icon_gift").image();
        container->giftAmount = ui::Node(giftButton, "TxtAmount").Rect({0.5f, 0.0f}, {200.0f, 60.0f}, {0.0f, 10.0f})
                                    .Text("", kTextFont).text();
        ui::Node ribbon = ui::Node(giftButton, "Ribbon").Rect({0.5f, 0.0f}, {220.0f, 60.0f}, {0.0f, 10.0f})
                              .Image("ribbon_golden").Active(false);
        container->ribbonObject = ribbon.go();
        container->holderRibbon = ribbon.rect();
        container->giftAmountRibbon = ui::Node(ribbon, "TxtAmount").Stretch().Text("", kTextFont).text();
        container->infinityImage = ui::Node(ribbon, "Infinity").Rect({0.0f, 0.5f}, {60.0f, 60.0f}, {30.0f, 0.0f})
                                       .Image("icon_infinity").Active(false).image();
        ui::Node chest = ui::Node(giftButton, "Chest").Stretch().Active(false);
        container->chestSkeleton = chest.go()->AddComponent<engine::SkeletonGraphic>();
        ui::Node(chest, "ChestIcon").Stretch().Image("icon_chest");
        ui::Node claimed = ui::Node(row, "Claimed").Rect({0.88f, 0.5f}, {90.0f, 90.0f}).Image("icon_tick").Active(false);
        container->unlock.emplace_back(claimed.go());
        ui::Node lock = ui::Node(row, "Locked").Rect({0.88f, 0.5f}, {90.0f, 90.0f}).Image("icon_lock_gold");
        container->locked.emplace_back(lock.go());
        ui::Node shade = ui::Node(row, "LockedShade").Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.25f});
        // The shade covers the whole row and lies over the info button, so it has to let taps
        // through.
        shade.image()->set_raycastTarget(false);
        container->locked.emplace_back(shade.go());
        ui::Node current = ui::Node(row, "FxState").Stretch().Image("glow_golden_stage", {1.0f, 0.9f, 0.4f, 0.35f})
                               .Active(false);
        // The glow stretches over the button as well and must not catch its taps.
        current.image()->set_raycastTarget(false);
        container->fxState = current.go()->AddComponent<engine::ParticleSystem>();
        ui::Node last = ui::Node(row, "TitleLastGift").Rect({0.5f, 1.0f}, {400.0f, 50.0f}, {0.0f, -25.0f})
                            .Text("Grand prize", kTextFont).Active(false);
        LocalisedGoldenLabel(last.text(), "_grand_prize", "Grand prize");
        container->titleLastGift = last.go();
        container->fxLastGift = ui::Node(row, "FxLastGift").Stretch().Image("glow_golden_last", {1.0f, 0.85f, 0.2f, 0.2f})
                                    .Active(false).go();
        return row.go();
    }};
}

} // namespace

engine::Prefab EventGoldenPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.6f});
        auto* popup = root.go()->AddComponent<EventGoldenPopup>();
        popup->isCache = true;
        ui::Node panel = ui::Node(root, "Panel").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image("bg_golden_popup");
        popup->mainPopUp = panel.rect();
        popup->bgImage = panel.image();
        ui::Node decorations = ui::Node(panel, "Decorations").Stretch();
        auto* spawner = decorations.go()->AddComponent<AddressableSpawnGameObjects>();
        popup->decorations = spawner;
        // Each kind gets a splash holder, an art reference to spawn under that holder, and its own
        // set of backgrounds. The holders start hidden, and OnEnable turns on the one that fits
        // the joined record.
        for (TypeItemCollect kind : {TypeItemCollect::Varnet, TypeItemCollect::Item}) {
            const bool watch = kind == TypeItemCollect::Varnet;
            ui::Node splash = ui::Node(decorations, watch ? "SplashVarnet" : "SplashItem")
                                  .Rect({0.5f, 1.0f}, {kPanelWidth, 260.0f}, {0.0f, -300.0f}).Active(false);
            spawner->Groups.push_back({engine::AssetReference(watch ? "GoldenArtVarnet" : "GoldenArtItem"),
                                       splash.go()->transform(), {}, {}});
            popup->groupUIs.push_back({kind, splash.go(), engine::Sprite(watch ? "bg_golden_popup_watch" : "bg_golden_popup_hat"),
                                       engine::Sprite(watch ? "bg_golden_title_watch" : "bg_golden_title_hat"),
                                       engine::Sprite(watch ? "bg_golden_clock_watch" : "bg_golden_clock_hat")});
        }
        ui::Node titleBg = ui::Node(panel, "TitleBg").Rect({0.5f, 1.0f}, {kPanelWidth - 80.0f, 140.0f}, {0.0f, -80.0f})
                               .Image("bg_golden_title");
        popup->bgTitleImage = titleBg.image();
        popup->titleTxt = ui::Node(titleBg, "TxtTitle").Stretch().Text("", kTitleFont).text();
        ui::Node clock = ui::Node(panel, "Clock").Rect({0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -190.0f}).Image("bg_golden_clock");
        popup->bgClockImage = clock.image();
        popup->timer = ui::Node(clock, "TxtTimer").Stretch().Text("", kTextFont).text();
        popup->tutBtn = ui::Node(panel, "BtnTut").Rect({0.0f, 1.0f}, {110.0f, 110.0f}, {70.0f, -70.0f})
                            .Image("btn_info").Button().button();
        popup->ButtonClose = ui::Node(panel, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                 .Image("btn_close").Button().button();
        GoldenProgressWidgets progress = BuildGoldenProgress(panel, {0.0f, 1600.0f / 2.0f - 330.0f}, kPanelWidth - 160.0f);
        popup->progressSlider = progress.slider;
        popup->progressText = progress.text;
        popup->currentItem = progress.icon;
        popup->eventGoldenGift = progress.gift;

        ui::Node view = ui::Node(panel, "ScrollView").Rect({0.5f, 0.5f}, {kPanelWidth - 80.0f, 900.0f}, {0.0f, -60.0f})
                            .Image("", {1.0f, 1.0f, 1.0f, 0.05f});
        // The view's image gives the mask the area to which rows are clipped; the image itself is
        // not drawn.
        view.go()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        // Pinned to the view's top edge with its pivot there, so the list grows downwards as rows
        // are added. The height starts at 0 and comes from the fitter below.
        ui::Node content = ui::Node(view, "Content").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 0.0f});
        auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
        column->set_spacing(20.0f);
        column->set_childAlignment(engine::TextAnchor::UpperCenter);
        // Rows keep their own size.
        column->set_childControlWidth(false);
        column->set_childControlHeight(false);
        column->set_childForceExpandWidth(false);
        column->set_childForceExpandHeight(false);
        // The height follows the rows: 5 take 5 × 200 + 4 × 20 = 1080, more than the view's 900,
        // so they scroll, while 4 take 860 and fit.
        content.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        auto* scroll = view.go()->AddComponent<engine::ScrollRect>();
        scroll->content = content.rect();
        scroll->vertical = true;
        scroll->horizontal = false;
        popup->scrollView = scroll;
        // SetUpGift creates its rows from the holder and the row template, and gives up if either
        // is missing.
        popup->holder = content.go()->transform();
        popup->goldenGiftContainer = StageRowTemplate();
        // Only assembled here; InitStreak fills in the steps at the first showing that has a
        // record.
        popup->eventGoldenMultiPointControl =
            BuildGoldenStrip(panel, {0.0f, -kPanelHeight / 2.0f + 130.0f}, {kPanelWidth - 160.0f, 110.0f});
        return root.go();
    }};
}

void EventGoldenPopup::RegisterTemplate() {
    RegisterGoldenArt();
    // The lookup by name makes repeated calls harmless to the template: one already registered
    // under this name is kept.
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
