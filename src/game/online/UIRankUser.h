#pragma once
// One line of a ranking list: name (plain or golden), avatar, flag, level,
// rank, and the two layouts of the player's own line and of the others'.
// A row of the recycling list, and a row the rank-change animation can lift
// and settle. Every reference is optional: a row without one skips that part.
//
// Names come from servers and other players: they are written as plain text
// on one line (markup is not read).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GoldenText.h"
#include "ui/IVisualScrollObj.h"
#include "ui/PoolItemScroll.h"

class DataUser;

class UIRankUser : public PoolItemScroll, public IVisualScrollObj {
    COMPONENT(, UIRankUser)
public:
    // The name of the player's own line.
    static constexpr const char* kPlayerName = "You";
    // The avatar of the player when none is equipped.
    static constexpr int kDefaultAvatarId = 1;
    // The game-info key of a generated player's avatar.
    static constexpr const char* kAvatarIdKey = "avatar_id";
    // The flag of a player whose country has none.
    static constexpr const char* kDefaultCountry = "us";
    // The lift and settle: scale and seconds.
    static constexpr float kLiftScale = 1.1f;
    static constexpr float kLiftSeconds = 0.5f;

    engine::Ref<engine::Text> txtName;
    engine::Ref<GoldenText> txtGoldenName;
    engine::Ref<engine::Text> txtRanking;
    engine::Ref<engine::Text> txtScoreLeagues;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::Image> imgCountry;
    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::GameObject> objPromotionZone;
    engine::Ref<engine::GameObject> objWarningZone;
    engine::Ref<engine::GameObject> objPlayer;
    engine::Ref<engine::GameObject> holderPlayer;
    engine::Ref<engine::GameObject> holderOther;
    engine::Ref<engine::Text> txtScoreLeaguesPlayer;
    engine::Ref<engine::Text> txtRankPlayer;
    // String-table key of the level label; empty shows the bare number.
    std::string prefixLevelValue;
    bool isPlayer = false;

    void AnimateRemove(std::function<void()> onComplete) override { PoolItemScroll::AnimateRemove(std::move(onComplete)); }
    void SetActiveVisual(bool on) override;
    void VisualOnStartMove(std::function<void()> done) override;
    void VisualOnEndMove(std::function<void()> done) override;
    // Name ("You" for the player), avatar (the equipped one for the player),
    // flag and layout of the record.
    virtual void SetBaseInfor(const DataUser& user, bool isPlayerRow, bool isGoldenName);

    void SetTextLevel(int level);
    // The rank text in use: the player layout's when this is the player's
    // line and it has one, else the common one.
    engine::Text* txtRank() const;
    void SetScore(int score);
    // 0 shows the visual, 1 the promotion zone, 2 the warning zone.
    void VisualZone(int zone);
    void SetGold(int) {}

    // The avatar a record shows (before clamping to the avatar table): its
    // avatarId, or for a record without one its "avatar_id".
    static int RecordAvatarId(const DataUser& user);

protected:
    void OnDisable() override;

private:
    void WriteName(const std::string& name, bool golden);
    void ShowAvatar(const DataUser& user);
};
