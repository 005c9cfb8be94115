/*
 * Offers free level time through a single button. The template fills the widget references,
 * Initialize wires the button, SetUp stores the one result handler and writes the texts, and Show
 * dresses the popup for the current difficulty. A tap on the button goes to OnClickFreeTime, which
 * raises callBack with the configured seconds and hides. SetUp has to come before the tap, or
 * there is no handler to hear the result.
 */
#include "flow/level_screens/UIBonusTimeFree.h"

#include <string>
#include <utility>

#include "board/building/DB_ThemeLevelSO.h"
#include "core/ConfigManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_screens/BonusTimeOffer.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"

namespace ui = engine::ui;

namespace {

constexpr float kFreePanelWidth = 900.0f;
constexpr float kFreePanelHeight = 1000.0f;
constexpr float kFreeDimAlpha = 0.7f;

// The looks of the four difficulties: normal, hard, very hard, special.
const Vornic::DB_ThemeLevelSO& FreeTimeThemes() {
    // Built on the first call and kept until the program ends, so the popups can hold a plain
    // pointer to it. The rows have to stay in the order of the difficulties named above.
    static const Vornic::DB_ThemeLevelSO themes{{
        {"Normal", engine::Sprite("bg_theme_normal"), engine::Sprite("bg_theme_normal_2"), engine::Sprite("title_normal")},
        {"Hard", engine::Sprite("bg_theme_hard"), engine::Sprite("bg_theme_hard_2"), engine::Sprite("title_hard")},
        {"Very Hard", engine::Sprite("bg_theme_very_hard"), engine::Sprite("bg_theme_very_hard_2"),
         engine::Sprite("title_very_hard")},
        {"Special", engine::Sprite("bg_theme_special"), engine::Sprite("bg_theme_special_2"),
         engine::Sprite("title_special")},
    }};
    return themes;
}

} // namespace

void UIBonusTimeFree::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIBonusTimeFree> self(this);
    if (engine::Button* button = freeButton.get())
        button->onClick.AddListener([self] {
            // The popup may be gone by the time a click arrives, so the Ref is tested first.
            if (self) self->OnClickFreeTime();
        });
}

void UIBonusTimeFree::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // The theme is picked at each showing and not once in Initialize, because the difficulty can
    // change from level to level while the popup is reused.
    SetTheme();
}

void UIBonusTimeFree::SetTheme() {
    if (!DB_ThemeLevelSO) {
        engine::Log::Warning("UIBonusTimeFree: no theme table; the popup keeps its look");
        return;
    }
    const Vornic::DB_ThemeLevel* theme = DB_ThemeLevelSO->GetThemeLevel(GameManager::CurrentDifficultLevel);
    // No theme for this difficulty leaves the pictures of the previous showing, or of the
    // template, in place.
    if (!theme) return;
    if (engine::Image* image = imgBG.get()) image->set_sprite(theme->background);
    if (engine::Image* image = imgBG2.get()) image->set_sprite(theme->background2);
    if (engine::Image* image = imgTitle.get()) image->set_sprite(theme->title);
}

// Replaces the result handler and writes the two lines. Clearing first drops every handler added
// before, so an earlier caller is not told of this level's seconds; further handlers have to be
// added after this call.
void UIBonusTimeFree::SetUp(int level, std::function<void(int)> onResult) {
    callBack.Clear();
    callBack.Subscribe(std::move(onResult));
    BonusTimeOffer::SetLevelText(levelText.get(), level, false);
    if (engine::Text* text = txtDesLevel.get())
        UIExtention::SetText(text, "_freetimegiftdecs", zentrik::sdk::StateCapText::FirstCap,
                             zentrik::sdk::FormatText::F_Int, engine::FormatArg(ConfigManager::CF_TimeBonusByAds()));
}

void UIBonusTimeFree::OnClickFreeTime() {
    // The handlers are copied and the event emptied before any of them runs. A second tap before
    // the popup is gone then raises an event without listeners, so the seconds are given once, and
    // a handler may call SetUp again without its new subscription being wiped.
    const engine::Event<int> report = callBack;
    callBack.Clear();
    report.Raise(ConfigManager::CF_TimeBonusByAds());
    Hide();
}

engine::Prefab UIBonusTimeFree::Template() {
    return engine::Prefab{
        "UIBonusTimeFree", [](engine::Transform* parent) {
            ui::Node root(parent, "UIBonusTimeFree");
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kFreeDimAlpha});
            auto* popup = root.go()->AddComponent<UIBonusTimeFree>();
            // The shared table is set here because SetTheme only logs a warning and changes
            // nothing without one.
            popup->DB_ThemeLevelSO = &FreeTimeThemes();
            ui::Node body =
                ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kFreePanelWidth, kFreePanelHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            popup->imgBG = body.image();
            ui::Node inner = ui::Node(body, "ImgBG2").Stretch({40, 40, 240, 40}).Image("bg_popup_inner");
            inner.image()->set_raycastTarget(false);
            popup->imgBG2 = inner.image();
            // The title picture has no sprite yet; SetTheme supplies it at the first showing.
            ui::Node title = ui::Node(body, "ImgTitle").Rect({0.5f, 1.0f}, {700.0f, 160.0f}, {0.0f, -20.0f}).Image();
            title.image()->set_raycastTarget(false);
            popup->imgTitle = title.image();
            popup->levelText = ui::Node(title, "TxtLevel").Stretch().Text("", 64).text();
            popup->levelText->set_raycastTarget(false);
            popup->txtDesLevel =
                ui::Node(body, "TxtDesLevel").Rect({0.5f, 0.5f}, {760.0f, 300.0f}, {0.0f, 40.0f}).Text("", 48).text();
            popup->txtDesLevel->set_raycastTarget(false);
            ui::Node free = ui::Node(body, "BtnFree")
                                .Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 150.0f})
                                .Image("btn_green")
                                .Button();
            engine::Text* label = ui::Node(free, "Txt").Stretch().Text("FREE", 56).text();
            label->set_raycastTarget(false);
            ButtonLook::IconBeside(free, "icon_gift", label);
            popup->freeButton = free.button();
            return root.go();
        }};
}

void UIBonusTimeFree::RegisterTemplate() {
    // Calling this again is harmless: a name already registered is left alone. Template() only
    // makes the name and the builder function here, and no nodes are created until the builder
    // runs.
    if (!engine::Prefabs::Find(Template().name)) engine::Prefabs::Register(Template());
}
