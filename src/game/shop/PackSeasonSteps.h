#pragma once
// What the seasonal offer popups and the Summer card share: the title of the
// pack kind, the season's component and its window countdown.

#include <cstdint>
#include <vector>

#include "core/MutilLanguage.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/AbsIAPManager.h"
#include "shop/PackType.h"
#include "ui/UIExtention.h"

namespace PackSeasonSteps {

inline constexpr std::int64_t kMsPerHour = 3'600'000;

// The sprite of the group entry of the kind, else of the first entry.
template <typename Group>
void SetTitle(engine::Image* image, const std::vector<Group>& groups, master::PackType type) {
    if (!image || groups.empty()) return;
    const Group* chosen = &groups.front();
    for (const Group& group : groups)
        if (group.packType == type) {
            chosen = &group;
            break;
        }
    image->set_sprite(chosen->sprite);
}

template <typename Component>
Component* ComponentOf(AbsIAPManager* manager) {
    return manager ? manager->GetComponentIAP<Component>() : nullptr;
}

// The time left of the window from start over span, "_finish" once it is over.
inline void CountDown(engine::Text* text, std::int64_t start, std::int64_t span) {
    if (!text) return;
    UIExtention::CountTimeLeft(text, start, span, [text] {
        text->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
    });
}

} // namespace PackSeasonSteps
