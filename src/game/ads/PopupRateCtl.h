#pragma once
// The SDK's five-star rating popup: the player lights one to five stars and
// rates; four or five stars also ask for the store's in-app review. Rating
// (with any number of stars) marks the player as asked ("is_show_rate" 1),
// closing does not. Each showing starts from no star.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class PopupRateCtl : public engine::Component {
    COMPONENT(, PopupRateCtl)
public:
    static constexpr int kStarCount = 5;
    // More stars than this ask for the in-app review.
    static constexpr int kReviewAbove = 3;

    // The lit star images, in order.
    std::array<engine::Ref<engine::GameObject>, kStarCount> stars;
    int countStar = 0;
    std::array<engine::Ref<engine::Button>, kStarCount> starButtons;  // star1 ... star5
    engine::Ref<engine::Button> Rate;
    engine::Ref<engine::Button> Close;

    void onclickStar(int count);
    void onClickRate();
    void onClose();

protected:
    void Awake() override;
    void OnEnable() override;
};
