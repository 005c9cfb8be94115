#pragma once
// One player's card of the PvP matching popup: avatar, flag, name and PvP
// points, a slide-in and the bounces of the search.
//
// Main thread only.

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DataUser;

class UIMatchingInforUserPvP : public engine::Component {
    COMPONENT(, UIMatchingInforUserPvP)
public:
    // The search bounce: from this scale back to 1 in this time.
    static constexpr float kFindScale = 0.9f;
    static constexpr float kFindSeconds = 0.15f;
    // The found bounce.
    static constexpr float kFoundScale = 0.8f;
    static constexpr float kFoundSeconds = 0.3f;
    static constexpr float kStartScale = 0.3f;

    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgCountry;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtPoinPvP;
    engine::Ref<engine::RectTransform> inforHolder;
    engine::Ref<engine::GameObject> fxFindUser;
    engine::Ref<engine::GameObject> fxFindUserComplete;
    float durationAnimInfor = 0.4f;
    glm::vec2 startPositionInfor{0.0f, 0.0f};
    glm::vec2 endPositionInfor{0.0f, 0.0f};
    engine::Ease curveInfor = engine::Ease::OutBack;
    std::shared_ptr<DataUser> dataUser;

    void Initialize(std::shared_ptr<DataUser> user);
    void SetStartPositionInfor();
    float IntroInfor(std::function<void()> callback);
    float VisualFindUser();
    float VisualFindUserComplete(std::function<void()> callback);

protected:
    void Awake() override;
    void OnDisable() override;
};
