/*
 * Fills and drives a popup from the running event's state, and builds the node tree it lives in.
 * Template creates the nodes and stores them in the component's fields, which Initialize, Show and
 * Update then write to. The index currentGroup ties the rest together: SetCurrentGroup derives it
 * from the event data, SetBgPopup reads texts and sprites through it, and PreloadAssets and
 * ReleasedAssets spawn and release the art it points at. Art must therefore be released before the
 * index changes. Manager, event data and group may each be absent, so they are tested before use.
 */
#include "events/EventGoldenTutPopup.h"

#include <algorithm>
#include <utility>

#include "core/MutilLanguage.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenGift.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenWidgets.h"
#include "events/PopupSpineController.h"
#include "flow/GameManager.h"
#include "level_data/AddressableSpawnGameObjects.h"
#include "ui/ButtonLook.h"
#include "ui/UIExtention.h"

// The group is chosen before SetBgPopup, which would otherwise find no group and leave the title,
// description and backgrounds unset. The play button is wired before the manager test, so it works
// without a running event.
void EventGoldenTutPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    eventGoldenManager = EventGoldenManager::Current();
    SetCurrentGroup();
    EventGoldenManager* golden = eventGoldenManager.get();
    if (golden) golden->IsFirstShow(true);
    SetBgPopup();
    if (engine::Button* play = playButton.get()) {
        // The callback holds a Ref and tests it, so a click does not reach a popup that no longer
        // exists.
        engine::Ref<EventGoldenTutPopup> self(this);
        play->onClick.AddListener([self] {
            if (self) self->OnPlay();
        });
    }
    if (!golden) return;
    if (engine::Image* icon = currentItem.get())
        if (golden->goldenData) icon->set_sprite(golden->GetEventIcon());
    if (EventGoldenGift* gift = eventGoldenGift.get()) gift->Init();
    requirement = golden->GetUnlockAmount();
    // Without event data the bar starts from 0 items instead of reading through a null pointer.
    const std::int32_t items = golden->goldenData ? golden->goldenData->currentItem : 0;
    GoldenProgress(progressSlider.get(), progressText.get(), items, requirement);
}

void EventGoldenTutPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (EventGoldenManager* golden = eventGoldenManager.get()) golden->IsFirstShow(true);
    // Repeated here because the variant or the required amount may differ from what Initialize
    // saw.
    SetBgPopup();
}

void EventGoldenTutPopup::Hide() {
    PopupUI::Hide();
    if (EventGoldenManager* golden = eventGoldenManager.get()) golden->IsFirstShow(true);
}

// The pointer leads into the groups vector, so it must not be kept across a change to that vector.
// An index of -1, or one past the end, gives nullptr, which callers take as "no variant chosen".
const EventGoldenTutPopup::Group* EventGoldenTutPopup::CurrentGroupData() const {
    if (currentGroup < 0 || currentGroup >= static_cast<int>(groups.size())) return nullptr;
    return &groups[static_cast<std::size_t>(currentGroup)];
}

// Takes the first group whose kind equals that of the event data. With the template's groups,
// Varnet gives index 0 and Item gives 1; a kind with no group gives -1.
void EventGoldenTutPopup::SetCurrentGroup() {
    EventGoldenManager* golden = EventGoldenManager::Current();
    // Leaves the index untouched when there is no event, so ReleasedAssets can still find the art
    // that was spawned through it.
    if (!golden || !golden->goldenData) return;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].TypeItemCollect == golden->goldenData->typeItemCollect) {
            currentGroup = static_cast<int>(i);
            return;
        }
    currentGroup = -1;
}

void EventGoldenTutPopup::SetBgPopup() {
    EventGoldenManager* golden = eventGoldenManager.get();
    if (!golden || !golden->goldenData) return;
    // Read before the group test, so the stored requirement is renewed even when no group matches.
    // The description below inserts this value.
    requirement = golden->GetUnlockAmount();
    const Group* group = CurrentGroupData();
    if (!group) return;
    if (engine::Text* title = titleTxt.get()) title->set_text(group->title);
    if (engine::Text* description = descriptionText.get())
        UIExtention::SetText(description, group->descTitle, zentrik::sdk::StateCapText::None,
                             zentrik::sdk::FormatText::F_Int, engine::FormatArg(requirement));
    if (engine::Image* image = bgImage.get()) image->set_sprite(group->bgSprites);
    if (engine::Image* image = bgTitleImage.get()) image->set_sprite(group->bgTitleSprites);
    if (engine::Image* image = bgClockImage.get()) image->set_sprite(group->bgClockSprites);
}

void EventGoldenTutPopup::Start() {
    engine::Ref<EventGoldenTutPopup> self(this);
    // The subscription is kept in a member because its lifetime bounds the callback's; OnDestroy
    // ends it.
    checkAddressable_ = {EventGoldenManager::CheckAddressable, [self] {
                             if (self) self->CheckLoadAddressable();
                         }};
}

void EventGoldenTutPopup::OnDestroy() {
    // Unsubscribes before the base class tears down, so CheckAddressable cannot call into a
    // half-destroyed popup.
    checkAddressable_.Reset();
    PopupUI::OnDestroy();
}

// Swaps the art when the event's kind no longer matches the chosen group. Going from Varnet to
// Item, it releases the art of group 0, moves the index to 1 and spawns the art of group 1. If the
// index moved first, ReleasedAssets would release the new group's art and leave the old one
// spawned. With no group chosen it does nothing, as PreloadAssets does its own lookup then.
void EventGoldenTutPopup::CheckLoadAddressable() {
    EventGoldenManager* golden = EventGoldenManager::Current();
    const Group* group = CurrentGroupData();
    if (!group || !golden || !golden->goldenData || group->TypeItemCollect == golden->goldenData->typeItemCollect)
        return;
    ReleasedAssets();
    SetCurrentGroup();
    PreloadAssets();
}

void EventGoldenTutPopup::Update() {
    EventGoldenManager* golden = eventGoldenManager.get();
    if (!golden || !golden->goldenData) return;
    GoldenCountdown(timer.get(), golden->goldenData->endTime);
}

void EventGoldenTutPopup::OnPlay() {
    // The popup is hidden before play starts, through the override above, so its manager call is
    // made on this path too.
    Hide();
    if (GameManager* game = GameManager::Instance()) game->Play("play");
}

void EventGoldenTutPopup::PreloadAssets() {
    PopupUI::PreloadAssets();
    // Looks the group up only when none is chosen. An index already set is kept, so it still names
    // the art that a later release has to find.
    if (currentGroup < 0) SetCurrentGroup();
    const Group* group = CurrentGroupData();
    if (!group) return;
    if (AddressableSpawnGameObjects* art = group->art.get()) art->Spawn({});
    engine::Log::Debug(engine::Format("PreloadAssets  golden {0}", engine::EnumToString(group->TypeItemCollect)));
}

void EventGoldenTutPopup::ReleasedAssets() {
    PopupUI::ReleasedAssets();
    if (const Group* group = CurrentGroupData())
        if (AddressableSpawnGameObjects* art = group->art.get()) art->Release();
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// Child widths are taken from the panel's: 900 gives a title of 820, a description of 780 and a
// progress row of 640.
constexpr float kTutPanelWidth = 900.0f;
constexpr float kTutPanelHeight = 1250.0f;
constexpr int kTutTitleFont = 64;
constexpr int kTutTextFont = 40;
// Seconds of the art figure's entrance and of one pass of its idle.
constexpr float kTutArtInSeconds = 0.5f;
constexpr float kTutArtIdleSeconds = 1.5f;

} // namespace

// The component is added to the root before the children are built, because each child is stored
// in one of its fields as it is made. A widget left out here stays an empty Ref, which the methods
// above skip.
engine::Prefab EventGoldenTutPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.6f});
        auto* popup = root.go()->AddComponent<EventGoldenTutPopup>();
        popup->isCache = true;
        ui::Node panel = ui::Node(root, "Panel").Rect({0.5f, 0.5f}, {kTutPanelWidth, kTutPanelHeight}).Image("bg_golden_popup");
        popup->mainPopUp = panel.rect();
        popup->bgImage = panel.image();
        ui::Node art = ui::Node(panel, "Art").Rect({0.5f, 1.0f}, {kTutPanelWidth, 360.0f}, {0.0f, -330.0f});
        popup->holderAddressable = art.go()->transform();
        // The art's figure plays its entrance each time the popup shows, then idles.
        auto* figure = art.go()->AddComponent<engine::SkeletonGraphic>();
        // The skeleton is assembled in code rather than loaded: two named animations with a
        // duration and no content of their own.
        auto figureData = std::make_shared<engine::SkeletonData>();
        figureData->name = "GoldenTutArt";
        figureData->animations = {engine::Animation{"in", kTutArtInSeconds, {}},
                                  engine::Animation{"idle", kTutArtIdleSeconds, {}}};
        figureData->skins = {"default"};
        figure->set_skeletonData(std::move(figureData));
        // Alpha 0 keeps the figure itself undrawn, and with raycasts off it does not take taps.
        figure->set_color({1.0f, 1.0f, 1.0f, 0.0f});
        figure->set_raycastTarget(false);
        art.go()->AddComponent<PopupSpineController>()->skeletonGraphic = figure;
        ui::Node titleBg = ui::Node(panel, "TitleBg").Rect({0.5f, 1.0f}, {kTutPanelWidth - 80.0f, 140.0f}, {0.0f, -80.0f})
                               .Image("bg_golden_title");
        popup->bgTitleImage = titleBg.image();
        popup->titleTxt = ui::Node(titleBg, "TxtTitle").Stretch().Text("", kTutTitleFont).text();
        ui::Node clock = ui::Node(panel, "Clock").Rect({0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -190.0f}).Image("bg_golden_clock");
        popup->bgClockImage = clock.image();
        popup->timer = ui::Node(clock, "TxtTimer").Stretch().Text("", kTutTextFont).text();
        popup->descriptionText =
            ui::Node(panel, "TxtDescription").Rect({0.5f, 0.5f}, {kTutPanelWidth - 120.0f, 200.0f}, {0.0f, 20.0f})
                .Text("", kTutTextFont).text();
        GoldenProgressWidgets progress = BuildGoldenProgress(panel, {0.0f, -200.0f}, kTutPanelWidth - 260.0f);
        popup->progressSlider = progress.slider;
        popup->progressText = progress.text;
        popup->currentItem = progress.icon;
        popup->eventGoldenGift = progress.gift;
        ui::Node play = ui::Node(panel, "BtnPlay").Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 130.0f})
                            .Image("btn_play_normal").Button();
        popup->playButton = play.button();
        engine::Text* playLabel = ui::Node(play, "TxtPlay").Stretch().Text("Play", kTutTitleFont).text();
        LocalisedGoldenLabel(playLabel, "_play", "Play");
        ButtonLook::IconBeside(play, "icon_play", playLabel);
        ui::Node close = ui::Node(panel, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-40.0f, -40.0f})
                             .Image("btn_close").Button();
        popup->ButtonClose = close.button();

        const struct {
            TypeItemCollect kind;
            const char* title;
            const char* art;
            const char* desc;
        } variants[] = {{TypeItemCollect::Varnet, "Golden Watch", "GoldenArtVarnet", "desc_golden_tut_watch"},
                        {TypeItemCollect::Item, "Golden Hat", "GoldenArtItem", "desc_golden_tut_hat"}};
        // The table's order becomes the order of groups, and so the meaning of currentGroup. Each
        // variant gets its own spawner under the art node, so one can be released without touching
        // the other.
        for (const auto& variant : variants) {
            Group group;
            group.title = variant.title;
            group.TypeItemCollect = variant.kind;
            ui::Node spawner(art, std::string("Spawner_") + variant.art);
            spawner.Stretch();
            auto* spawn = spawner.go()->AddComponent<AddressableSpawnGameObjects>();
            spawn->Groups.push_back({engine::AssetReference(variant.art), spawner.go()->transform(), {}, {}});
            group.art = spawn;
            // A kind other than Varnet takes the hat sprites, so a third variant needs its own
            // case here. Varnet gives "bg_golden_popup_watch".
            const std::string tone = variant.kind == TypeItemCollect::Varnet ? "_watch" : "_hat";
            group.bgSprites = engine::Sprite("bg_golden_popup" + tone);
            group.bgTitleSprites = engine::Sprite("bg_golden_title" + tone);
            group.bgClockSprites = engine::Sprite("bg_golden_clock" + tone);
            group.descTitle = variant.desc;
            popup->groups.push_back(std::move(group));
        }
        return root.go();
    }};
}

void EventGoldenTutPopup::RegisterTemplate() {
    // The art prefabs are registered under the names the spawners refer to. The test below lets
    // this method be called repeatedly without registering the popup twice.
    RegisterGoldenArt();
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
