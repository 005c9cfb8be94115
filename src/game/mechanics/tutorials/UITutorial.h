#pragma once
// The tutorial overlay of the level screen, reached as the UI manager's
// UITutorial. Before a classic level it chooses the tutorial of the coming
// play (CheckTutorial); when the level has loaded it runs that tutorial: the
// hand that drags the first knot, the time panel of level 2, a booster's
// tutorial, or a mechanic's introduction popup. It owns the tutorial hand
// that points the player at a knot, a hole or a button, the guide mask that
// lifts one button above a dark overlay, the iris overlay that spotlights
// one point of the board, and the booster that flies to the booster bar;
// the level's end and the settings popup put the hand away.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/tween/Ease.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/tutorials/ETypeTutorial.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Transform;
} // namespace engine

class UITutorialBoosterPopup;
namespace Vornic {
class AbsLevelController;
class BuddyModel;
class KnotBase;
} // namespace Vornic
class UIIngameScreen;

class UITutorial : public engine::Component {
    COMPONENT(, UITutorial)
public:
    // The completion flag of a tutorial: this prefix and the id in decimal.
    static constexpr const char* kKeyCompletedTutorial = "completed_tutorial_";
    // The target marker under the knot of a drag tutorial.
    static constexpr const char* kPathCriFX = "UI/Tutorial/CriFX";
    static constexpr float kCriFXScale = 0.65f;
    // The hand's cycle: pressing at the knot, travelling, resting at the hole.
    static constexpr float kHandPressSeconds = 1.0f;
    static constexpr float kHandMoveSeconds = 1.0f;
    static constexpr float kHandRestSeconds = 1.0f;
    // The hand's grow and shrink over a pointed-at button.
    static constexpr float kHandScaleSeconds = 0.25f;
    // The board layer the introduced knot's ropes are lifted to, which the
    // action camera draws above the popup.
    static constexpr int kLayerIntroduced = 30;
    // The game-start tutorial: knot 1 of rope 0 to hole 23 (New levels),
    // knot 1 of rope 1 to hole 12 (Old levels).
    static constexpr int kStartKnot = 1;
    static constexpr int kStartRopeNew = 0;
    static constexpr int kStartRopeOld = 1;
    static constexpr int kStartHoleNew = 23;
    static constexpr int kStartHoleOld = 12;
    // The bomb-knot tutorial: knot 0 of rope 3 to hole 14.
    static constexpr int kBombRope = 3;
    static constexpr int kBombKnot = 0;
    static constexpr int kBombHole = 14;
    // The daily challenge's first level: four moves (rope, knot, hole),
    // each read off the day's board as it lies when the step starts (see
    // ChooseDailyMove).
    struct StepMove {
        int rope = -1;
        int knot = -1;
        int hole = -1;
        friend bool operator==(const StepMove&, const StepMove&) = default;
    };
    static constexpr int kDailyStepCount = 4;
    // The colour every caller gives the guide mask.
    static constexpr glm::vec4 kGuideColor{0.0f, 0.0f, 0.0f, 0.9f};

    // --- template references ---
    engine::Ref<engine::Canvas> canvas;
    // The tutorial hand and its animation.
    engine::Ref<engine::RectTransform> handRectTransform;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string aniClick = "click";
    std::string aniClick2 = "click2";
    std::string aniRelease = "release";
    // The guide mask: a full-screen image; a guided button is moved under
    // it so that it draws above the mask.
    engine::Ref<engine::Image> guideButtonClick;
    engine::Ref<engine::Button> currentGuidingButton;
    engine::Ref<engine::Transform> currentGuidingButtonParentTransform;
    // The time tutorial's panel and its button.
    engine::Ref<engine::GameObject> objPanelTutorialTime;
    engine::Ref<engine::Button> btnTapTutorialTime;
    // The target marker of the running drag tutorial.
    engine::Ref<engine::GameObject> criFX;

    // --- choosing and starting ---
    // Chooses the tutorial of the coming classic play into the game
    // manager's play context.
    static void CheckTutorial();
    // Whether tutorial `id` was completed ("completed_tutorial_" + id); marks it completed.
    static bool IsCompletedTutorial(int id);
    static void CompleteTutorial(int id);
    // Runs the chosen tutorial once a level has loaded.
    void LoadComplete(Vornic::AbsLevelController* controller);

    // --- the hand and the guide mask (UITutorialGuide.cpp) ---
    // Lifts the button above the guide mask of that colour, with the hand on it.
    void GuideButtonClick(engine::Button* button, const glm::vec4& color);
    // Puts the guided button back and hides the mask and the hand.
    void ReleaseGuideButtonClick();
    // The hand pops up over the button, without a mask; and shrinks away.
    void ChooseHandRect(engine::Button* button);
    void CancelChooseHandRect();
    // The hand over the button without the mask.
    void RecommentButtonClick(engine::Button* button, const glm::vec4& color);
    // Stops the hand's animation and hides it.
    void DeActiveHandel();
    // A board position, or a UI rect's position, as the hand's anchored position.
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec2 WorldToScreenPoint(const engine::RectTransform* rect) const;

    // --- the drag and panel tutorials ---
    void TutorialStartGame(Vornic::AbsLevelController* controller);
    void TutorialKnotBomb(Vornic::AbsLevelController* controller);
    void TutorialTime();
    void TutorialDailyChallenge(Vornic::AbsLevelController* controller);
    // Ends the running game-start or bomb tutorial: every knot it locked is
    // unlocked, the hand and the marker go.
    void EndDragTutorial();
    // A drag or daily tutorial runs; the daily tutorial's step (0 to 4).
    bool IsDragTutorialRunning() const { return drag_.running; }
    bool IsDailyTutorialRunning() const { return daily_.running; }
    int DailyStep() const { return daily_.step; }
    // The move the running daily step shows.
    const StepMove& DailyMove() const { return daily_.move; }
    // The move that teaches most on the board as it lies: a knot that can
    // be picked, onto a free hole, after which its rope crosses the fewest
    // other ropes (ropes counted as the straight lines between their
    // knots); of equal moves the one that undoes the most crossings, then
    // the shortest. No move (rope -1) on a board without a free hole or a
    // knot to pick.
    static StepMove ChooseDailyMove(Vornic::AbsLevelController& controller);

    // Booster tutorials, run when a booster's tutorial level has loaded
    // (UITutorialBooster.cpp).
    void TutBoosterScissor();
    void TutBoosterFreeTime();
    void TutBoosterShuffle();
    void TutBoosterHammer();

    // --- the guide, the fly-in and the tutorials nothing starts
    // (UITutorialGuide.cpp, UITutorialBooster.cpp, UITutorialDormant.cpp) ---

    static constexpr const char* kUnmaskName = "Unmask";

    // The iris overlay, with its hole as the child "Unmask".
    engine::Ref<engine::GameObject> irisShot;
    // The tutorial layer's input blocker.
    engine::Ref<engine::GameObject> blockUI;
    // The booster that flies to the bar (an ItemTutorialFly).
    engine::Prefab itemTutorialFly;
    // The scissors tutorial listens to the booster-finished channel.
    bool isSub = false;
    engine::EventToken eventFinishBooster = engine::kNoEventToken;
    // The building tutorial's overlay, hand and arrow.
    engine::Ref<engine::RectTransform> IrisShotUI;
    engine::Ref<engine::RectTransform> HandRectUI;
    engine::Ref<engine::RectTransform> ArrowRectUI;
    // The building tutorial is pointing at the building screen.
    static inline bool IsShowTutorialBuiding = false;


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
    // The building tutorial's steps: the hole and the hand onto a point;
    // onto the quest popup's first quest; the end (finished: remembered).
    void PointBuildingAt(glm::vec3 position, float seconds);
    void PointBuildingQuest();
    void EndBuildingTutorial(bool finished);

    // The tutorial layer of the game scene's canvas: the hand, the guide
    // mask, the iris overlay, the blocker, the time panel and the fly item's
    // template (UITutorialGuide.cpp).
    static UITutorial* Build(engine::Transform* canvas);

protected:
    void Awake() override;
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
    struct DragRun {
        bool running = false;
        engine::Ref<Vornic::AbsLevelController> controller;
        // The knots the tutorial locked, unlocked again at its end.
        std::vector<engine::Ref<Vornic::KnotBase>> locked;
        engine::EventToken moved = engine::kNoEventToken;
        engine::EventToken cleared = engine::kNoEventToken;
    };
    struct DailyRun {
        bool running = false;
        int step = 0;
        StepMove move;
        engine::Ref<Vornic::AbsLevelController> controller;
        engine::Ref<UIIngameScreen> screen;
        engine::EventToken moved = engine::kNoEventToken;
        engine::EventToken cleared = engine::kNoEventToken;
        engine::EventToken paused = engine::kNoEventToken;
        engine::EventToken resumed = engine::kNoEventToken;
    };

    // The knot, target hole and locking of a game-start or bomb tutorial.
    void StartDrag(Vornic::AbsLevelController* controller, int rope, int knot, int hole, const char* what);
    // The mechanic introductions: the popup of the feature, and for the ice
    // and bomb knots the knot's ropes lifted above it.
    void IntroduceKnot(Vornic::AbsLevelController* controller, ETypeTutorial id);
    void IntroduceFeature(ETypeTutorial id);
    // The start-of-level popups and the add-time pack's bonus seconds.
    static void StartLevelWithoutTutorial(Vornic::AbsLevelController* controller);
    void DailyStepStart();
    void DailyStepEnd();
    void EndDailyTutorial();
    // Shows the pause button and slides the booster bar back in.
    void GiveDailyScreenBack();
    void DropDailyListeners();
    // The hand loop from source to target with that ease.
    void HandPress(glm::vec3 source, glm::vec3 target, engine::Ease ease);
    void PlayHand(const std::string& animation, bool loop);
    void ShowHand(bool shown);
    void PlaceCriFX(Vornic::AbsLevelController* controller, const glm::vec3& source);
    void DestroyCriFX();

    DragRun drag_;
    DailyRun daily_;
    engine::EventToken loadToken_ = engine::kNoEventToken;
    engine::EventToken timeTapToken_ = engine::kNoEventToken;
    // The ropes an introduction lifted to the action layer.
    std::vector<engine::Ref<engine::GameObject>> liftedRopes_;
};
