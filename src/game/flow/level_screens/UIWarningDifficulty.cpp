/*
 * Shows one difficulty banner for a fixed time and then hands control back through onComplete,
 * also when no banner fits.
 */
#include "flow/level_screens/UIWarningDifficulty.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/DOVirtual.h"

void UIWarningDifficulty::Active(int d, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    for (const engine::Ref<engine::GameObject>& banner : diff)
        if (banner) banner->SetActive(false);
    if (d >= 0 && d < static_cast<int>(diff.size())) {
        // A slot can be unwired; the wait below still runs, so the level is not held up.
        if (engine::GameObject* banner = diff[static_cast<std::size_t>(d)].get()) banner->SetActive(true);
    } else {
        engine::Log::Error("UIWarningDifficulty: no banner for difficulty " + std::to_string(d) +
                           "; the level goes on without one");
    }
    engine::Ref<UIWarningDifficulty> self(this);
    engine::DOVirtual::DelayedCall(
        kShowSeconds,
        [self, onComplete = std::move(onComplete)] {
            // The banner can be gone by now, but onComplete runs either way.
            if (UIWarningDifficulty* banner = self.get()) banner->gameObject()->SetActive(false);
            if (onComplete) onComplete();
        },
        true)
        .SetId(this);
}

void UIWarningDifficulty::Deactive() { gameObject()->SetActive(false); }
