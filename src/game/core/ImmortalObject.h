#pragma once
// The object that lives for the whole run of the game, across scene loads:
// it ticks the pooled countdowns of Helper every frame and runs the routines
// that must not stop when a scene changes.

#include <functional>
#include <memory>
#include <vector>

#include "core/Helper.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Immortal {

class ImmortalObject : public engine::Component {
    COMPONENT(Immortal, ImmortalObject)
public:
    // The live kept-alive object.
    static engine::Ref<ImmortalObject> Instance;
    // Every counter ever made; it only grows, finished counters are reused.
    static std::vector<std::shared_ptr<Helper::Counter>> counters;

    // Raised every frame after the counters, with the frame's scaled step.
    engine::Event<float> OnUpdate;

    // The first counter of the list that is not active, set up anew; a new
    // one appended to the list when every counter is busy.
    Helper::CounterHandle GetCounter(float duration, std::function<void()> complete);
    void AddCounter(std::shared_ptr<Helper::Counter> counter);

protected:
    void Awake() override;
    void Update() override;

private:
    friend class ::Helper;
    void Init();
};

} // namespace Immortal
