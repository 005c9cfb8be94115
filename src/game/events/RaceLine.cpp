/*
 * Sets up one lane and animates its boat. Initialize fills the racer, boat and badge at once,
 * stops what an earlier call left running, and starts the Animate routine, which takes one of two
 * paths: an entrance that ends at the start mark, or a move from there to the racer's share of the
 * lane. The lane's tweens carry its pointer as their id, so one Kill ends them all.
 */
#include "events/RaceLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/DataUserEventRace.h"
#include "events/RaceBoat.h"
#include "events/RacePlayer.h"

namespace Vornic {

float RaceLine::MoveSeconds(int point) {
    // The root makes long moves take longer, but less than in proportion: 9 points take 3 x 0.3 +
    // 0.2 = 1.1 seconds, 0 points take 0.2. Negative points count as 0, as they have no real root.
    return std::sqrt(static_cast<float>(std::max(point, 0))) * kMovePerRootPoint + kMoveBase;
}

void RaceLine::Initialize(const DataUserEventRace& entry, bool isPlayer, int point, int max, int rank, bool isFirst,
                          float timeDelay) {
    if (RacePlayer* player = racePlayer.get()) player->Initialize(entry, isPlayer);
    if (RaceBoat* boat = raceBoat.get()) boat->Initialize(isPlayer, point);
    ShowRank(rank);
    // Both must go before the new routine starts: a waiting routine could still launch tweens, and
    // running tweens would pull the same boat elsewhere.
    StopAllCoroutines();
    engine::DOTween::Kill(this);
    StartCoroutine(Animate(point, max, rank, isFirst, timeDelay));
}

void RaceLine::ShowRank(int rank) {
    // A rank below 0, above 2 or without a sprite hides the badge.
    const bool shown = rank >= 0 && rank <= 2 && static_cast<std::size_t>(rank) < rankSprites.size();
    if (engine::GameObject* badge = rankImgGO.get()) badge->SetActive(shown);
    if (engine::Image* image = rankImg.get())
        if (shown) image->set_sprite(rankSprites[static_cast<std::size_t>(rank)]);
}

engine::Routine RaceLine::Animate(int point, int max, int rank, bool isFirst, float timeDelay) {
    co_await engine::EndOfFrame();
    RaceBoat* boat = raceBoat.get();
    auto* boatRect = boat ? dynamic_cast<engine::RectTransform*>(boat->transform()) : nullptr;
    engine::RectTransform* start = startPos.get();
    engine::RectTransform* end = endPos.get();
    if (isFirst) {
        if (RacePlayer* player = racePlayer.get()) player->transform()->set_localScale(glm::vec3(0.0f));
        if (boatRect) boatRect->set_anchoredPosition({kOffLaneX, 0.0f});
        // Initialize may already have shown the badge, so it is hidden again until the delay is
        // over.
        if (engine::GameObject* badge = rankImgGO.get()) badge->SetActive(false);
        if (timeDelay > 0.0f) co_await engine::WaitForSeconds(timeDelay);
        ShowRank(rank);
        if (RacePlayer* player = racePlayer.get())
            engine::DOScale(player->transform(), 1.0f, kScaleInSeconds).SetId(this);
        // This only scales the badge; whether it is visible was settled by ShowRank just before.
        if (engine::GameObject* badge = rankImgGO.get()) {
            badge->transform()->set_localScale(glm::vec3(0.0f));
            engine::DOScale(badge->transform(), 1.0f, kScaleInSeconds).SetId(this);
        }
        if (boat && start)
            boat->LocalMoveTo(start->localPosition(), kEnterSeconds).SetEase(engine::Ease::Linear).SetId(this);
        // The entrance stops at the start mark whatever the points are; progress is shown by a
        // later call with isFirst false.
        co_return;
    }
    if (!boat || !start || !end) co_return;
    boat->transform()->set_localPosition(start->localPosition());
    // With 5 of 20 points the share is 0.25, a quarter of the way between the marks. More points
    // than max stop at the end mark, and a max of 0 keeps the boat at the start.
    const float share = max > 0 ? std::clamp(static_cast<float>(point) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
    const glm::vec3 to = start->localPosition() + (end->localPosition() - start->localPosition()) * share;
    boat->LocalMoveTo(to, MoveSeconds(point)).SetId(this);
}

void RaceLine::OnDestroy() { engine::DOTween::Kill(this); }

} // namespace Vornic
