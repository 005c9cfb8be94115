/*
 * Ties a generated player to the avatar that shows it, and lets its owner place the avatar through
 * its anchored position.
 */
#include "modes/pvp_challenge/DataBotFake.h"

#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"

engine::RectTransform* DataBotFake::Rect() {
    // Looked up on first use and kept, so later position calls skip the search.
    if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
    return _rectTransform.get();
}

void DataBotFake::SetData(std::shared_ptr<DataUser> user) {
    dataUser = std::move(user);
    // When no picture is found, the image keeps the one it had.
    if (engine::Sprite picture = pvp_challenge_look::Avatar(dataUser.get()); picture && img_Icon)
        img_Icon->set_sprite(picture);
}

glm::vec3 DataBotFake::LocalPosition() {
    engine::RectTransform* rect = Rect();
    if (!rect) return glm::vec3(0.0f);
    const glm::vec2 p = rect->anchoredPosition();
    return {p.x, p.y, 0.0f};
}

void DataBotFake::LocalPosition(const glm::vec3& position) {
    if (engine::RectTransform* rect = Rect()) rect->set_anchoredPosition({position.x, position.y});
}
