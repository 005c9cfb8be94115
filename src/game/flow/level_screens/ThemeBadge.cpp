/*
 * Builds the badge without a picture or text and hands both parts to a ChangeThemeUI, which sits
 * on the screen's root and not on the badge.
 */
#include "flow/level_screens/ThemeBadge.h"

#include "board/building/DB_ThemeLevelSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace level_screens {

Vornic::ChangeThemeUI* AddThemeBadge(engine::ui::Node& root, glm::vec2 anchor, glm::vec2 offset,
                                     engine::Image* ribbon) {
    namespace ui = engine::ui;
    ui::Node badge =
        ui::Node(root, "ThemeTitle").Rect(anchor, {kThemeTitleWidth, kThemeTitleHeight}, offset).Image().Clickless();
    ui::Node badgeText = ui::Node(badge, "TxtDesLevel").Stretch().Text("", kThemeTitleFont).Clickless();
    auto* theme = root.go()->AddComponent<Vornic::ChangeThemeUI>();
    theme->DB_ThemeLevelSO = &Vornic::DB_ThemeLevelSO::Shared();
    theme->txtDesLevel = badgeText.text();
    // Without a ribbon imgBG is left as the component made it, so no null entry goes into it.
    if (ribbon) theme->imgBG = {ribbon};
    theme->imgTitle = {badge.image()};
    return theme;
}

} // namespace level_screens
