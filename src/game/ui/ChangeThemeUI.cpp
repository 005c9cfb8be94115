/*
 * Looks up the theme for the current difficulty each time the component is enabled and copies its
 * name and sprites into the linked UI objects. Unset links are skipped.
 */
#include "ui/ChangeThemeUI.h"

#include "board/building/DB_ThemeLevelSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "ui/UIExtention.h"

namespace Vornic {

void ChangeThemeUI::OnEnable() { SetTheme(); }

void ChangeThemeUI::SetTheme() {
    if (!DB_ThemeLevelSO) {
        engine::Log::Warning("ChangeThemeUI: no theme table on " + gameObject()->name());
        return;
    }
    const DB_ThemeLevel* theme = DB_ThemeLevelSO->GetThemeLevel(GameManager::CurrentDifficultLevel);
    // A difficulty without a theme leaves the screen as it was.
    if (!theme) return;
    if (engine::Text* txt = txtDesLevel.get()) UIExtention::SetText(txt, theme->levelName);
    for (const auto& img : imgBG)
        if (img) img->set_sprite(theme->background);
    for (const auto& img : imgBG2)
        if (img) img->set_sprite(theme->background2);
    // Title objects are switched on as well as off, so a title hidden by one theme returns with
    // the next that has one.
    const bool hasTitle = !theme->title.IsEmpty();
    for (const auto& img : imgTitle) {
        if (!img) continue;
        img->set_sprite(theme->title);
        img->gameObject()->SetActive(hasTitle);
    }
}

} // namespace Vornic
