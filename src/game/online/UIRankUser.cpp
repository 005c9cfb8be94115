/*
 * Fills one ranking row from a user record and animates its lift. SetBaseInfor has to come first:
 * it stores isPlayer, which then decides the avatar source and which labels txtRank and SetScore
 * use. Rows are reused, so the setters switch the unused parts off as well as the used ones on.
 * Both animations carry the row as their id, and OnDisable stops them by it.
 */
#include "online/UIRankUser.h"

#include <algorithm>
#include <cstdint>

#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "engine/core/Find.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "online/DataUser.h"
#include "sdk/FlagManager.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"
#include "ui/UIExtention.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

// Names are shown as typed: one line, no markup.
void PlainOneLine(engine::Text* text) {
    // A name such as "<b>Al</b>" appears with its tags as typed and cannot restyle the row.
    text->set_supportRichText(false);
    text->set_horizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
}

} // namespace

void UIRankUser::SetActiveVisual(bool on) {
    if (engine::Transform* v = visual.get()) v->gameObject()->SetActive(on);
}

void UIRankUser::VisualOnStartMove(std::function<void()> done) {
    engine::Transform* v = visual.get();
    if (!v) {
        // With nothing to animate the callback runs at once, so a caller waiting for it can go on.
        if (done) done();
        return;
    }
    engine::DOScale(v, glm::vec3(kLiftScale, kLiftScale, 0.0f), kLiftSeconds).SetId(this).OnComplete(std::move(done));
}

void UIRankUser::VisualOnEndMove(std::function<void()> done) {
    engine::Transform* v = visual.get();
    if (!v) {
        if (done) done();
        return;
    }
    engine::DOScale(v, glm::vec3(1.0f, 1.0f, 0.0f), kLiftSeconds).SetId(this).OnComplete(std::move(done));
}

void UIRankUser::OnDisable() {
    // Stopped before the base handles the disable, so no tween goes on scaling a row that may next
    // show another player.
    engine::DOTween::Kill(this);
    PoolItemScroll::OnDisable();
}

void UIRankUser::SetBaseInfor(const DataUser& user, bool isPlayerRow, bool isGoldenName) {
    isPlayer = isPlayerRow;
    WriteName(isPlayer ? std::string(kPlayerName) : user.name, isGoldenName);
    // ShowAvatar uses imgAvatar without a check of its own, so the check belongs here.
    if (imgAvatar) ShowAvatar(user);
    if (engine::Image* flag = imgCountry.get())
        flag->set_sprite(zentrik::sdk::FlagManager::Instance().getFlagSprite(user.country, kDefaultCountry));
    Show(holderOther, !isPlayer);
    Show(holderPlayer, isPlayer);
}

void UIRankUser::WriteName(const std::string& name, bool golden) {
    GoldenText* goldenText = txtGoldenName.get();
    engine::Text* text = txtName.get();
    // A golden name on a row without the golden label falls through to the plain one.
    if (golden && goldenText) {
        for (engine::Text* layer : {goldenText->txtVisual.get(), goldenText->txtMask.get()})
            if (layer) PlainOneLine(layer);
        goldenText->gameObject()->SetActive(true);
        goldenText->Initialize(name, false, "");
        if (text) text->gameObject()->SetActive(false);
        return;
    }
    // The row's previous record may have had a golden name, so that label is hidden again.
    if (goldenText) goldenText->gameObject()->SetActive(false);
    if (!text) return;
    text->gameObject()->SetActive(true);
    PlainOneLine(text);
    UIExtention::AdjustContentTextInLine(text, text->rectTransform()->rect().width, name, true);
}

int UIRankUser::RecordAvatarId(const DataUser& user) {
    // A server's entry carries its avatar in the field; a generated player
    // (constructed with -1 there) carries the avatar it drew in "avatar_id".
    return user.avatarId >= 0 ? user.avatarId : user.Get<std::int32_t>(kAvatarIdKey);
}

void UIRankUser::ShowAvatar(const DataUser& user) {
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data || !data->avatarContainer) return;
    const auto& avatars = data->avatarContainer->container;
    // With no entries the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (avatars.empty()) return;
    // Ids from records are forced into range: with ten avatars 25 becomes 9. The player's own id
    // is used as it is.
    const int id = isPlayer ? DataManager::GET_ID_ITEM_USING(ItemType::Avatar, kDefaultAvatarId)
                            : std::clamp(RecordAvatarId(user), 0, static_cast<int>(avatars.size()) - 1);
    if (const auto item = data->avatarContainer->GetItemObject(id, ItemType::Avatar))
        imgAvatar->set_sprite(item->icon);
}

void UIRankUser::SetTextLevel(int level) {
    engine::Text* text = txtLevel.get();
    if (!text) return;
    if (!prefixLevelValue.empty()) {
        // The leading space separates label and number, so level 7 is passed as " 7".
        UIExtention::SetText(text, prefixLevelValue, zentrik::sdk::StateCapText::FirstCap,
                             zentrik::sdk::FormatText::F_String, engine::FormatArg(" " + std::to_string(level)));
    } else {
        text->set_text(std::to_string(level));
    }
}

engine::Text* UIRankUser::txtRank() const {
    if (isPlayer && txtRankPlayer) return txtRankPlayer.get();
    return txtRanking.get();
}

void UIRankUser::SetScore(int score) {
    // Unlike txtRank, this has no fallback: a player's row without its own score label shows no
    // score.
    engine::Text* text = isPlayer ? txtScoreLeaguesPlayer.get() : txtScoreLeagues.get();
    if (text) text->set_text(std::to_string(score));
}

void UIRankUser::VisualZone(int zone) {
    // The three parts exclude each other; a zone other than 0, 1 or 2 hides them all.
    if (engine::Transform* v = visual.get()) v->gameObject()->SetActive(zone == 0);
    Show(objPromotionZone, zone == 1);
    Show(objWarningZone, zone == 2);
}
