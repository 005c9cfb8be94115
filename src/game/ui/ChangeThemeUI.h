#pragma once
// Dresses a level screen in the theme of the level's difficulty: the level
// name, the backgrounds and the title picture. Applied every time the
// screen shows, so a screen reused for another difficulty is up to date.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vornic {

class DB_ThemeLevelSO;

class ChangeThemeUI : public engine::Component {
    COMPONENT(Vornic, ChangeThemeUI)
public:
    // The theme table (editor data).
    const ::Vornic::DB_ThemeLevelSO* DB_ThemeLevelSO = nullptr;
    engine::Ref<engine::Text> txtDesLevel;
    std::vector<engine::Ref<engine::Image>> imgBG;
    std::vector<engine::Ref<engine::Image>> imgBG2;
    std::vector<engine::Ref<engine::Image>> imgTitle;

    void SetTheme();

protected:
    void OnEnable() override;
};

} // namespace Vornic
