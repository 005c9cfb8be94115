/*
 * Small helpers for race panels, all tolerant of missing input: a countdown label, a
 * bounds-checked prize lookup and a delayed reveal.
 */
#include "events/RaceScreens.h"

#include "engine/tween/DOVirtual.h"
#include "engine/ui/Text.h"
#include "ui/UIExtention.h"

namespace race_screens {

void CountDown(engine::Text* text, std::int64_t startTime, std::int64_t spanMs) {
    UIExtention::CountTime(text, startTime, spanMs, [text] {
        if (text) text->set_text("FINISH");
    });
}

std::vector<DataResource> PrizeOf(const std::vector<DB_GroupDataResource>& prizes, int place) {
    // The sign is tested before the cast, because a negative place would turn into a huge unsigned
    // index.
    if (place < 0 || static_cast<std::size_t>(place) >= prizes.size()) return {};
    return prizes[static_cast<std::size_t>(place)].data;
}

void ShowLater(const engine::Ref<engine::GameObject>& effect, float delay, engine::TweenId owner) {
    engine::GameObject* shown = effect.get();
    if (!shown) return;
    shown->SetActive(false);
    // The callback holds the Ref and asks it again, so nothing is activated if the handle yields
    // no object after the delay.
    engine::DOVirtual::DelayedCall(delay, [effect] {
        if (engine::GameObject* later = effect.get()) later->SetActive(true);
    }).SetId(std::move(owner));
}

} // namespace race_screens
