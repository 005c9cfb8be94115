#pragma once
// The free variant of the level-start bonus-time offer: one button that
// gives the configured free seconds, dressed in the theme of the level's
// difficulty. It reports the seconds once, then hides.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

namespace Vornic {
class DB_ThemeLevelSO;
} // namespace Vornic

class UIBonusTimeFree : public PopupUI {
    COMPONENT(, UIBonusTimeFree)
public:
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> txtDesLevel;
    // The per-difficulty themes (template data).
    const Vornic::DB_ThemeLevelSO* DB_ThemeLevelSO = nullptr;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Image> imgBG2;
    engine::Ref<engine::Image> imgTitle;
    // Hears the free seconds; handlers may also be added and removed.
    engine::Event<int> callBack;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // The level line, the gift line and the one action that hears the seconds.
    void SetUp(int level, std::function<void(int)> onResult);
    void OnClickFreeTime();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    void SetTheme();
};
