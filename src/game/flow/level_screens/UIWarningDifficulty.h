#pragma once
// The difficulty banner of the in-level screen: on a hard level the banner of
// that difficulty shows for a moment before play, then the level goes on.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UIWarningDifficulty : public engine::Component {
    COMPONENT(, UIWarningDifficulty)
public:
    // Seconds the banner stays, whatever the game speed.
    static constexpr float kShowSeconds = 2.0f;

    // One banner per difficulty; the normal difficulty (0) has none.
    std::vector<engine::Ref<engine::GameObject>> diff;

    // Shows the banner of difficulty d; after kShowSeconds hides it and runs
    // onComplete.
    void Active(int d, std::function<void()> onComplete);
    void Deactive();
};
