/*
 * Builds the screen shown after a failed level and wires its two buttons to the game manager. The
 * template's builder creates the title, difficulty badge and buttons, and stores the buttons in
 * the screen component. Initialize then attaches the click handlers, so it has to run after the
 * builder has filled those fields.
 */
#include "flow/level_screens/UILoseScreen.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "ui/ButtonLook.h"
#include "flow/level_screens/ThemeBadge.h"
#include "ui/GameLook.h"

namespace ui = engine::ui;

namespace {

// The difficulty's badge, this far under the middle of the title ribbon.
constexpr float kThemeTitleBelow = 160.0f;

// A button of the lose screen: its icon and its label from the string table.
ui::Node LoseScreenButton(ui::Node& parent, const char* name, const char* key, const char* label, float y,
                          const char* sprite, const char* icon) {
    // The two callers pass y 560 and 340, so the buttons sit 220 apart; at 160 high that leaves a
    // gap of 60 between them.
    ui::Node button =
        ui::Node(parent, name).Rect({0.5f, 0.0f}, {520.0f, 160.0f}, {0.0f, y}).Image(sprite).Button();
    ButtonLook::IconLabel(button, icon, key, label, GameLook::kLabelSize);
    return button;
}

} // namespace

void UILoseScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    // A button that isn't set is skipped. The handlers capture nothing and look up the game
    // manager at click time, so a click without one does nothing.
    if (engine::Button* retry = retyButton.get())
        retry->onClick.AddListener([] {
            if (GameManager* game = GameManager::Instance()) game->Play("replay");
        });
    if (engine::Button* next = continueButton.get())
        next->onClick.AddListener([] {
            if (GameManager* game = GameManager::Instance()) game->BackToMenu(true, -1, {});
        });
}

engine::Prefab UILoseScreen::Template() {
    return engine::Prefab{"UILoseScreen", [](engine::Transform* parent) {
                              ui::Node root(parent, "UILoseScreen");
                              root.Stretch().Image("bg_lose", {0.2f, 0.1f, 0.15f, 1.0f});
                              auto* screen = root.go()->AddComponent<UILoseScreen>();
                              // The title's ribbon wears the background of the level's
                              // difficulty; its title picture and level name sit under it.
                              ui::Node plate = ui::Node(root, "TitlePlate")
                                                   .Rect({0.5f, 1.0f}, {1000.0f, 220.0f}, {0.0f, -400.0f})
                                                   .Image()
                                                   .Clickless();
                              ui::Node(root, "Title")
                                  .Rect({0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -400.0f})
                                  .Text("LEVEL FAILED", 96)
                                  .text()
                                  ->set_raycastTarget(false);
                              // The badge lands at -400 - 160 = -560. The ribbon was made without
                              // a sprite, and its image is handed over here.
                              level_screens::AddThemeBadge(root, {0.5f, 1.0f}, {0.0f, -400.0f - kThemeTitleBelow},
                                                           plate.image());
                              // The button fields are still unset while AddComponent runs; they
                              // are filled only from here on.
                              screen->retyButton = LoseScreenButton(root, "BtnRetry", "retry", "Retry", 560.0f, "btn_green", "icon_replay").button();
                              screen->continueButton =
                                  LoseScreenButton(root, "BtnContinue", "_continue", "Continue", 340.0f, "btn_blue",
                                                   "icon_home")
                                      .button();
                              return root.go();
                          }};
}

void UILoseScreen::RegisterTemplate() {
    // Template() only wraps the builder, so reading its name creates no objects. A template
    // already registered under that name is kept, which makes repeated calls harmless.
    if (!engine::Prefabs::Find(Template().name)) engine::Prefabs::Register(Template());
}
