/*
 * Runs the opponent search of a PvP race as a chain of timed steps. Show resets what an earlier
 * run left changed and looks up the managers, so it must come before StartMatching, which asks for
 * the opponent and starts the FindUser routine. That routine swaps generated users on the
 * opponent's card until the manager's callback has set isFindUserComplete, then puts the real data
 * there, and onFound plays the versus moment, zooms out and hides the popup. The tweens made here
 * carry the popup as their id, so OnDisable can end them together.
 */
#include "modes/pvp/UIPvPMatching.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/DataUserManager.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/PvPManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "online/UserManager.h"

namespace {

namespace ui = engine::ui;

constexpr float kMatchCardWidth = 420.0f;
constexpr float kMatchCardHeight = 520.0f;
constexpr float kMatchAvatar = 200.0f;

// The slot stays at its anchor and the holder inside it has the start and end positions. Both are
// offsets within the slot, so a start of (-600, 0) lies 600 units to the left of the resting place
// (0, 0).
UIMatchingInforUserPvP* BuildMatchCard(ui::Node& body, const std::string& name, glm::vec2 anchor, glm::vec2 start) {
    ui::Node slot = ui::Node(body, name).Rect(anchor, {kMatchCardWidth, kMatchCardHeight});
    auto* card = slot.go()->AddComponent<UIMatchingInforUserPvP>();
    ui::Node holder = ui::Node(slot, "InforHolder").Rect({0.5f, 0.5f}, {kMatchCardWidth, kMatchCardHeight}).Image("bg_card");
    card->inforHolder = holder.rect();
    card->startPositionInfor = start;
    card->endPositionInfor = {0.0f, 0.0f};
    // The offset is -200 / 2 - 30 = -130 from the card's top edge, which leaves a 30-unit gap
    // above an avatar placed by its centre.
    card->imgAvatar = ui::Node(holder, "ImgAvatar")
                          .Rect({0.5f, 1.0f}, {kMatchAvatar, kMatchAvatar}, {0.0f, -kMatchAvatar / 2.0f - 30.0f})
                          .Image("avatar_1")
                          .Clickless()
                          .image();
    card->imgCountry = ui::Node(holder, "ImgCountry")
                           .Rect({0.5f, 0.5f}, {80.0f, 54.0f}, {0.0f, -40.0f})
                           .Image("")
                           .Clickless()
                           .image();
    card->txtName = ui::Node(holder, "TxtName")
                        .Rect({0.5f, 0.0f}, {kMatchCardWidth - 40.0f, 70.0f}, {0.0f, 130.0f})
                        .Text("", level_challenge_parts::kFont)
                        .Clickless()
                        .text();
    card->txtPoinPvP = ui::Node(holder, "TxtPoinPvP")
                           .Rect({0.5f, 0.0f}, {kMatchCardWidth - 40.0f, 60.0f}, {0.0f, 60.0f})
                           .Text("0", level_challenge_parts::kFont)
                           .Clickless()
                           .text();
    card->fxFindUser = ui::Node(holder, "FxFindUser").Stretch().Image("fx_glow", glm::vec4(1.0f, 1.0f, 1.0f, 0.25f)).Clickless().Active(false).go();
    card->fxFindUserComplete = ui::Node(holder, "FxFindUserComplete").Stretch().Image("fx_glow", glm::vec4(1.0f, 0.9f, 0.3f, 0.35f)).Clickless().Active(false).go();
    return card;
}

} // namespace

void UIPvPMatching::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // onFound leaves the popup scaled to kZoomScale and its body faded out, so a popup shown again
    // needs both put back.
    if (mainPopUp) mainPopUp->set_localScale(glm::vec3(1.0f));
    if (UIMatchingInforUserPvP* card = opponentInfor.get()) card->SetStartPositionInfor();
    if (engine::CanvasGroup* group = bodyGroup.get()) {
        group->alpha = 0.0f;
        engine::DOFade(group, 1.0f, kFadeInSeconds).SetId(this);
    }
    GameManager* game = GameManager::Instance();
    pvPManager = game ? game->GetManagerComponent<PvPManager>() : nullptr;
    userManager = game ? game->GetManagerComponent<UserManager>() : nullptr;
    if (engine::Image* red = redBg.get()) {
        glm::vec4 colour = red->color();
        colour.a = 0.0f;
        red->set_color(colour);
    }
    if (vs) vs->gameObject()->SetActive(false);
    // The bar starts kLineDistance back along its own rotation, so that the tween to (0, 0) in
    // StartMatching slides it in that direction: at 0 degrees it starts at (-5000, 0), at 90
    // degrees at (0, -5000).
    if (engine::RectTransform* bar = line.get()) {
        const float angle = glm::radians(bar->localEulerAngles().z);
        bar->set_anchoredPosition({-kLineDistance * std::cos(angle), -kLineDistance * std::sin(angle)});
    }
}

// Clearing findUser_ keeps a later StartMatching from stopping a routine that is gone. The Kill
// also reaches the versus delay and the zoom, so a popup disabled during them does not go on to
// hide itself and report.
void UIPvPMatching::OnDisable() {
    if (findUser_ != 0) StopCoroutine(findUser_);
    findUser_ = 0;
    engine::DOTween::Kill(this);
}

void UIPvPMatching::showThrowAway() {
    UIMatchingInforUserPvP* card = opponentInfor.get();
    if (!card) return;
    ++countThrowAway;
    card->Initialize(userManager ? userManager->GenUserInPvP() : std::make_shared<DataUser>());
}

void UIPvPMatching::StartMatching(std::function<void()> loadDone, std::function<void()> matchingDone) {
    // Reset before MatchingData is called: a callback that ran at once would otherwise have its
    // result overwritten, and the search would not end.
    isFindUserComplete = false;
    countThrowAway = 0;
    engine::Ref<UIPvPMatching> self(this);
    if (PvPManager* manager = pvPManager.get()) {
        // The callback tests its Ref because the answer may come after the popup is gone; loadDone
        // is then dropped too.
        manager->MatchingData([self, loadDone = std::move(loadDone)] {
            if (!self) return;
            self->isFindUserComplete = true;
            if (loadDone) loadDone();
        });
    } else {
        engine::Log::Error("UIPvPMatching: no PvP manager beside the game manager; no opponent is found");
    }
    master::DataUserManager* store = master::DataUserManager::Instance();
    if (UIMatchingInforUserPvP* card = playerInfor.get()) {
        card->Initialize(store ? store->GetDataUser() : std::make_shared<DataUser>());
        card->IntroInfor({});
    }
    if (engine::RectTransform* bar = line.get()) engine::DOAnchorPos(bar, {0.0f, 0.0f}, kLineSeconds).SetId(this);
    showThrowAway();
    if (UIMatchingInforUserPvP* card = opponentInfor.get()) card->IntroInfor({});
    if (findUser_ != 0) StopCoroutine(findUser_);
    findUser_ = StartCoroutine(FindUser(std::move(matchingDone)));
}

engine::Routine UIPvPMatching::FindUser(std::function<void()> matchingDone) {
    // k runs from 10 to 14, the + 1 making up for Range's exclusive upper bound. The loop makes k
    // + 1 passes even if the opponent is ready early; with k = 10 that is 11, and countThrowAway
    // ends at 12 because StartMatching has shown one already.
    const int k = engine::Random::Range(kMinShuffle, kMaxShuffle + 1);
    for (int i = 0; i < k + 1; ++i) {
        showThrowAway();
        const float wait = opponentInfor ? opponentInfor->VisualFindUser() : UIMatchingInforUserPvP::kFindSeconds;
        co_await engine::WaitForSeconds(wait);
    }
    // A slow answer prolongs the shuffle one user at a time. The flag is read between waits, so
    // the current wait runs out before the real opponent is shown.
    while (!isFindUserComplete) {
        showThrowAway();
        const float wait = opponentInfor ? opponentInfor->VisualFindUser() : UIMatchingInforUserPvP::kFindSeconds;
        co_await engine::WaitForSeconds(wait);
    }
    // No wait follows in this routine, so OnDisable has nothing left to stop.
    findUser_ = 0;
    UIMatchingInforUserPvP* card = opponentInfor.get();
    if (!card) {
        onFound(std::move(matchingDone));
        co_return;
    }
    card->Initialize(pvPManager ? pvPManager->GetOpponentData() : std::make_shared<DataUser>());
    engine::Ref<UIPvPMatching> self(this);
    card->VisualFindUserComplete([self, matchingDone = std::move(matchingDone)]() mutable {
        if (self) self->onFound(std::move(matchingDone));
    });
}

void UIPvPMatching::onFound(std::function<void()> matchingDone) {
    if (engine::Image* red = redBg.get()) engine::DOFade(red, 1.0f, kRedFadeSeconds).SetId(this);
    if (engine::SkeletonGraphic* versus = vs.get()) {
        versus->gameObject()->SetActive(true);
        versus->AnimationState().SetAnimation(0, kVersusIn, false);
        versus->AnimationState().AddAnimation(0, kVersusIdle, true, 0.0f);
    }
    engine::Ref<UIPvPMatching> self(this);
    engine::DOVirtual::DelayedCall(kVersusSeconds, [self, matchingDone = std::move(matchingDone)] {
        if (!self) return;
        engine::Sequence zoom = engine::DOTween::Sequence();
        zoom.SetId(self.get());
        if (self->mainPopUp) zoom.Insert(0.0f, engine::DOScale(self->mainPopUp.get(), kZoomScale, kZoomSeconds));
        if (self->bodyGroup) zoom.Insert(0.0f, engine::DOFade(self->bodyGroup.get(), 0.0f, kZoomSeconds));
        // With neither target the sequence would have no length; the interval keeps the same
        // kZoomSeconds before the popup hides.
        if (!self->mainPopUp && !self->bodyGroup) zoom.AppendInterval(kZoomSeconds);
        zoom.OnComplete([self, matchingDone] {
            // Hide may disable the popup, and OnDisable then kills this sequence, which can free
            // the running lambda along with its captures. The local copies keep the popup
            // reference and the callback usable until done has been called.
            const engine::Ref<UIPvPMatching> popup = self;
            const std::function<void()> done = matchingDone;
            if (popup) popup->Hide();
            if (done) done();
        });
    }, false).SetId(this);
}

engine::Prefab UIPvPMatching::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<UIPvPMatching>();
        // Created before the body, so as the earlier sibling it draws behind the cards; its alpha
        // starts at 0 for onFound to fade in.
        popup->redBg = ui::Node(root, "RedBg").Stretch().Image("", glm::vec4(0.75f, 0.1f, 0.1f, 0.0f)).Clickless().image();
        ui::Node body = parts::Body(root, popup);
        popup->bodyGroup = body.go()->AddComponent<engine::CanvasGroup>();
        parts::Title(body, "PvP");
        popup->line = ui::Node(body, "Line")
                          .Rect({0.5f, 0.5f}, {20.0f, 900.0f})
                          .Image("", glm::vec4(1.0f, 1.0f, 1.0f, 0.8f))
                          .Clickless()
                          .rect();
        popup->playerInfor = BuildMatchCard(body, "PlayerInfor", {0.26f, 0.5f}, {-600.0f, 0.0f});
        popup->opponentInfor = BuildMatchCard(body, "OpponentInfor", {0.74f, 0.5f}, {600.0f, 0.0f});
        ui::Node versus = ui::Node(body, "Vs").Rect({0.5f, 0.5f}, {200.0f, 160.0f});
        auto versusData = std::make_shared<engine::SkeletonData>();
        versusData->name = kVersusSkeleton;
        versusData->animations = {engine::Animation{kVersusIn, kVersusInSeconds, {}},
                                  engine::Animation{kVersusIdle, kVersusIdleSeconds, {}}};
        versusData->skins = {"default"};
        auto* figure = versus.go()->AddComponent<engine::SkeletonGraphic>();
        figure->skeletonDataName = kVersusSkeleton;
        figure->set_skeletonData(std::move(versusData));
        figure->set_raycastTarget(false);
        ui::Node(versus, "TxtVs").Stretch().Text("VS", parts::kBigFont).Clickless();
        // Hidden until onFound; the text is a child, so it appears and goes with the figure.
        versus.go()->SetActive(false);
        popup->vs = figure;
        return root.go();
    }};
}
