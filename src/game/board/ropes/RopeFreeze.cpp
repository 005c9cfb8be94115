#include "board/ropes/RopeFreeze.h"

#include <algorithm>

#include "board/ropes/Rope.h"
#include "engine/core/GameObject.h"

namespace Vornic {

void RopeFreeze::Initialize(int total, Rope* frozen) {
    currentCount = totalCount = total;
    rope = frozen;
    RegisterListener();
    shownMaterial_ = materialIce.empty() ? nullptr : materialIce.back();
}

void RopeFreeze::RegisterListener() {
    if (isRegister) return;
    isRegister = true;
    completeToken_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* pulled) { DecreaseCount(pulled); });
    pullToken_ = AbsRope::OnRopePull.Subscribe([this](AbsRope* pulling) { CheckPullRope(pulling); });
}

void RopeFreeze::RemoveListener() {
    if (!isRegister) return;
    isRegister = false;
    AbsRope::OnRopePullComplete.Unsubscribe(completeToken_);
    AbsRope::OnRopePull.Unsubscribe(pullToken_);
    completeToken_ = pullToken_ = engine::kNoEventToken;
}

const engine::Material* RopeFreeze::GetMaterial() const {
    if (materialIce.empty()) return nullptr;
    const int last = static_cast<int>(materialIce.size()) - 1;
    return materialIce[static_cast<std::size_t>(std::clamp(currentCount - 1, 0, last))];
}

void RopeFreeze::DecreaseCount(AbsRope* pulled) {
    Rope* frozen = rope.get();
    --currentCount;
    shownMaterial_ = GetMaterial();
    const glm::vec3 at = frozen ? frozen->middlePoint() : transform()->position();
    PlayFx(at);
    if (pulled == frozen) RemoveListener();
    if (currentCount < 1) Break(at);
}

void RopeFreeze::CheckPullRope(AbsRope* pulling) {
    Rope* frozen = rope.get();
    if (frozen && pulling == frozen) Break(frozen->middlePoint());
}

void RopeFreeze::Break(const glm::vec3& position) {
    RemoveListener();
    PlayFx(position);
    if (Rope* frozen = rope.get()) frozen->RemoveFreeze();
}

void RopeFreeze::PlayFx(const glm::vec3& position) {
    if (!fxFreeze.build) return;
    if (engine::GameObject* fx = engine::Instantiate(fxFreeze, nullptr)) fx->transform()->set_position(position);
}

void RopeFreeze::OnDestroy() { RemoveListener(); }

} // namespace Vornic
