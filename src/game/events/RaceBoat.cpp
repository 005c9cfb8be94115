/*
 * Dresses a lane's moving part for the player or another racer, and slides it along. Initialize
 * turns the racer's kind into one index, 0 or 1, and uses it for sprites, trains and text colour
 * alike. LocalMoveTo returns its tween so that the caller can set the ease and id.
 */
#include "events/RaceBoat.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RaceBoat::Initialize(bool isPlayer, int point) {
    const std::size_t k = isPlayer ? 0 : 1;
    if (type == 0) {
        for (const engine::Ref<engine::GameObject>& train : trains)
            if (engine::GameObject* shown = train.get()) shown->SetActive(false);
        // A list too short for the index leaves the current sprite; the notice and text colour
        // follow the same rule.
        if (engine::Image* boat = imgBoat.get())
            if (k < spriteBoat.size()) boat->set_sprite(spriteBoat[k]);
    } else if (type == 1) {
        if (engine::Image* boat = imgBoat.get()) boat->gameObject()->SetActive(false);
        // Only the train at the chosen index stays on; further entries are switched off.
        for (std::size_t i = 0; i < trains.size(); ++i)
            if (engine::GameObject* train = trains[i].get()) train->SetActive(i == k);
    }
    if (engine::Image* notice = imgNotice.get())
        if (k < spriteNotice.size()) notice->set_sprite(spriteNotice[k]);
    if (engine::Text* text = txtPoint.get()) {
        if (k < colorText.size()) text->set_color(colorText[k]);
        text->set_text(std::to_string(point));
    }
}

engine::Tweener RaceBoat::LocalMoveTo(const glm::vec3& destination, float seconds) {
    return engine::DOLocalMove(transform(), destination, seconds);
}
