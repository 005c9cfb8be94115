#include "modes/pvp_challenge/UIPVPChallengeMatching.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"

namespace ui = engine::ui;

void UIPVPChallengeMatching::Show(std::function<void()> onClose) { PopupUI::Show(std::move(onClose)); }

void UIPVPChallengeMatching::OnDisable() { engine::DOTween::Kill(this); }

void UIPVPChallengeMatching::StartMatching(std::function<void()> onDataLoaded, std::function<void()> onMatched,
                                           std::shared_ptr<DataUser> player, std::shared_ptr<DataUser> opponent) {
    if (UIDataUserInforPVPChallenge* panel = playerInfor.get())
        panel->SetUpUI(player.get(), "YOU", ModePVPChallengeManager::ScorePVPChallenge());
    if (UIDataUserInforPVPChallenge* panel = opponentInfor.get())
        panel->SetUpUI(opponent.get(), opponent ? opponent->name : std::string(),
                       opponent ? opponent->Get<int>(ModePVPChallengeManager::kKeyPointPvp) : 0);
    if (onDataLoaded) onDataLoaded();
    engine::Ref<UIPVPChallengeMatching> self(this);
    engine::DOVirtual::DelayedCall(kBeforeSeconds + kArenaSeconds + kAfterSeconds, [self, onMatched] {
        if (onMatched) onMatched();
        if (self) self->Hide();
    }, false).SetId(this);
}

engine::Prefab UIPVPChallengeMatching::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<UIPVPChallengeMatching>();
        ui::Node body = parts::Body(root, popup);
        parts::Title(body, "PvP");
        auto panel = [&body](const char* name, glm::vec2 anchor) {
            pvp_challenge_look::Card card = pvp_challenge_look::BuildCard(body, name, anchor);
            auto* infor = card.root->AddComponent<UIDataUserInforPVPChallenge>();
            infor->img_AvatarIcon = card.avatar;
            infor->img_FlagIcon = card.flag;
            infor->txt_NameUser = card.name;
            infor->txt_ScoreRank = card.score;
            infor->widthTextName = 340.0f;
            return infor;
        };
        popup->playerInfor = panel("PlayerInfor", {0.25f, 0.55f});
        popup->opponentInfor = panel("OpponentInfor", {0.75f, 0.55f});
        ui::Node(body, "Vs").Rect({0.5f, 0.55f}, {120.0f, 100.0f}).Text("VS", parts::kBigFont).Clickless();
        return root.go();
    }};
}
