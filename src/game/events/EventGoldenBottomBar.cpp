/*
 * Shows the golden event on an info bar and keeps no event state of its own: each method asks
 * EventGoldenManager::Current() anew. Initialized prepares title, strip and marker, Update
 * refreshes the clock, and Template builds the objects and fills the references they use.
 */
#include "events/EventGoldenBottomBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/EventGoldenWidgets.h"
#include "events/EventGolenCurrentPoint.h"

bool EventGoldenBottomBar::IsEventActive() {
    EventGoldenManager* golden = EventGoldenManager::Current();
    return golden && golden->IsEventActive();
}

void EventGoldenBottomBar::Initialized(BarBottomManager*) {
    EventGoldenManager* golden = EventGoldenManager::Current();
    if (!golden) return;
    if (engine::Text* title = titleTxt.get()) title->set_text(golden->GetTextNameEvent());
    EventGoldenMultiPointControl* strip = eventGoldenMultiPointControl.get();
    if (!strip) return;
    // The strip and its marker are set up before the streak visual starts, because that visual
    // works on both.
    strip->Initialized();
    if (EventGolenCurrentPoint* marker = strip->currentPoint.get()) {
        marker->SetPosTemp();
        marker->UpdatePointTemp();
    }
    // The sign picks the visual: below 0 the lost streak, above 0 the won one, and 0 leaves the
    // strip as just set up.
    const std::int32_t change = golden->CheckEqualPointState();
    if (change < 0) strip->VisualLostStreak();
    if (change > 0) strip->VisualWinStreak();
}

void EventGoldenBottomBar::AnimLoseStreak() {
    if (EventGoldenMultiPointControl* strip = eventGoldenMultiPointControl.get()) strip->AnimLoseStreak();
}

void EventGoldenBottomBar::Update() {
    EventGoldenManager* golden = EventGoldenManager::Current();
    // Data can be absent and the event inactive; the clock text then stays unchanged.
    if (!golden || !golden->goldenData || golden->GetEventState() == EventState::NotActive) return;
    GoldenCountdown(clockTxt.get(), golden->goldenData->endTime);
}

engine::Prefab EventGoldenBottomBar::Template() {
    // The lambda builds the tree under the parent it is given when the prefab is instantiated, not
    // when Template is called.
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace ui = engine::ui;
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Rect({0.5f, 0.0f}, {900.0f, 220.0f}, {0.0f, 110.0f}).Image("bg_golden_bar");
        auto* bar = root.go()->AddComponent<EventGoldenBottomBar>();
        bar->titleTxt = ui::Node(root, "TxtTitle").Rect({0.0f, 1.0f}, {500.0f, 60.0f}, {270.0f, -40.0f}).Text("", 40).text();
        bar->clockTxt = ui::Node(root, "TxtClock").Rect({1.0f, 1.0f}, {300.0f, 60.0f}, {-170.0f, -40.0f}).Text("", 36).text();
        bar->eventGoldenMultiPointControl = BuildGoldenStrip(root, {0.0f, -30.0f}, {800.0f, 100.0f});
        return root.go();
    }};
}
