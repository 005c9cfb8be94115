#pragma once
// The main menu: one full screen holding the row of tab pages (shop, home,
// journey, ...) that the player pages through sideways, the tab bar under
// them, and the edge groups that slide out and back in. The menu always
// opens on the home page; the game manager shows it at start-up and on
// every return from a level.
//
// Pages are never hidden by the screen: they all stay active side by side in
// the row, and each page is activated again when the player turns to it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuTabPanel.h"
#include "ui/ScreenUI.h"

namespace engine {
class Animator;
}
class ButtonScreen;
class SwipePanel;

class MainScreenUI : public ScreenUI {
    COMPONENT(, MainScreenUI)
public:
    // The page the menu opens on.
    static constexpr int kHomePanel = 2;
    // Seconds the move-in takes when the animator has no clip of that name.
    static constexpr float kDefaultMoveIn = 0.5f;
    // How far off screen the edge groups slide (canvas units).
    static constexpr float kSlideOut = 1000.0f;

    // Raised when the screen is deactivated.
    static inline engine::Event<> OnHide;

    // --- template references ---
    engine::Ref<::SwipePanel> swipePanel;
    // The pages in page order: the shop is page 0, home 2, the journey 3, the ranking 5.
    std::vector<engine::Ref<MenuTabPanel>> panels;
    std::vector<engine::Ref<ButtonScreen>> tabButtons;
    engine::Ref<engine::Animator> _animatorMain;
    // The animator's boolean that plays the home move-in, and that clip's name.
    std::string _aniMoveIn;
    std::string _aniMoveInClipName;
    // The elements that leave by each screen edge.
    std::vector<engine::Ref<engine::RectTransform>> listObjTopUI;
    std::vector<engine::Ref<engine::RectTransform>> listObjLeftUI;
    std::vector<engine::Ref<engine::RectTransform>> listObjRightUI;
    std::vector<engine::Ref<engine::RectTransform>> listObjBottomUI;
    float durationOutMain = 1.0f;
    float durationInMain = 1.0f;
    engine::AnimationCurve curveOut;
    engine::AnimationCurve curveIn;
    int IndexShopPanel = 0;
    int IndexMainPanel = 2;
    int IndexJourneyPanel = 3;

    // --- run-time ---
    // The page the screen last activated; -1 after each activation.
    int currentIndex = -1;
    float widthSize = 1080.0f;
    // Where the edge groups stood when the screen was initialised.
    std::optional<std::vector<float>> anchorePosTopUI;
    std::optional<std::vector<float>> anchorePosBottomUI;
    std::optional<std::vector<float>> anchorePosLeftUI;
    std::optional<std::vector<float>> anchorePosRightUI;

    void Initialize(UIManager* manager) override;
    void Active() override;
    void Deactive() override;

    // Turns to page newIndex and activates it; onCompleted runs when the turn
    // ends. Nothing happens (and onCompleted never runs) when the page is
    // already the current one.
    void SwipePanel(int newIndex, std::function<void()> onCompleted = {});
    // The first page that is a T, or null.
    template <typename T>
    T* GetMenuTabPanel() const;
    // The interface's input blocker.
    engine::GameObject* objBlock() const;
    // Plays the home move-in and runs action when it has played; answers its
    // length in seconds.
    float MoveInHomePanel(std::function<void()> action);
    // The settings button: the settings popup, as shown on the menu.
    void SettingButton();
    // Home building's entry: with home building on, the building screen over
    // the menu; off, nothing.
    void UnlockBuilding();
    // Slides the edge groups off screen, and back to where they stood.
    void MainScreenOut(std::function<void()> action);
    void MainScreenIn(std::function<void()> action);

    // The menu's template: registered under the screen's class name.
    static engine::Prefab Template();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void setPositionAnPanel();

    engine::EventToken panelChanged_ = engine::kNoEventToken;
};

template <typename T>
T* MainScreenUI::GetMenuTabPanel() const {
    for (const engine::Ref<MenuTabPanel>& panel : panels)
        if (T* found = dynamic_cast<T*>(panel.get())) return found;
    return nullptr;
}
