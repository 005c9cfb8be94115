#pragma once
// The popup that tells a player short of building hammers to win more:
// play starts the next level, close only closes. It shrinks away when it
// closes.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class UIBuildingKeepPlaying : public PopupUI {
    COMPONENT(, UIBuildingKeepPlaying)
public:
    // The closing shrink: to this scale in this many seconds.
    static constexpr float kHideScale = 0.5f;
    static constexpr float kHideSeconds = 0.3f;

    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnClose;

    void Hide() override;
    void OnClickPlay();
    void OnOnClickClose();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void Start() override;
    void OnDisable() override;
};
