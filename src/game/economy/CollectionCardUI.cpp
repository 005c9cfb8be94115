#include "economy/CollectionCardUI.h"

#include "ui/UIExtention.h"

namespace {

// An unowned card's picture is dimmed to this tint.
constexpr glm::vec4 kMissingTint{0.35f, 0.35f, 0.35f, 1.0f};
constexpr glm::vec4 kOwnedTint{1.0f, 1.0f, 1.0f, 1.0f};
// From this many stars a card shows one badge in place of the four marks.
constexpr int kBadgeStars = 5;

} // namespace

void CollectionCardUI::SetUp(const CollectionCardData& card, bool have, bool isOpenNew) {
    data = card;
    isHave = have;
    UIExtention::SetValue(nameTxt1.get(), card.cardName);
    if (engine::Image* image = cardImage.get()) {
        image->set_sprite(card.cardSprite);
        image->set_color(have ? kOwnedTint : kMissingTint);
    }
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (engine::Image* star = starImages[i].get()) {
            star->set_sprite(have ? starOn : starOff);
            star->gameObject()->SetActive(static_cast<int>(i) < card.star);
        }
    const bool badge = card.star >= kBadgeStars;
    if (engine::GameObject* group = starNorm.get()) group->SetActive(!badge);
    if (engine::GameObject* five = starFive.get()) five->SetActive(badge);
    if (engine::GameObject* mark = imgNew.get())
        mark->SetActive(isOpenNew && CollectionCardData::IsNewCard(card.collectionCard));
}
