#pragma once
// The countdown of an early level, with the slow-time (ice) booster: while
// slow time runs the clock goes `timeBonuts` times slower, an ice ball flies
// in and the screen frosts over.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plimsett {

class TimeGamePlay : public engine::Component {
    COMPONENT(Plimsett, TimeGamePlay)
public:
    engine::Ref<engine::Text> text_Time;
    float time = 0.0f;      // seconds left
    bool startTime = false; // the countdown runs
    engine::Ref<engine::GameObject> ballIce;
    engine::Ref<engine::GameObject> boomIce;
    engine::Ref<engine::Transform> endBall;
    glm::vec3 startBall{0.0f};
    engine::Ref<engine::Image> image_background;
    std::vector<engine::Ref<engine::Image>> listImageIce;
    float timeBonuts = 1.0f;      // slow factor
    float startTimeBonuts = 0.0f; // seconds of slow time elapsed
    glm::vec4 TextIceColor{1.0f};
    bool checkTimeBonuts = false; // slow time runs
    bool checkLose = false;       // the time ran out

    void StartTime(int timeValue);
    void ContinueTime() { startTime = true; }
    void StopTime() { startTime = false; }
    void StartSlowTime(float timeBonutsAdd);
    void ContinueSlowTime();
    void StopSlowTime() { checkTimeBonuts = false; }
    // The length of a slow-time period, in seconds.
    float endTimeBonuts() const { return timeBonuts * 3.0f; }
    void ActiveIceSlow(bool check);

    // "mm:ss" of a number of seconds.
    static std::string FormatTextTime(float time);

protected:
    void Update() override;
    void OnDisable() override { ActiveIceSlow(false); }

private:
    void ShowTime();
    void SetTextColor(const glm::vec4& color);

    bool startBallKept_ = false; // startBall holds the ball's remembered position
};

} // namespace Plimsett
