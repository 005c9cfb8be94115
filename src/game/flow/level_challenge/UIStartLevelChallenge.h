#pragma once
// The offer of a level challenge, shown when the player presses play on a
// challenge level: the gold multiplier and the gold a win brings. Play
// starts the level through the action it was set up with; close only
// closes.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level_data/DB_LevelChallenge.h"
#include "ui/PopupUI.h"

class UIStartLevelChallenge : public PopupUI {
    COMPONENT(, UIStartLevelChallenge)
public:
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtXValue;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtGoldValue;
    std::function<void()> onPlay;

    // Keeps the play action; shows the multiplier of the row's gift and the
    // normal-difficulty win gold times it.
    void Setup(std::function<void()> play, const Vornic::DB_LevelChallenge& challenge);
    void OnClickPlay();

    static engine::Prefab Template();

protected:
    void Start() override;
};
