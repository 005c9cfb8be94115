#pragma once
// An on-screen element that reward icons travel to: the balance counters, the
// home play button, the in-level booster buttons. Counters that show a
// balance listen to OnItemChange while enabled and re-read their number when
// it names their kind.

#include <algorithm>
#include <vector>

#include "core/RES_type.h"
#include "engine/event/Event.h"

namespace engine {
class Transform;
}

class IResourceTarget {
public:
    virtual ~IResourceTarget() = default;

    // How long counters take to count up to a changed balance, in seconds.
    static constexpr float kUpdateAmountDuration = 0.75f;

    // The kinds this element counts or receives; empty accepts nothing.
    virtual std::vector<zentrik::sdk::RES_type> GetResourceTypes() = 0;
    // Where the icons fly to.
    virtual engine::Transform* GetTransform() = 0;
    // A short pulse when an icon lands (may do nothing).
    virtual void UpdateVisual() = 0;

    bool IsValid(zentrik::sdk::RES_type type) {
        const std::vector<zentrik::sdk::RES_type> types = GetResourceTypes();
        return !types.empty() && std::find(types.begin(), types.end(), type) != types.end();
    }

    // Kind and count-up duration in seconds. Raising it with no listener is
    // harmless.
    static inline engine::Event<zentrik::sdk::RES_type, float> OnItemChange;

    // Tells the counters of the kind to re-read their number.
    static void UpdateAmount(zentrik::sdk::RES_type type);
};
