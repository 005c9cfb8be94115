/*
 * Fills one player's panel; name and score come in as arguments, while the user record is passed
 * on for avatar and flag, the name being fitted to widthTextName.
 */
#include "modes/pvp_challenge/UIDataUserInforPVPChallenge.h"

#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "ui/UIExtention.h"

void UIDataUserInforPVPChallenge::SetUpUI(const DataUser* user, const std::string& name, int score) {
    if (engine::Text* text = txt_NameUser.get()) UIExtention::AdjustContentTextInLine(text, widthTextName, name, false);
    pvp_challenge_look::SetCard(img_AvatarIcon.get(), img_FlagIcon.get(), user);
    if (engine::Text* text = txt_ScoreRank.get()) text->set_text(std::to_string(score));
}
