#pragma once
// What the two races' panels do alike: a close button that hides its panel
// and runs the panel's close action once, the time left of a race ("FINISH"
// once none is left), the prize lines of a place, a prize preview anchored
// at the place's button, and an effect shown a moment after its panel.

#include <functional>
#include <utility>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/DB_GroupDataResource.h"

namespace engine {
class Text;
}

namespace race_screens {

// Panel has Hide() and an onClickClose action.
template <typename Panel>
void WireCloseButton(engine::Button* button, Panel* panel) {
    if (!button) return;
    engine::Ref<Panel> self(panel);
    button->onClick.AddListener([self] {
        Panel* shown = self.get();
        if (!shown) return;
        shown->Hide();
        std::function<void()> action = std::exchange(shown->onClickClose, {});
        if (action) action();
    });
}

// The time left of a race that started at startTime (Unix ms) and lasts spanMs.
void CountDown(engine::Text* text, std::int64_t startTime, std::int64_t spanMs);

// The lines of the place's prize group; none for a place without one.
std::vector<DataResource> PrizeOf(const std::vector<DB_GroupDataResource>& prizes, int place);

// Shows the place's prize lines in the bubble, anchored at the place's button.
template <typename Bubble>
void ShowPrizePreview(Bubble* bubble, const std::vector<engine::Ref<engine::Button>>& buttons,
                      const std::vector<DB_GroupDataResource>& prizes, int place) {
    if (!bubble || place < 0 || static_cast<std::size_t>(place) >= prizes.size()) return;
    if (static_cast<std::size_t>(place) < buttons.size())
        if (engine::Button* button = buttons[static_cast<std::size_t>(place)].get())
            bubble->SetAnchorPreview(dynamic_cast<engine::RectTransform*>(button->transform()));
    bubble->Initialized(prizes[static_cast<std::size_t>(place)].data);
}

// Hides the effect and shows it again after delay seconds (a tween owned by owner).
void ShowLater(const engine::Ref<engine::GameObject>& effect, float delay, engine::TweenId owner);

} // namespace race_screens
