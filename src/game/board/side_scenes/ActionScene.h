#pragma once
// The base of the small animated scenes that can accompany a level: a strip
// of decorative ropes that mirrors the board's ropes and reacts to pulls,
// to the last seconds of the countdown and to the end of the level. The
// scene's owner calls it; nothing in the game places one.

#include <functional>
#include <string_view>
#include <vector>

#include "board/ropes/RopeOnScene.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimationHandle;

namespace Vornic {

class AbsLevelController;
class AbsRope;

// A decorative rope standing for the board's rope of that index.
struct RopeInfo {
    int index = 0;
    engine::Ref<RopeOnScene> rope;
};

class ActionScene : public engine::Component {
    COMPONENT(Vornic, ActionScene)
public:
    // Below this many seconds on the countdown the characters get restless.
    static constexpr float kHurrySeconds = 15.0f;
    // A pulled rope's copy goes this long after its end animation starts.
    static constexpr float kRopeEndSeconds = 0.5f;
    // The end of the level is reported this long after the last animation.
    static constexpr float kCompleteDelay = 1.0f;

    std::vector<RopeInfo> listRopeInfo;

    virtual void OnLoadLevel(AbsLevelController* controller) = 0;
    virtual void OnUpdate(AbsLevelController* controller) = 0;
    virtual void OnPullRope(AbsRope* rope) = 0;
    virtual void OnFinishLevel(bool won, std::function<void()> complete) = 0;

    // The first entry of the list for that rope plays "RopeEnd", is
    // destroyed kRopeEndSeconds later and leaves the list. False when the
    // list has no entry for it.
    static bool RemoveRope(std::vector<RopeInfo>& list, const AbsRope& rope);
    // The character plays `lose` once, then `idleLose` in a loop.
    static void QueueLose(AnimationHandle* character, std::string_view lose, std::string_view idleLose);
    // Runs fn seconds later, on the unscaled clock, while the owner lives.
    static void After(engine::Component* owner, float seconds, std::function<void()> fn);

protected:
    ActionScene() = default;
};

} // namespace Vornic
