#pragma once
// The congratulation for joining the top leagues: the medal of the place the
// player took; its close button hides it and runs the hide action once.
// Nothing in the game shows it.
//
// Main thread only.

#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class DataLeagues;

class RankingCongratulationJoinTopLeagues : public engine::Component {
    COMPONENT(, RankingCongratulationJoinTopLeagues)
public:
    engine::Ref<engine::Image> imgRank;
    // The medal per place, counted from 0.
    std::vector<engine::Sprite> spRank;
    std::function<void()> OnHide;
    engine::Ref<engine::Button> btnClose;

    // Shows the medal of the place (clamped to the medals).
    void Show(const DataLeagues& record, int position);

    // The congratulation on a canvas, hidden.
    static RankingCongratulationJoinTopLeagues* Build(engine::Transform* parent);

protected:
    void Start() override;

private:
    void Close();
};
