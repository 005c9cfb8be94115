#pragma once
// The tutorial overlay of the level screen, reached as the UI manager's
// UITutorial. It owns the tutorial hand that points the player at a knot, a
// hole or a button, the guide mask that lifts one button above a dark
// overlay, the iris overlay that spotlights one point of the board, and the
// booster that flies to the booster bar; the level's end and the settings
// popup put the hand away.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/EBoosterType.h"
#include "core/ItemBoosterSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "flow/level_screens/UIIngameScreen.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class SkeletonGraphic;
class Transform;
} // namespace engine

class UITutorialBoosterPopup;
namespace Vornic {
class AbsLevelController;
class BuddyModel;
}

class UITutorial : public engine::Component {
    COMPONENT(, UITutorial)
public:
    // The tutorial hand (template-set).
    engine::Ref<engine::RectTransform> handRectTransform;

    // Stops the hand's animation and hides it.
    void DeActiveHandel();

    // Booster tutorials, run when a booster's tutorial level has loaded
    // (UITutorialBooster.cpp).
    void TutBoosterScissor();
    void TutBoosterFreeTime();
    void TutBoosterShuffle();
    void TutBoosterHammer();

    // --- the guide, the fly-in and the tutorials nothing starts
    // (UITutorialGuide.cpp, UITutorialBooster.cpp, UITutorialDormant.cpp) ---

    // The colour of the guide mask behind a guided button.
    static constexpr glm::vec4 kGuideColor{0.0f, 0.0f, 0.0f, 0.9f};
    // The hand pops up and shrinks away over this long (seconds).
    static constexpr float kHandPopSeconds = 0.25f;
    static constexpr const char* kKeyCompletedTutorial = "completed_tutorial_";
    static constexpr const char* kUnmaskName = "Unmask";
    static constexpr const char* kMarkerPath = "UI/Tutorial/CriFX";

    // The interface canvas (for its scale factor), the hand's animation and
    // its animation names.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string aniClick = "click";
    std::string aniClick2 = "click2";
    std::string aniRelease = "release";
    // The full-screen guide mask; a guided button is moved under it so it
    // draws above the mask.
    engine::Ref<engine::Image> guideButtonClick;
    engine::Ref<engine::Button> currentGuidingButton;
    engine::Ref<engine::Transform> currentGuidingButtonParentTransform;
    // The iris overlay, with its hole as the child "Unmask".
    engine::Ref<engine::GameObject> irisShot;
    // The tutorial layer's input blocker.
    engine::Ref<engine::GameObject> blockUI;
    // The booster that flies to the bar (an ItemTutorialFly).
    engine::Prefab itemTutorialFly;
    // The board marker of a drag tutorial now placed.
    engine::Ref<engine::GameObject> criFX;
    // The scissors tutorial listens to the booster-finished channel.
    bool isSub = false;
    engine::EventToken eventFinishBooster = engine::kNoEventToken;
    // The building tutorial's overlay, hand and arrow.
    engine::Ref<engine::RectTransform> IrisShotUI;
    engine::Ref<engine::RectTransform> HandRectUI;
    engine::Ref<engine::RectTransform> ArrowRectUI;
    // The building tutorial is pointing at the building screen.
    static inline bool IsShowTutorialBuiding = false;

    // The completion flag of a tutorial id ("completed_tutorial_" + id).
    static bool IsCompletedTutorial(int id);
    static void CompleteTutorial(int id);

    // Lifts the button above the guide mask of that colour, with the hand on it.
    void GuideButtonClick(engine::Button* button, const glm::vec4& color);
    // Puts the guided button back and hides the mask and the hand.
    void ReleaseGuideButtonClick();
    // The hand pops up over the button, without a mask; and shrinks away.
    void ChooseHandRect(engine::Button* button);
    void CancelChooseHandRect();
    // The hand's anchored position over a board point and over a UI box.
    glm::vec2 WorldToScreenPoint(const glm::vec3& position) const;
    glm::vec2 WorldToScreenPoint(const engine::RectTransform* rect) const;

    // A booster tutorial's booster flies from the middle of the screen to
    // the target and lands with a punch; completion runs when it has gone.
    void OnFlyBooster(engine::Transform* target, std::shared_ptr<const Vornic::ItemBoosterSO> item,
                      std::function<void()> completion);
    // The tutorial's free boosters of that booster, logged at "tutorial".
    void ActionAddBooster(const Vornic::ItemBoosterSO& item);
    static void AddNumberBooster(int id, int number);
    // Guides the booster's bar button when the screen has its anchor;
    // answers the anchor, or null.
    UIIngameScreen::UITutorialBooster* ActionZoomButtonBoosterBottom(EBoosterType type, UIIngameScreen* screen);

    // The free bonus-time tutorial and the bonus-time purchase tutorial;
    // callback gets the seconds the popup reports.
    void Tutorial6(std::function<void(int)> callback);
    void Tutorial7(std::function<void(int)> callback);
    // The drag of a buddy rope's character to hole 12.
    void Tutorial8(Vornic::AbsLevelController* controller);
    void Tutorial9_Guild();
    void ShowTutorialModeDecorate(std::function<void()> completion);
    void ShowTutorialModeBuilding(bool fromMain);

    // The tutorial layer (hand, guide mask, iris overlay, blocker and the fly
    // item's template) on top of the canvas.
    static UITutorial* Build(engine::Transform* canvasRoot);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The scissors tutorial's end, at the first booster that finishes after
    // its guide.
    void ListenFinishBooster();
    void StopListenFinishBooster();
    // The shared start of the four booster tutorials: the popup, the hint
    // row, the anchor's button. Null when the popup cannot show.
    UITutorialBoosterPopup* StartBoosterTutorial(EBoosterType type,
                                                std::shared_ptr<const Vornic::ItemBoosterSO>& item,
                                                engine::Button*& button);
    // The freeze-time, flip-board and hammer tutorials, by booster and id.
    void TutBoosterHint(EBoosterType type, int id);
    // Puts the hand at an anchored position of the overlay.
    void PlaceHand(const glm::vec2& anchored);
    void PlayHand(const std::string& animation, bool loop);
    // The hand's press, travel and release between two board points, again
    // and again (Tutorial 8).
    void PlayHandLoop(const glm::vec3& source, const glm::vec3& target, float moveSeconds, float delay);
    // Tutorial 8's end: listeners, hand, marker and highlight.
    void EndBuddyTutorial(bool moved);

    engine::EventToken buddyMoveToken_ = engine::kNoEventToken;
    engine::EventToken buddyPauseToken_ = engine::kNoEventToken;
    engine::EventToken buddyResumeToken_ = engine::kNoEventToken;
    engine::Ref<Vornic::BuddyModel> buddyModel_;
    engine::Ref<Vornic::AbsLevelController> buddyController_;
    // The guided button's box in its own parent, put back at its release.
    struct GuidedBox {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 anchoredPosition{0.0f};
        glm::vec2 sizeDelta{0.0f};
    };
    GuidedBox guidedBox_;
    std::function<void()> decorateCompletion_;
};
