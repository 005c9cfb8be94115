#pragma once
// The tutorial overlay of the level screen, reached as the UI manager's
// UITutorial. Before a classic level it chooses the tutorial of the coming
// play (CheckTutorial); when the level has loaded it runs that tutorial: the
// hand that drags the first knot, the time panel of level 2, a booster's
// tutorial, or a mechanic's introduction popup. It owns the tutorial hand
// that points the player at a knot, a hole or a button, and the guide mask
// that lifts one button above a dark overlay; the level's end and the
// settings popup put the hand away.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Ease.h"
#include "mechanics/tutorials/ETypeTutorial.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Transform;
}
namespace Vornic {
class AbsLevelController;
class KnotBase;
}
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
    // The daily challenge's first level: four moves (rope, knot, hole).
    struct StepMove {
        int rope;
        int knot;
        int hole;
    };
    static constexpr std::array<StepMove, 4> kDailySteps{{{7, 0, 30}, {7, 1, 32}, {6, 1, 24}, {6, 0, 38}}};
    // Where the booster bar's bottom rect slides while the daily tutorial
    // runs, and back, over this many seconds.
    static constexpr float kDailyBarHiddenY = -300.0f;
    static constexpr float kDailyBarShownY = 100.0f;
    static constexpr float kDailyBarSlideSeconds = 0.5f;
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
    engine::Ref<engine::RectTransform> currentGuidingButton;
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
    // Whether tutorial `id` was completed; marks it completed.
    static bool IsCompleted(int id);
    static void SetCompleted(int id);
    // Runs the chosen tutorial once a level has loaded.
    void LoadComplete(Vornic::AbsLevelController* controller);

    // --- the hand and the guide mask ---
    void GuideButtonClick(engine::RectTransform* button, const glm::vec4& color);
    void ReleaseGuideButtonClick();
    void ChooseHandRect(engine::RectTransform* button);
    void CancelChooseHandRect();
    void RecommentButtonClick(engine::RectTransform* button, const glm::vec4& color);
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

    // Booster tutorials, run when a booster's tutorial level has loaded
    // (UITutorialBooster.cpp).
    void TutBoosterScissor();
    void TutBoosterFreeTime();
    void TutBoosterShuffle();
    void TutBoosterHammer();

    // The tutorial layer of the game scene's canvas: the hand, the guide
    // mask and the time panel.
    static UITutorial* Build(engine::Transform* canvas);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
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
