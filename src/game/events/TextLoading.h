#pragma once
// The "finding racers" text with its dots counting up while shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class TextLoading : public engine::Component {
    COMPONENT(, TextLoading)
public:
    static constexpr float kStepSeconds = 0.25f;
    static constexpr const char* kKeyLoading = "_des_pvp_c_main_2_x";

    engine::Ref<engine::Text> txtLoading;
    int dotCount = 0;

protected:
    void OnEnable() override;

private:
    engine::Routine Loop();
};
