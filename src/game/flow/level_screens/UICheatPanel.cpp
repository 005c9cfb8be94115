/*
 * Builds a panel of buttons and fields that writes the stored level through DataManager, restarts
 * play through GameManager and grants items in bulk. Build lays out the widgets and leaves the
 * object inactive; Initialize activates it and connects the controls. The level buttons share one
 * path: they change the stored level first and then call Play. While the panel is enabled it also
 * listens for loaded levels and refreshes its two point readouts.
 */
#include "flow/level_screens/UICheatPanel.h"

#include <charconv>

#include "board/controllers/AbsLevelController.h"
#include "core/DataManager.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "level_data/DataLevelExtractor.h"
#include "core/EBoosterType.h"
#include "sdk/GameRes.h"
#include "ui/ButtonLook.h"

namespace {

constexpr int kCheatFont = 36;
constexpr float kCheatRowHeight = 90.0f;
constexpr float kCheatButtonWidth = 200.0f;

} // namespace

// May be called again to show the panel: activation comes before the wired_ test, so it happens on
// each call, while the listeners are added once. Without the flag a second call would make one
// click run its action twice.
void UICheatPanel::Initialize() {
    gameObject()->SetActive(true);
    if (wired_) return;
    wired_ = true;
    engine::Ref<UICheatPanel> self(this);
    // Each listener holds a Ref and a member pointer and tests the Ref at click time, so a click
    // that comes after the panel has gone does nothing.
    auto wire = [self](const engine::Ref<engine::Button>& button, void (UICheatPanel::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UICheatPanel* panel = self.get()) (panel->*action)();
            });
    };
    wire(nextBtn, &UICheatPanel::Next);
    wire(backBtn, &UICheatPanel::Back);
    wire(confirmBtn, &UICheatPanel::Confirm);
    wire(boosterBtn, &UICheatPanel::AddBooster);
    wire(confirmPersonalPoint, &UICheatPanel::ConfirmPersonalPoint);
    if (engine::InputField* field = levelInput.get())
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (UICheatPanel* panel = self.get()) panel->ChangeLevel(text);
        });
}

// A token that is still set means the subscription is live, so a repeated enable does not add a
// second one.
void UICheatPanel::OnEnable() {
    if (loadToken_ != engine::kNoEventToken) return;
    engine::Ref<UICheatPanel> self(this);
    loadToken_ = Vornic::AbsLevelController::OnLoadLevelComplete.Subscribe([self](Vornic::AbsLevelController* c) {
        if (self) self->OnLoadLevelComplete(c);
    });
}

void UICheatPanel::OnDisable() {
    Vornic::AbsLevelController::OnLoadLevelComplete.Unsubscribe(loadToken_);
    // Clearing the token is what lets the next OnEnable subscribe again.
    loadToken_ = engine::kNoEventToken;
}

void UICheatPanel::OnLoadLevelComplete(Vornic::AbsLevelController*) {
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    if (txtPointPersonal) txtPointPersonal->set_text(engine::Format("{0:0.00}", data->GetAveragePointLevel()));
    if (txtLastPointPersonal) txtLastPointPersonal->set_text(engine::Format("{0:0.00}", data->GetLastPointLevel()));
}

// The whole text must parse: "12" gives 12, while "12a" stops before the end, "-3" is below 1 and
// "99999999999" overflows the 32-bit value. A rejected text leaves the level as it was, so typing
// "12" and then "12a" still holds 12.
void UICheatPanel::ChangeLevel(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || value < 1) {
        engine::Log::Warning("UICheatPanel: \"" + text + "\" is no level number from 1 up; ignored");
        return;
    }
    level = value;
}

void UICheatPanel::Play() { GameManager::Instance()->Play("play"); }

// Uses the last number that ChangeLevel accepted, not the text now in the field.
void UICheatPanel::Confirm() {
    if (level < 1) {
        engine::Log::Warning("UICheatPanel: no level typed; nothing to play");
        return;
    }
    DataManager::Level(level);
    Play();
}

void UICheatPanel::Next() {
    DataManager::IncreaseLevel();
    Play();
}

void UICheatPanel::Back() {
    const int current = DataManager::Level();
    // Level 1 is the floor: nothing is stored and play does not restart.
    if (current == 1) return;
    DataManager::Level(current - 1);
    Play();
}

// The golden queue and the BUILDING amount are granted before the data manager is looked up, so
// they arrive even when there is none; tickets and boosters need it.
void UICheatPanel::AddBooster() {
    if (EventGoldenManager* golden = EventGoldenManager::Current()) golden->AddQueue(kGoldenQueue);
    zentrik::sdk::GameRes::AddRes(zentrik::sdk::RES_type::BUILDING, kBuildingAdd);
    DataManager* data = DataManager::Instance();
    if (!data) return;
    data->AddTicket(kTicketAdd, kTicketWhere, 0.0f, true);
    // The amount is read back after AddRes, so listeners receive the balance with the addition in
    // it.
    master::Observer::Notify(master::ObserverName::hammer_change,
                             zentrik::sdk::GameRes::GetRes(zentrik::sdk::RES_type::BUILDING, 0), true);
    for (const EBoosterType type :
         {EBoosterType::Scissor, EBoosterType::FreezeTime, EBoosterType::FlipBoard, EBoosterType::Hammer}) {
        // The item is a local copy, so the new quantity counts once ModifyItemData hands it back:
        // 3 scissors become 8.
        ItemData item = data->GetItemData(ItemType::Booster, static_cast<int>(type));
        item.quantity += kBoosterAdd;
        data->ModifyItemData(item);
    }
}

void UICheatPanel::ConfirmPersonalPoint() {
    // Reading the row checks that the level's order row loads.
    (void)DataLevelExtractor::GetLevelOrder(DataManager::Level());
}

UICheatPanel* UICheatPanel::Build(engine::ui::Node& parent) {
    namespace ui = engine::ui;
    ui::Node root = ui::Node(parent, "CheatPanel").Rect({0.5f, 0.5f}, {700.0f, 560.0f}).Image("bg_popup",
                                                                                                {0.1f, 0.1f, 0.1f, 0.85f});
    auto* panel = root.go()->AddComponent<UICheatPanel>();
    // Widgets hang from the top edge of the panel, so a more negative y lies lower: the rows sit
    // at -70, -180 and -290, with the two readouts below them at -400 and -490.
    auto button = [&root](const char* name, const char* label, glm::vec2 at, const char* icon) {
        ui::Node b = ui::Node(root, name).Rect({0.5f, 1.0f}, {kCheatButtonWidth, kCheatRowHeight}, at).Image("btn_green").Button();
        ButtonLook::IconBeside(b, icon, ui::Node(b, "Txt").Stretch().Text(label, kCheatFont).text());
        return b.button();
    };
    auto field = [&root](const char* name, glm::vec2 at) {
        ui::Node f = ui::Node(root, name).Rect({0.5f, 1.0f}, {kCheatButtonWidth * 1.5f, kCheatRowHeight}, at).Image("bg_input");
        auto* input = f.go()->AddComponent<engine::InputField>();
        input->textComponent = ui::Node(f, "Text").Stretch().Text("", kCheatFont).text();
        return engine::Ref<engine::InputField>(input);
    };
    panel->levelInput = field("LevelInput", {-120.0f, -70.0f});
    panel->confirmBtn = button("ConfirmBtn", "GO", {200.0f, -70.0f}, "icon_tick_white");
    panel->backBtn = button("BackBtn", "BACK", {-220.0f, -180.0f}, "icon_arrow_left");
    panel->nextBtn = button("NextBtn", "NEXT", {0.0f, -180.0f}, "icon_arrow_right");
    panel->boosterBtn = button("BoosterBtn", "+ITEMS", {220.0f, -180.0f}, "icon_booster");
    panel->personalPointInput = field("PersonalPointInput", {-120.0f, -290.0f});
    panel->confirmPersonalPoint = button("ConfirmPersonalPoint", "POINT", {200.0f, -290.0f}, "icon_tick_white");
    panel->txtPointPersonal = ui::Node(root, "TxtPointPersonal").Rect({0.5f, 1.0f}, {600.0f, 80.0f}, {0.0f, -400.0f}).Text("0.00", kCheatFont).text();
    panel->txtLastPointPersonal = ui::Node(root, "TxtLastPointPersonal").Rect({0.5f, 1.0f}, {600.0f, 80.0f}, {0.0f, -490.0f}).Text("0.00", kCheatFont).text();
    // Hidden from the start; Initialize is the method here that activates it.
    root.go()->SetActive(false);
    return panel;
}
