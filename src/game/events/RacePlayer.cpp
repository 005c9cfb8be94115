/*
 * Fills a lane's name and avatar through RaceObj's static helpers, so both follow the track
 * marker's rules. The golden text is switched off each time, and a racer with a golden name
 * appears in the plain text here.
 */
#include "events/RacePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/DataUserEventRace.h"
#include "events/RaceObj.h"
#include "ui/GoldenText.h"

namespace Vornic {

void RacePlayer::Initialize(const DataUserEventRace& entry, bool isPlayer) {
    if (GoldenText* golden = txtGoldenName.get()) golden->gameObject()->SetActive(false);
    if (engine::Text* name = txtName.get()) {
        name->set_text(RaceObj::ShownName(entry, isPlayer));
        name->gameObject()->SetActive(true);
    }
    if (engine::Image* image = avatar.get()) image->set_sprite(RaceObj::AvatarIcon(entry.dataUser.get()));
}

} // namespace Vornic
