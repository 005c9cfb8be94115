#pragma once
// One card cell: the card's name, its stars (four star marks, or one badge
// for five stars and more), lit when owned, and the new mark.

#include <array>

#include "economy/CollectionCardData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CollectionCardUI : public engine::Component {
    COMPONENT(, CollectionCardUI)
public:
    engine::Ref<engine::Button> btnItem;
    engine::Ref<engine::Text> nameTxt1;
    engine::Ref<engine::Text> nameTxt2;
    engine::Ref<engine::RectTransform> rectContentCard;
    engine::Ref<engine::Image> cardImage;
    std::array<engine::Ref<engine::Image>, 4> starImages;
    engine::Ref<engine::GameObject> starNorm;
    engine::Ref<engine::GameObject> starFive;
    engine::Sprite starOn{"icon_star_on"};
    engine::Sprite starOff{"icon_star_off"};
    engine::Ref<engine::GameObject> imgNew;
    CollectionCardData data;
    bool isHave = false;

    engine::RectTransform* RectContentCard() const { return rectContentCard.get(); }

    void SetUp(const CollectionCardData& card, bool isHave, bool isOpenNew);
};
