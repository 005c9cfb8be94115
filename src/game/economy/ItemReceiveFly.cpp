/*
 * Sends pooled icons from a screen point to a counter in one tween sequence. Animate takes icons
 * through CreateList and GetItem, scatters them on a ring, then inserts an appearance, a move and
 * a landing callback for each at staggered times. The landing callbacks and the end handlers share
 * the list of icons still in the air. The sequence carries this component as its id, which lets
 * OnDestroy stop it.
 */
#include "economy/ItemReceiveFly.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/MasterExtention.h"
#include "core/audio/AudioManager.h"
#include "economy/FirstInactivePool.h"
#include "economy/ItemFlyBase.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/GameHelper.h"

engine::RectTransform* ItemReceiveFly::RectTF() {
    if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform_;
}

float ItemReceiveFly::FlightTime(float distance) {
    // 5 world units take 0.5 s; from 11 units on the time stays at 1.1 s.
    return std::min(distance * kSecondsPerWorldUnit, kMaxFlightTime);
}

int ItemReceiveFly::SortingAbove(engine::Transform* element, int above, int fallback) {
    if (!element) return fallback;
    if (auto* canvas = element->gameObject()->GetComponentInParent<engine::Canvas>())
        return canvas->sortingOrder() + above;
    return fallback;
}

ItemFlyBase* ItemReceiveFly::GetItem() { return TakeFirstInactive(listIcon, itemObjPrefab, transform()); }

std::vector<ItemFlyBase*> ItemReceiveFly::CreateList(int count) {
    std::vector<ItemFlyBase*> icons;
    for (int i = 0; i < count; ++i) {
        ItemFlyBase* icon = GetItem();
        if (!icon) break;
        // Activated before the next GetItem call, which would otherwise pick the same hidden icon
        // again.
        icon->gameObject()->SetActive(true);
        icons.push_back(icon);
    }
    return icons;
}

engine::Sequence ItemReceiveFly::Animate(glm::vec2 start, engine::RectTransform* target, int count,
                                         std::function<void(int, int)> callback) {
    std::vector<ItemFlyBase*> icons = CreateList(std::max(count, 0));
    // The icons still in the air; the flight hides them when it stops early.
    auto flying = std::make_shared<std::vector<engine::Ref<ItemFlyBase>>>(icons.begin(), icons.end());

    glm::vec2 local{0.0f};
    if (engine::RectTransform* self = RectTF())
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(self, start, local);
    const int sorting = SortingAbove(target, kSortingAboveTarget, kFallbackSorting);
    const int total = static_cast<int>(icons.size());
    for (int i = 0; i < total; ++i) {
        ItemFlyBase* icon = icons[static_cast<std::size_t>(i)];
        icon->Initialize();
        icon->SetUpLayer(sorting);
        // With 6 icons the slots are 60 degrees apart, so icon 2 sits at 120 degrees give or take
        // 15, at a radius between 40 and 80.
        const float angle = glm::radians(360.0f / static_cast<float>(total) * static_cast<float>(i) +
                                         engine::Random::Range(-kRingAngleJitter, kRingAngleJitter));
        const float radius = kRingRadius + engine::Random::Range(-kRingRadiusJitter, kRingRadiusJitter);
        icon->transform()->set_localPosition(
            glm::vec3(local + radius * glm::vec2(std::cos(angle), std::sin(angle)), 0.0f));
    }
    // Shuffled after placement, so the launch order does not follow the ring; the callback's index
    // is this launch order.
    master::MasterExtention::Shuffle(icons);

    engine::Sequence flight = engine::DOTween::Sequence().SetId(this);
    // An empty list has no front icon to measure from, and without a target there is no
    // destination: the icons are hidden again and the caller gets an empty sequence.
    if (icons.empty() || !target) {
        for (const auto& icon : *flying)
            if (icon) icon->gameObject()->SetActive(false);
        return flight;
    }
    const glm::vec3 destination = target->position();
    const float distance = glm::distance(icons.front()->transform()->position(), destination) /
                           RewardReceivedHub::WorldUnit();
    const float duration = FlightTime(distance);

    engine::Ref<ItemReceiveFly> self(this);
    for (int i = 0; i < total; ++i) {
        ItemFlyBase* icon = icons[static_cast<std::size_t>(i)];
        const float appearAt = kIconInterval * static_cast<float>(i);
        if (engine::Tween appear = icon->AnimAppear(); appear.valid()) flight.Insert(appearAt, appear);
        engine::Tween move = icon->MoveTo(destination, duration);
        flight.Insert(appearAt + kMoveDelay, move);
        engine::Ref<ItemFlyBase> landed(icon);
        // With a move of 0.5 s, icon 3 appears at 0.3 s, leaves at 0.65 s and lands at 1.15 s. The
        // tween's own length counts, so a MoveTo override may last longer or shorter than asked.
        flight.InsertCallback(appearAt + kMoveDelay + move.Duration(), [self, landed, flying, destination, i, total,
                                                                       callback] {
            // A destroyed icon skips the whole landing, so the callback may run fewer than `total`
            // times.
            if (!landed) return;
            landed->gameObject()->SetActive(false);
            // Off the list once hidden: another flight may take it from the pool, and the end of
            // this one must not hide it there.
            std::erase(*flying, landed);
            if (ItemReceiveFly* me = self.get()) {
                if (me->fx) {
                    me->fx->transform()->set_position(destination);
                    if (me->fxSorting) {
                        me->fxSorting->set_overrideSorting(true);
                        me->fxSorting->set_sortingOrder(landed->layerSort);
                    }
                    me->fx->Play();
                }
            }
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(std::string_view(kLandSound));
            if (auto* helper = zentrik::sdk::GameHelper::Instance.get())
                helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
            if (callback) callback(i, total);
        });
    }
    engine::Ref<engine::RectTransform> goal(target);
    // Held weakly because the sequence stores this handler; a strong pointer would make it keep
    // itself alive.
    std::weak_ptr<engine::detail::TweenCore> running = flight.core();
    flight.OnUpdate([goal, running] {
        if (!goal || !goal->gameObject()->activeInHierarchy()) engine::Tween(running.lock()).Kill();
    });
    const auto hideFlying = [flying] {
        for (const auto& icon : *flying)
            if (icon) icon->gameObject()->SetActive(false);
        flying->clear();
    };
    flight.OnComplete(hideFlying).OnKill(hideFlying);
    return flight;
}

void ItemReceiveFly::OnDestroy() { engine::DOTween::Kill(this); }
