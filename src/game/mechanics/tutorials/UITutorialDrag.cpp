// The hand that shows which knot to drag to which hole (the game start, the
// bomb knot, the daily challenge's first level) and the time panel of level 2.

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/tutorials/UITutorial.h"
#include "ui/UIManager.h"

namespace {

using Vornic::AbsLevelController;
using Vornic::KnotBase;

// The knot at (rope, knot) and the hole of a tutorial move, or a log line
// naming what the loaded level lacks.
bool FindTutorialMove(AbsLevelController* controller, int rope, int knot, int hole, const char* what, KnotBase*& outKnot,
              Vornic::PinPoint*& outHole) {
    // Both outputs are cleared first, and a failed search can still leave one of them set, so
    // callers go by the return value alone.
    outKnot = nullptr;
    outHole = nullptr;
    // The sign is tested before the cast: a negative index cast to std::size_t would turn into a
    // huge one. An empty rope slot leaves outKnot null and ends in the log line below.
    if (rope >= 0 && rope < static_cast<int>(controller->listRope.size()))
        if (Vornic::AbsRope* r = controller->listRope[static_cast<std::size_t>(rope)].get()) {
            const std::vector<KnotBase*> knots = r->Knots();
            if (knot >= 0 && knot < static_cast<int>(knots.size())) outKnot = knots[static_cast<std::size_t>(knot)];
        }
    if (hole >= 0 && hole < static_cast<int>(controller->listPoint.size()))
        outHole = controller->listPoint[static_cast<std::size_t>(hole)].get();
    if (outKnot && outHole) return true;
    // One lack is named per call. With the knot found, the text names the hole; otherwise it names
    // the knot and its rope, even if the hole is missing as well.
    engine::Log::Warning(std::string("UITutorial: the ") + what + " tutorial does not start: the level has no " +
                         (outKnot ? "hole " + std::to_string(hole)
                                  : "knot " + std::to_string(knot) + " of rope " + std::to_string(rope)));
    return false;
}

void SetTutorialCollider(engine::Component* owner, bool enabled) {
    if (!owner) return;
    if (auto* collider = owner->GetComponent<engine::Collider>()) collider->set_enabled(enabled);
}

// The knot's own knotCollider goes first; a Collider component on the knot is the fallback.
// HasTutorialCollider looks in the same two places, so a knot it accepts is one that this can
// switch.
void SetTutorialKnotCollider(KnotBase& knot, bool enabled) {
    if (engine::Collider* collider = knot.knotCollider.get())
        collider->set_enabled(enabled);
    else
        SetTutorialCollider(&knot, enabled);
}

// Every knot of every rope in the controller's list.
template <typename Fn>
void ForEachTutorialKnot(AbsLevelController* controller, Fn&& fn) {
    // Empty slots are skipped, but inactive ropes are visited too, unlike in ChooseDailyMove.
    for (const engine::Ref<Vornic::AbsRope>& rope : controller->listRope)
        if (Vornic::AbsRope* r = rope.get())
            for (KnotBase* knot : r->Knots())
                if (knot) fn(*knot);
}

// The board lies in x and z.
glm::vec2 OnBoard(const glm::vec3& world) { return {world.x, world.z}; }

// The sign tells on which side of the line from o to a the point b lies. With o (0,0), a (1,0) and
// b (0,1) the result is 1; with a and b swapped it is -1; 0 means that the three are in line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether the segments ab and cd cross (touching ends do not count).
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // d1 and d2 place a and b against the line cd, d3 and d4 place c and d against ab. For a
    // (0,0), b (2,2), c (0,2), d (2,0) they are -4, 4, 4, -4: both pairs differ in sign, so the
    // segments cross.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // The comparisons are strict, so one zero is enough for false. Segments that lie along the
    // same line do not count either, however much they overlap.
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) && ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

// A rope on the board as the line through its knots.
struct TutorialRopeLine {
    // Index into the controller's listRope, not into the vector of lines: ropes left out of that
    // vector shift the positions there.
    int rope = 0;
    std::vector<KnotBase*> knots;
    // Runs parallel to knots, one point for each entry, so the same index addresses both.
    std::vector<glm::vec2> points;
};

// Crossings between the rope's line and the other ropes' lines.
int CrossingsOf(const std::vector<TutorialRopeLine>& lines, std::size_t which, const std::vector<glm::vec2>& points) {
    // The points come in apart from the lines so that a move can be tried without changing them.
    // The rope's own entry is skipped, so the places where a rope crosses itself are not counted.
    // Two ropes that cross twice add 2.
    int crossings = 0;
    for (std::size_t other = 0; other < lines.size(); ++other) {
        if (other == which) continue;
        const std::vector<glm::vec2>& q = lines[other].points;
        // Written as i + 1 < size() because size() - 1 would wrap around for an empty line. Four
        // knots give three segments; one knot or none gives no segment and no crossing.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            for (std::size_t k = 0; k + 1 < q.size(); ++k)
                if (SegmentsCross(points[i], points[i + 1], q[k], q[k + 1])) ++crossings;
    }
    return crossings;
}

bool HasTutorialCollider(KnotBase& knot) {
    return knot.knotCollider.get() != nullptr || knot.GetComponent<engine::Collider>() != nullptr;
}

} // namespace

// Tries each usable knot in each free hole and keeps the move that leaves the knot's rope with the
// fewest crossings. Nothing on the board is changed. Without a candidate the result is a default
// StepMove, whose negative rope index DailyStepStart takes as the end of the tutorial.
UITutorial::StepMove UITutorial::ChooseDailyMove(AbsLevelController& controller) {
    std::vector<TutorialRopeLine> lines;
    for (std::size_t r = 0; r < controller.listRope.size(); ++r) {
        Vornic::AbsRope* rope = controller.listRope[r].get();
        // A rope out of play is neither moved nor counted as an obstacle to the others.
        if (!rope || !rope->IsActive() || !rope->gameObject()->activeInHierarchy()) continue;
        TutorialRopeLine line;
        line.rope = static_cast<int>(r);
        line.knots = rope->Knots();
        // A null knot gets a placeholder point instead of being dropped, since a gap would shift
        // the knots after it away from their points.
        for (KnotBase* knot : line.knots)
            line.points.push_back(knot ? OnBoard(knot->transform()->position()) : glm::vec2(0.0f));
        lines.push_back(std::move(line));
    }
    StepMove best;
    // These three mean nothing until best.rope is 0 or more; the first candidate is taken without
    // comparing and fills them.
    int bestAfter = 0, bestGain = 0;
    float bestDistance = 0.0f;
    std::vector<glm::vec2> moved;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TutorialRopeLine& line = lines[l];
        const int before = CrossingsOf(lines, l, line.points);
        for (std::size_t k = 0; k < line.knots.size(); ++k) {
            KnotBase* knot = line.knots[k];
            // A locked knot, or one without a collider, is no candidate, yet its point still
            // shapes the rope's line.
            if (!knot || knot->isLocked || !HasTutorialCollider(*knot)) continue;
            for (std::size_t h = 0; h < controller.listPoint.size(); ++h) {
                Vornic::PinPoint* hole = controller.listPoint[h].get();
                if (!hole || !hole->IsEmpty() || !hole->gameObject()->activeInHierarchy() ||
                    !hole->GetComponent<engine::Collider>())
                    continue;
                // The line is copied afresh for each hole, so that just one knot differs from the
                // real board. The vector is declared outside the loops to reuse its storage.
                moved = line.points;
                moved[k] = OnBoard(hole->transform()->position());
                const int after = CrossingsOf(lines, l, moved);
                const int gain = before - after;
                const float distance = glm::length(moved[k] - line.points[k]);
                // Crossings left come first, then crossings removed, then the shorter way. A rope
                // going from 1 to 0 thus beats one going from 3 to 1, although the latter removes
                // more. On a full tie the earlier candidate stays, so the same board gives the
                // same move. The gain may be zero or negative: a board where no move untangles
                // anything still yields one.
                const bool better = best.rope < 0 || after < bestAfter || (after == bestAfter && gain > bestGain) ||
                                    (after == bestAfter && gain == bestGain && distance < bestDistance);
                if (!better) continue;
                best = StepMove{line.rope, static_cast<int>(k), static_cast<int>(h)};
                bestAfter = after;
                bestGain = gain;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// The hand loop

void UITutorial::HandPress(glm::vec3 source, glm::vec3 target, engine::Ease ease) {
    // One round of an endless loop: press at the source, wait, glide to the target, release, rest,
    // then call itself again. It neither shows the hand nor stops an earlier loop; that is up to
    // the callers.
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand) return;
    PlayHand(aniClick, false);
    hand->set_anchoredPosition(WorldToScreenPoint(source));
    // The callbacks hold a Ref and test it, because the overlay can be gone by the time they run.
    engine::Ref<UITutorial> self(this);
    // The glide and the rest timer below both carry the hand as their id, so DOTween::Kill(hand)
    // ends the loop in whichever phase it is. A new step in this chain needs the same id, or the
    // loop would go on after the tutorial ends.
    engine::DOAnchorPos(hand, WorldToScreenPoint(target), kHandMoveSeconds)
        .SetDelay(kHandPressSeconds)
        .SetEase(ease)
        .SetId(hand)
        .OnComplete([self, source, target, ease] {
            if (!self) return;
            engine::RectTransform* h = self->handRectTransform.get();
            if (!h) return;
            self->PlayHand(self->aniRelease, false);
            // The target is projected again rather than reused, so the hand lands on the hole even
            // if the camera changed during the glide.
            h->set_anchoredPosition(self->WorldToScreenPoint(target));
            engine::DOVirtual::DelayedCall(
                kHandRestSeconds,
                [self, source, target, ease] {
                    if (self) self->HandPress(source, target, ease);
                },
                false)
                .SetId(h);
        });
}

// The old marker goes first, so criFX refers to one marker at a time. The marker is optional:
// without its prefab the tutorial runs on with the hand alone.
void UITutorial::PlaceCriFX(AbsLevelController* controller, const glm::vec3& source) {
    DestroyCriFX();
    const engine::Prefab* marker = engine::Prefabs::Find(kPathCriFX);
    if (!marker) return;
    engine::GameObject* go = engine::Instantiate(*marker, controller->ObjectHolder());
    if (!go) return;
    go->transform()->set_position(source);
    go->transform()->set_localScale(glm::vec3(kCriFXScale));
    criFX = go;
}

void UITutorial::DestroyCriFX() {
    if (engine::GameObject* go = criFX.get()) engine::Object::Destroy(go);
    criFX = {};
}

// ---------------------------------------------------------------------------
// Game start and bomb knot

void UITutorial::TutorialStartGame(AbsLevelController* controller) {
    // The flag picks the rope and the hole; the knot index is the same in both variants.
    const bool isNew = GameManager::IsUseNewTut;
    StartDrag(controller, isNew ? kStartRopeNew : kStartRopeOld, kStartKnot, isNew ? kStartHoleNew : kStartHoleOld,
              "game-start");
}

void UITutorial::TutorialKnotBomb(AbsLevelController* controller) {
    StartDrag(controller, kBombRope, kBombKnot, kBombHole, "bomb-knot");
}

void UITutorial::StartDrag(AbsLevelController* controller, int rope, int knot, int hole, const char* what) {
    // An earlier drag tutorial is ended before the locks are collected. Its locked knots would
    // otherwise look locked by the level and be left out of the new list.
    EndDragTutorial();
    if (!controller) return;
    KnotBase* shown = nullptr;
    Vornic::PinPoint* target = nullptr;
    // Locks, hand and events are touched only after the move is found, so a level without the knot
    // or hole stays as it was.
    if (!FindTutorialMove(controller, rope, knot, hole, what, shown, target)) return;
    const glm::vec3 source = shown->transform()->position();
    const glm::vec3 to = target->transform()->position();
    PlaceCriFX(controller, source);
    drag_.running = true;
    drag_.controller = controller;
    drag_.locked.clear();
    ForEachTutorialKnot(controller, [&](KnotBase& k) {
        // Knots that were locked already are not recorded, so EndDragTutorial releases just the
        // ones locked here and the level's own locks survive.
        if (&k == shown || k.isLocked) return;
        k.isLocked = true;
        drag_.locked.emplace_back(&k);
    });
    if (engine::RectTransform* hand = handRectTransform.get()) {
        engine::DOTween::Kill(hand);
        // ChooseHandRect starts the hand at scale 0 and CancelChooseHandRect shrinks it to 0; full
        // size is set here in case the hand was left in between.
        hand->set_localScale(glm::vec3(1.0f));
    }
    ShowHand(true);
    HandPress(source, to, engine::Ease::OutCubic);
    engine::Ref<UITutorial> self(this);
    // The event names no knot, so the first move reported ends the tutorial, whichever knot made
    // it.
    drag_.moved = AbsLevelController::OnKnotMoved.Subscribe([self] {
        if (self) self->EndDragTutorial();
    });
    // Leaving the level (a replay, the return to the menu) ends it too.
    engine::Ref<AbsLevelController> level(controller);
    drag_.cleared = AbsLevelController::OnLevelCleared.Subscribe([self, level](AbsLevelController* cleared) {
        if (self && cleared == level.get()) self->EndDragTutorial();
    });
}

// Undoes all that StartDrag set up. The running flag makes a second call do nothing, and it is
// cleared before the rest so that a nested call returns at once. The usual callers are the two
// handlers that get unsubscribed here, so this runs while their event is being raised.
void UITutorial::EndDragTutorial() {
    if (!drag_.running) return;
    drag_.running = false;
    AbsLevelController::OnKnotMoved.Unsubscribe(drag_.moved);
    AbsLevelController::OnLevelCleared.Unsubscribe(drag_.cleared);
    drag_.moved = drag_.cleared = engine::kNoEventToken;
    if (engine::RectTransform* hand = handRectTransform.get()) engine::DOTween::Kill(hand);
    // The list holds Refs: knots destroyed with their level read as null and are passed over.
    for (const engine::Ref<KnotBase>& knot : drag_.locked)
        if (KnotBase* k = knot.get()) k->isLocked = false;
    drag_.locked.clear();
    drag_.controller = {};
    ShowHand(false);
    DestroyCriFX();
}

// ---------------------------------------------------------------------------
// The time panel

void UITutorial::TutorialTime() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->GetScreenActive<UIIngameScreen>()) return;
    // Marked as completed before the panel is looked up, so the tutorial counts as done once it
    // gets this far, even without a panel or before the tap.
    CompleteTutorial(static_cast<int>(ETypeTutorial::TUT_Time));
    engine::GameObject* panel = objPanelTutorialTime.get();
    if (!panel) return;
    panel->SetActive(true);
    engine::Button* button = btnTapTutorialTime.get();
    if (!button) return;
    // Drops the listener of an earlier showing that was never tapped away; otherwise they would
    // pile up on the button.
    button->onClick.RemoveListener(timeTapToken_);
    engine::Ref<UITutorial> self(this);
    timeTapToken_ = button->onClick.AddListener([self] {
        if (!self) return;
        if (engine::GameObject* p = self->objPanelTutorialTime.get()) p->SetActive(false);
        if (engine::Button* b = self->btnTapTutorialTime.get()) b->onClick.RemoveListener(self->timeTapToken_);
        self->timeTapToken_ = engine::kNoEventToken;
    });
}

// ---------------------------------------------------------------------------
// The daily challenge's first level

void UITutorial::TutorialDailyChallenge(AbsLevelController* controller) {
    EndDailyTutorial();
    if (!controller) return;
    daily_.running = true;
    daily_.step = 0;
    daily_.controller = controller;
    UIManager* ui = UIManager::Instance();
    UIIngameScreen* screen = ui ? ui->GetScreenActive<UIIngameScreen>() : nullptr;
    // The screen is remembered so that GiveDailyScreenBack restores the one changed here, not
    // whichever is active later. Without a screen the tutorial still runs and there is nothing to
    // give back.
    daily_.screen = screen;
    if (screen) {
        if (engine::Button* pause = screen->pauseButton.get()) pause->gameObject()->SetActive(false);
        if (UIBoosterPanel* bar = screen->boosterPanel.get()) bar->SetActiveButton(false);
    }
    DailyStepStart();
}

// Runs once per step. The move is chosen anew each time because the previous step has changed the
// board. On failure it ends the whole tutorial through EndDailyTutorial, which works since running
// is still set between steps.
void UITutorial::DailyStepStart() {
    AbsLevelController* controller = daily_.controller.get();
    if (!controller) {
        EndDailyTutorial();
        return;
    }
    // The day's board decides the move: each day has a board of its own.
    const StepMove move = ChooseDailyMove(*controller);
    daily_.move = move;
    if (move.rope < 0) {
        engine::Log::Warning("UITutorial: the daily-challenge tutorial ends: no knot of the board can go to a free hole");
        EndDailyTutorial();
        return;
    }
    KnotBase* shown = nullptr;
    Vornic::PinPoint* target = nullptr;
    // Turns the indices into the knot and hole themselves; ChooseDailyMove returns list positions
    // only.
    if (!FindTutorialMove(controller, move.rope, move.knot, move.hole, "daily-challenge", shown, target)) {
        EndDailyTutorial();
        return;
    }
    // Here colliders are switched off, where StartDrag sets isLocked. ChooseDailyMove skips locked
    // knots, so locks would also have to be kept apart from the level's own.
    ForEachTutorialKnot(controller, [&](KnotBase& k) {
        if (&k != shown) SetTutorialKnotCollider(k, false);
    });
    for (const engine::Ref<Vornic::PinPoint>& hole : controller->listPoint)
        if (hole && hole.get() != target) SetTutorialCollider(hole.get(), false);
    ShowHand(true);
    HandPress(shown->transform()->position(), target->transform()->position(), engine::Ease::Linear);
    engine::Ref<UITutorial> self(this);
    // Pausing only hides the hand. Its tweens are not killed, so resuming needs no new HandPress.
    daily_.paused = GameManager::OnPause.Subscribe([self] {
        if (self) self->ShowHand(false);
    });
    daily_.resumed = GameManager::OnResume.Subscribe([self] {
        if (self) self->ShowHand(true);
    });
    daily_.moved = AbsLevelController::OnKnotMoved.Subscribe([self] {
        if (self) self->DailyStepEnd();
    });
    engine::Ref<AbsLevelController> level(controller);
    daily_.cleared = AbsLevelController::OnLevelCleared.Subscribe([self, level](AbsLevelController* cleared) {
        if (self && cleared == level.get()) self->EndDailyTutorial();
    });
}

// Puts the board back, then starts the next step or finishes. With a step count of 2, the first
// move makes step 1 and starts again, the second makes it 2 and ends the tutorial.
void UITutorial::DailyStepEnd() {
    ++daily_.step;
    if (AbsLevelController* controller = daily_.controller.get()) {
        // No list is kept of what the step switched off, as drag_.locked does for StartDrag, so
        // the whole board is switched on.
        ForEachTutorialKnot(controller, [](KnotBase& k) { SetTutorialKnotCollider(k, true); });
        for (const engine::Ref<Vornic::PinPoint>& hole : controller->listPoint)
            if (hole) SetTutorialCollider(hole.get(), true);
    }
    if (engine::RectTransform* hand = handRectTransform.get()) engine::DOTween::Kill(hand);
    ShowHand(false);
    // Must come before DailyStepStart, which overwrites the tokens: handlers still subscribed
    // could no longer be removed, and one move would end two steps.
    DropDailyListeners();
    if (daily_.step < kDailyStepCount) {
        DailyStepStart();
        return;
    }
    // Same ending as EndDailyTutorial, whose work on colliders, hand and listeners has already
    // been done above.
    daily_.running = false;
    GiveDailyScreenBack();
    daily_.controller = {};
    daily_.screen = {};
}

void UITutorial::EndDailyTutorial() {
    // Lets TutorialDailyChallenge call this first without checking whether a run is active.
    if (!daily_.running) return;
    daily_.running = false;
    DropDailyListeners();
    if (AbsLevelController* controller = daily_.controller.get()) {
        ForEachTutorialKnot(controller, [](KnotBase& k) { SetTutorialKnotCollider(k, true); });
        for (const engine::Ref<Vornic::PinPoint>& hole : controller->listPoint)
            if (hole) SetTutorialCollider(hole.get(), true);
    }
    if (engine::RectTransform* hand = handRectTransform.get()) engine::DOTween::Kill(hand);
    ShowHand(false);
    // Ended before its last move (a board without the taught knots, a
    // replay, the way back to the menu): the screen gets its pause button
    // and booster bar back all the same.
    GiveDailyScreenBack();
    daily_.controller = {};
    daily_.screen = {};
}

void UITutorial::GiveDailyScreenBack() {
    // Null if no screen was active at the start or if it has been destroyed since.
    UIIngameScreen* screen = daily_.screen.get();
    if (!screen) return;
    if (engine::Button* pause = screen->pauseButton.get()) pause->gameObject()->SetActive(true);
    if (UIBoosterPanel* bar = screen->boosterPanel.get()) bar->SetActiveButton(true);
}

void UITutorial::DropDailyListeners() {
    GameManager::OnPause.Unsubscribe(daily_.paused);
    GameManager::OnResume.Unsubscribe(daily_.resumed);
    AbsLevelController::OnKnotMoved.Unsubscribe(daily_.moved);
    AbsLevelController::OnLevelCleared.Unsubscribe(daily_.cleared);
    // The tokens are reset so that a later call does not try to remove the same listeners again.
    daily_.paused = daily_.resumed = daily_.moved = daily_.cleared = engine::kNoEventToken;
}
