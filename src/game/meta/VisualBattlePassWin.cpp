/*
 * Plays the battle-pass part of a win: keys burst out and fly to the icon while the bar counts up.
 * Initialized must run first, since it draws the bar from LastProgress and stores the tier, its
 * span and whether the pass screen should open, all of which Visual relies on. Visual then moves
 * LastProgress forward, runs the flight and the fill on one timeline, and ends by opening the pass
 * screen or calling onDone. The tweens started here carry this component's id, so OnDisable can
 * stop them together before it empties the key pool.
 */
#include "meta/VisualBattlePassWin.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "ads/UINativeAds.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "flow/GameManager.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "meta/BattlePassManager.h"
#include "meta/BattlePassTiers.h"
#include "meta/UIBattlePass.h"
#include "ui/UIManager.h"

namespace {

// The fill's wait after the keys have landed, and its plain length without keys (seconds).
constexpr float kFillAfterKeys = 0.5f;
constexpr float kFillAlone = 1.0f;
// The key icon's pulse as a key lands.
constexpr float kPulseScale = 1.1f;

} // namespace

void VisualBattlePassWin::Start() { HookMenuButton(btnShowBattlePass.get(), this, &VisualBattlePassWin::OnShowBattlePass); }

void VisualBattlePassWin::OnShowBattlePass() {
    engine::Ref<VisualBattlePassWin> self(this);
    OpenPass([self] {
        if (self && self->objVfx) self->objVfx->SetActive(true);
    });
}

// Native ads are off while the pass screen is up. Both ways out, the popup's close action and a
// popup that could not be shown, turn them on again and run onClosed, so a caller waiting for it
// is not left hanging.
void VisualBattlePassWin::OpenPass(std::function<void()> onClosed) {
    UINativeAds::ActiveNativeAds(false);
    UIManager* ui = UIManager::Instance();
    UIBattlePass* screen = ui ? ui->ShowPopup<UIBattlePass>([onClosed] {
        UINativeAds::ActiveNativeAds(true);
        if (onClosed) onClosed();
    })
                              : nullptr;
    if (!screen) {
        UINativeAds::ActiveNativeAds(true);
        if (onClosed) onClosed();
        return;
    }
    engine::Ref<VisualBattlePassWin> self(this);
    // The effect is hidden when the screen reports that it has loaded, not when it is requested;
    // the callers' onClosed actions show it again.
    screen->SetActionOnLoadDone([self] {
        if (self && self->objVfx) self->objVfx->SetActive(false);
    });
}

void VisualBattlePassWin::Initialized() {
    BattlePassManager* pass = TheBattlePassManager();
    manager = pass;
    hasPass = pass != nullptr;
    // Without a pass, hasPass stays false and manager is empty, so Update skips the countdown and
    // Visual goes straight to onDone.
    if (!pass) return;
    db_battlePass = pass->GetDBBattlePass();
    // Must come before the checks below: DrawBar sets currentIndex, delProgress and delRequire,
    // which they read.
    DrawBar(BattlePassManager::LastProgress);
    canClaim = pass->HasNoti();
    const bool premium = pass->IsUnLockGift(EGiftBattlePass::Premium);
    const auto& tiers = db_battlePass.Db_Gift();
    // Nothing is left to earn: premium is unlocked, no gift waits and the bar stands in the last
    // tier. The mark then takes the place of the premium gift.
    const bool done = premium && !canClaim && !tiers.empty() && currentIndex == static_cast<int>(tiers.size()) - 1;
    if (objDone) objDone->SetActive(done);
    if (freeGift) freeGift->gameObject()->SetActive(!premium);
    if (premiumGift) premiumGift->gameObject()->SetActive(premium && !done);
    // The screen opens by itself when this level fills the tier and a gift waits. With 8 of 10
    // before the level, 3 points reach 11 and pass the test; 1 point gives 9 and does not, even if
    // an older gift is still unclaimed.
    IsShowBattlePass =
        battle_pass_tiers::Fraction(delProgress + GameManager::CurrentPointBattlePass, delRequire) >= 1.0f && canClaim;
}

void VisualBattlePassWin::DrawBar(std::int32_t progress) {
    const auto& tiers = db_battlePass.Db_Gift();
    // With no tiers, the index and progress fields keep their former values and no text or bar is
    // touched.
    if (tiers.empty()) return;
    const battle_pass_tiers::CurrentTier tier = battle_pass_tiers::Current(tiers, progress);
    currentIndex = tier.index;
    delProgress = tier.progress;
    delRequire = tier.span;
    if (txtProgress) txtProgress->set_text(std::to_string(delProgress) + "/" + std::to_string(delRequire));
    // The index counts from 0 and the shown level from 1, so tier index 2 reads as level 3.
    if (txtLevelProgress) txtLevelProgress->set_text(std::to_string(currentIndex + 1));
    if (imgFillProgress) imgFillProgress->set_fillAmount(battle_pass_tiers::Fraction(delProgress, delRequire));
    const DB_GiftBattlePass& gifts = tiers[static_cast<std::size_t>(currentIndex)];
    BattlePassManager* pass = manager.get();
    // One gift view is filled, matching the one Initialized shows: premium once that track is
    // unlocked, otherwise free.
    if (pass && pass->IsUnLockGift(EGiftBattlePass::Premium)) {
        if (premiumGift) premiumGift->Init(gifts.premiumGifts);
    } else if (freeGift) {
        freeGift->Init(gifts.freeGifts);
    }
}

void VisualBattlePassWin::Visual(std::function<void()> onDone) {
    BattlePassManager* pass = manager.get();
    if (!pass) {
        if (onDone) onDone();
        return;
    }
    // A pulse still running would go on writing the icon's scale after the reset below, so it is
    // stopped first.
    tw_scale.Kill();
    if (targetKey) targetKey->set_localScale(glm::vec3(1.0f));
    float delay = 0.0f;
    float duration = kFillAlone;
    const auto& tiers = db_battlePass.Db_Gift();
    const int points = GameManager::CurrentPointBattlePass;
    // Keys fly if the level earned points and the last tier was not yet reached before it. The
    // test needs the old LastProgress, so it has to stay above the line that overwrites it.
    if (points >= 1 && !tiers.empty() && BattlePassManager::LastProgress < tiers.back().require) {
        const float total = FlyKeys();
        // The fill starts as the first key lands and ends kFillAfterKeys after the last one. With
        // the default timings and 8 keys, the flight lasts 0.1 + 0.7 + 1.0 = 1.8 s, so the delay
        // is 1.1 s and the fill takes 1.8 - 1.1 + 0.5 = 1.2 s.
        delay = spawnMoveTime + flyTime;
        duration = total - delay + kFillAfterKeys;
    }
    // Moved forward before the animation plays, so the next Initialized starts from the new
    // progress even if this animation is cut short.
    BattlePassManager::LastProgress = pass->Progress();
    const int from = delProgress;
    // The count stays within the tier the level began in: from 8 with 5 points and a span of 10 it
    // runs to "13/10". The switch to the next tier is drawn by DrawBar once the pass screen has
    // closed.
    const int to = delProgress + points;
    const int span = delRequire;
    engine::Ref<VisualBattlePassWin> self(this);
    // The tween steps hold the text and the bar through their own refs and test them on each step,
    // as either may be destroyed before the sequence ends.
    engine::Ref<engine::Text> text = txtProgress;
    engine::Ref<UIImage> bar = imgFillProgress;
    engine::DOTween::Sequence()
        .AppendInterval(delay)
        .Append(engine::DOVirtual::Int(from, to, duration,
                                       [text, span](int count) {
                                           if (text) text->set_text(std::to_string(count) + "/" + std::to_string(span));
                                       }))
        .Join(engine::DOVirtual::Float(battle_pass_tiers::Fraction(from, span), battle_pass_tiers::Fraction(to, span),
                                       duration,
                                       [bar](float fill) {
                                           if (bar) bar->set_fillAmount(fill);
                                       }))
        .AppendCallback([self, onDone] {
            if (!self) return;
            if (!self->IsShowBattlePass) {
                if (onDone) onDone();
                return;
            }
            self->OpenPass([self, onDone] {
                if (self) {
                    // LastProgress now includes this level, so the bar is redrawn in the tier
                    // actually reached, with that tier's gift.
                    self->DrawBar(BattlePassManager::LastProgress);
                    if (self->objVfx) self->objVfx->SetActive(true);
                }
                if (onDone) onDone();
            });
        })
        .SetId(engine::TweenId(this));
}

engine::ObjectPool<engine::RectTransform*>& VisualBattlePassWin::Pool() {
    // Made on the first flight, so a win without keys creates no pool; OnDisable therefore tests
    // pool_ before using it.
    if (!pool_) {
        engine::Ref<VisualBattlePassWin> self(this);
        pool_ = std::make_unique<engine::ObjectPool<engine::RectTransform*>>(
            poolType,
            [self]() -> engine::RectTransform* {
                if (!self) return nullptr;
                engine::GameObject* key = engine::Instantiate(self->keyPrefab, self->transform());
                return key ? dynamic_cast<engine::RectTransform*>(key->transform()) : nullptr;
            },
            [](engine::RectTransform* const& key) {
                if (key) key->gameObject()->SetActive(true);
            },
            [](engine::RectTransform* const& key) {
                if (key) key->gameObject()->SetActive(false);
            },
            [](engine::RectTransform* const& key) {
                if (key) engine::Object::Destroy(key->gameObject());
            },
            collectionChecks, engine::ObjectPool<engine::RectTransform*>::kDefaultCapacity, maxPoolSize);
    }
    return *pool_;
}

// Each key first moves out to a point on a ring around startPosition, then flies to the icon, each
// one leaving delayTime after the one before. The returned length is what Visual uses to time the
// fill.
float VisualBattlePassWin::FlyKeys() {
    listKeyActive.clear();
    // At least one key flies, which also keeps the division below from dividing by zero. The
    // division drops the remainder: 7 keys get a step of 51 degrees.
    const int n = amountVisual > 0 ? amountVisual : 1;
    const int step = 360 / n;
    engine::Sequence flight = engine::DOTween::Sequence();
    engine::Ref<VisualBattlePassWin> self(this);
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* key = Pool().Get();
        if (!key) continue;
        listKeyActive.emplace_back(key);
        key->set_anchoredPosition(startPosition);
        key->gameObject()->SetActive(true);
        // With 8 keys the step is 45 degrees, so key 0 leaves at -45, key 1 at 0, which is
        // straight up since sine drives x and cosine drives y, and key 2 at 45. The random
        // distance lies between radius and twice that, 30 to 60 by default.
        const float angle = glm::radians(static_cast<float>((i - 1) * step));
        const float d = engine::Random::Range(radius, 2.0f * radius);
        const glm::vec2 spread = startPosition + glm::vec2(std::sin(angle) * d, std::cos(angle) * d);
        flight.Insert(0.0f, engine::DOAnchorPos(key, spread, spawnMoveTime));
        // Without a key icon, the key returns to where it spawned, because its position is read
        // before any tween has moved it.
        const glm::vec3 target = targetKey ? targetKey->position() : key->position();
        engine::Ref<engine::RectTransform> keyRef(key);
        flight.Insert(spawnMoveTime + delayTime * static_cast<float>(i),
                      engine::DOMove(key, target, flyTime).SetEase(engine::Ease::InCubic).OnComplete([self, keyRef] {
                          if (!self) return;
                          if (engine::RectTransform* icon = self->targetKey.get()) {
                              // The new pulse replaces one still running. Its two halves add up to
                              // delayTime, the gap between two landings, so a pulse has time to
                              // finish before the next key arrives.
                              self->tw_scale.Kill();
                              const float half = self->delayTime / 2.0f;
                              self->tw_scale = engine::DOTween::Sequence()
                                                   .Append(engine::DOScale(icon, kPulseScale, half))
                                                   .Append(engine::DOScale(icon, 1.0f, half))
                                                   .SetId(engine::TweenId(self.get()));
                          }
                          // A landed key is just hidden here; OnDisable hands the keys in
                          // listKeyActive back to the pool.
                          if (keyRef) keyRef->gameObject()->SetActive(false);
                      }));
    }
    flight.SetId(engine::TweenId(this));
    return flight.Duration();
}

void VisualBattlePassWin::Update() {
    BattlePassManager* pass = manager.get();
    if (hasPass && pass) CountDownToFinish(txtTime.get(), pass->TimeActive(), db_battlePass.TimeActive() * 1000);
}

void VisualBattlePassWin::OnDisable() {
    // The tweens stop first, so that none moves a key after it has gone back to the pool or been
    // destroyed by Clear.
    engine::DOTween::Kill(engine::TweenId(this));
    if (pool_) {
        for (const engine::Ref<engine::RectTransform>& key : listKeyActive)
            if (engine::RectTransform* k = key.get()) pool_->Release(k);
        pool_->Clear();
    }
    listKeyActive.clear();
}
