#pragma once
// One side's card on the PvP race screen: avatar, flag, name, the
// rope-progress bar over the three boards, a won or lost mark per board and
// the bubble that shows an emoji.
//
// Main thread only.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DataUser;

class UILevelInforUserPvP : public engine::Component {
    COMPONENT(, UILevelInforUserPvP)
public:
    // The bar's fill moves to a new fraction in this many seconds.
    static constexpr float kProgressSeconds = 0.1f;

    // The won and lost marks of one board.
    struct GroupProgressUserPvP {
        engine::Ref<engine::GameObject> objWin;
        engine::Ref<engine::GameObject> objLose;
    };

    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgCountry;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgFillRopeProgress;
    engine::Ref<engine::GameObject> objLose;
    // The emoji bubble and its full scale.
    engine::Ref<engine::Image> imgEmoji;
    engine::Ref<engine::GameObject> objEmoji;
    float scaleEmoji = 1.0f;
    std::array<GroupProgressUserPvP, 3> groupProgress{};
    std::shared_ptr<DataUser> dataUser;

    void Initialize(std::shared_ptr<DataUser> user);
    void UpdateProgress(float fraction);
    void UpdateState(int board, bool won);

protected:
    void OnDisable() override;
};
