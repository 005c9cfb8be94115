/*
 * Counts down the ice on a knot as ropes leave the board, hiding fragments and playing effects on
 * the way. Initialize sets the count and subscribes to the static rope event, each event runs
 * DecreaseCount, and the last hit goes through Break, which frees the knot. isRegister and
 * completeToken_ change together so that one subscription at most is held.
 */
#include "mechanics/board_mechanics/IceKnot.h"

#include <algorithm>

#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

void IceKnot::Initialize(int total, Vornic::KnotBase* knot) {
    if (total < 0) {
        engine::Log::Warning(engine::Format("IceKnot: ice count {0} is negative; it is read as 0", total));
        total = 0;
    }
    currentCount = totalCount = total;
    if (engine::Text* text = txtCount.get()) text->set_text(engine::Format("{0}", total));
    knotBase = knot;
    // A repeated call resets the count and the knot but keeps the existing subscription; a second
    // one would take two hits per rope.
    if (isRegister) return;
    isRegister = true;
    completeToken_ = Vornic::AbsRope::OnRopePullComplete.Subscribe([this](Vornic::AbsRope* rope) { DecreaseCount(rope); });
}

void IceKnot::DecreaseCount(Vornic::AbsRope* rope) {
    const int pieces = static_cast<int>(fragments.size());
    // Whole division gives each hit an equal share, and the last hit takes the rest. Ten fragments
    // and three hits hide 0-2, 3-5 and 6-9. With fewer fragments than hits the share is 0, so they
    // all go on the last hit.
    const int share = totalCount > 0 ? pieces / totalCount : 0;
    const int first = share * (totalCount - currentCount);
    int end = first + share;
    if (currentCount <= 1) end = std::max(end, pieces);

    glm::vec3 sum(0.0f);
    int hidden = 0;
    for (int k = std::max(first, 0); k < end && k < pieces; ++k) {
        engine::GameObject* piece = fragments[static_cast<std::size_t>(k)].get();
        if (!piece) continue;
        piece->SetActive(false);
        sum += piece->transform()->position();
        ++hidden;
    }
    // The effect defaults to the ice's centre; with fixPosFX it moves to the mean position of the
    // fragments hidden by this hit.
    const glm::vec3 centre = transform()->position();
    float x = centre.x;
    float z = centre.z;
    if (hidden > 0 && fixPosFX) {
        x = sum.x / static_cast<float>(hidden);
        z = sum.z / static_cast<float>(hidden);
    }

    // The count drops only now, because the fragment range above is worked out from the count
    // before the hit.
    --currentCount;
    if (engine::Text* text = txtCount.get()) text->set_text(engine::Format("{0}", currentCount));
    PlayFx(fxFreeze, x, z);

    // Whether the pulled rope is the knot's own is read before a break may destroy the ice.
    bool own = false;
    if (Vornic::KnotBase* knot = knotBase.get())
        for (const auto& r : knot->Ropes()) own = own || (rope && r.get() == rope);

    AudioManager* audio = AudioManager::Instance();
    if (currentCount < 1) {
        if (audio) {
            if (breakClip) audio->PlayOneShot(breakClip);
            audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Light);
        }
        Break(glm::vec3(x, 0.0f, z));
        return;
    }
    if (audio) {
        if (decreaseClip) audio->PlayOneShot(decreaseClip);
        audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Light);
    }
    // When the knot's own rope leaves while hits remain, the ice stops listening, and later ropes
    // no longer lower the count.
    if (own) RemoveListener();
}

void IceKnot::Break(const glm::vec3& position) {
    // Listening ends first and RemoveFreeze comes last, since freeing the knot may destroy this
    // ice.
    RemoveListener();
    PlayFx(fxBreak, position.x, position.z);
    if (Vornic::KnotBase* knot = knotBase.get()) knot->RemoveFreeze();
}

engine::GameObject* IceKnot::GetFragment() const {
    if (fragments.empty()) return nullptr;
    const int last = static_cast<int>(fragments.size()) - 1;
    // The index is the count minus one, held inside the list: with five fragments, count 3 gives
    // index 2, count 0 gives 0 and count 9 gives 4.
    return fragments[static_cast<std::size_t>(std::clamp(currentCount - 1, 0, last))].get();
}

void IceKnot::RemoveListener() {
    // Breaking, the loss of the own rope and destruction can each lead here, so the flag turns
    // repeated calls into no-ops.
    if (!isRegister) return;
    isRegister = false;
    Vornic::AbsRope::OnRopePullComplete.Unsubscribe(completeToken_);
    completeToken_ = engine::kNoEventToken;
}

void IceKnot::PlayFx(const engine::Prefab& fx, float x, float z) {
    if (!fx.build) return;
    engine::GameObject* copy = engine::Instantiate(fx, nullptr);
    if (!copy) return;
    const float y = copy->transform()->position().y;
    copy->transform()->set_position(glm::vec3(x, y, z));
    if (auto* effect = copy->GetComponentInChildren<engine::ParticleSystem>(true)) effect->Play();
}

// The rope event is static and outlives the ice, and its handler captures this, so it must not
// stay subscribed.
void IceKnot::OnDestroy() { RemoveListener(); }
