#pragma once
// One player's panel of the challenge's matching popup: avatar, flag, name
// fitted on one line, score.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DataUser;

class UIDataUserInforPVPChallenge : public engine::Component {
    COMPONENT(, UIDataUserInforPVPChallenge)
public:
    engine::Ref<engine::Image> img_AvatarIcon;
    engine::Ref<engine::Image> img_FlagIcon;
    engine::Ref<engine::Text> txt_ScoreRank;
    engine::Ref<engine::Text> txt_NameUser;
    float widthTextName = 500.0f;

    void SetUpUI(const DataUser* user, const std::string& name, int score);
};
