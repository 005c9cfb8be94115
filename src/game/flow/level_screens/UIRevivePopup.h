#pragma once
// The second-chance popup of a level lost by time: revive for a rewarded ad,
// for gold or for tickets, and see what giving up loses (a running level
// challenge's gift, the battle-pass keys of this level, the heart the play
// took). It reports to the
// level controller once through its callback: (true, seconds) on a revive,
// (false, 0) when the player gives up. The bomb and grass popups are its
// variants with their own offers.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "ads/AD_State.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/level_screens/StakeStrip.h"
#include "ui/PopupUI.h"

enum class ELoseBy;
class PacksInRevice;
class VisualGiftLevelChallenge;

class UIRevivePopup : public PopupUI {
    COMPONENT(, UIRevivePopup)
public:
    using CallBack = std::function<void(bool revived, int seconds)>;

    static constexpr const char* kPlacementAds = "level_second_chance";
    static constexpr const char* kPlacementLose = "lose_game";
    // Where the body comes to rest, and how long it takes to get there.
    static constexpr float kBodyRestY = 175.0f;
    static constexpr float kBodyInSeconds = 0.5f;
    // The dim over the board behind the popup.
    static constexpr float kDimAlpha = 0.7f;
    // Width of one panel of the strip.
    static constexpr float kPanelWidth = StakeStrip::kPanelWidth;
    // The heart line: giving up loses the heart this play took, or, while
    // the hearts are unlimited, none.
    static constexpr const char* kHeartLost = "If you give up, you lose a heart.";
    static constexpr const char* kHeartKept = "Your hearts are unlimited, so giving up costs no heart.";

    engine::Ref<engine::RectTransform> popupRect;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> reviveAdsButton;
    engine::Ref<engine::Button> reviveGoldButton;
    engine::Ref<engine::Button> reviveTicketButton;
    engine::Ref<engine::Text> txtTimeAds;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> txtTimeGold;
    engine::Ref<engine::Text> txtTicket;
    engine::Ref<engine::Text> txtTimeTicket;
    engine::Ref<engine::Text> txtKeyValue;
    // What giving up costs in hearts, in a classic level while hearts are on:
    // the heart this play took (a win would have given it back), or nothing
    // while the hearts are unlimited.
    engine::Ref<engine::Text> txtHeartStake;
    // The strip and its panels: 0 the offers, 1 the level-challenge gift, 2 the keys.
    engine::Ref<engine::RectTransform> holderAll;
    std::vector<engine::Ref<engine::RectTransform>> holders;
    // The gift at stake, in its failed pose.
    engine::Ref<VisualGiftLevelChallenge> giftLevelChallenge;
    engine::Ref<engine::GameObject> _holdToSeeWholeGame;
    // The offer slot with the safety bundle.
    engine::Ref<PacksInRevice> packsInRevice;

    // Strip offsets that bring each stake panel to where the offers were.
    std::vector<glm::vec2> listPosition;
    CallBack callBack;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void SetCallBack(CallBack callback);
    // The offer pack's purchase: a revive with the bought seconds.
    void onBuyBonusTime(int seconds);

    void ReviveByAds();
    void ReviveByGold();
    void ReviveByTicket();
    // The close button: the next stake panel, else giving up.
    void Close();
    // The heart line as this play stands.
    void ShowHeartStake();
    // While the player holds the look control the popup's body and the dim
    // step aside, so the whole board shows.
    void HoldToSeeWholeGame(bool holding);

    static engine::Prefab Template();
    // Registers the templates of this popup and of its bomb and grass variants.
    static void RegisterTemplates();
    // Opens the revive popup of the cause (bomb, grass, else time); result
    // gets (revived, seconds) once, (false, 0) at once when the popup is not
    // loaded.
    static void ShowRevive(ELoseBy cause, std::function<void(bool revived, float seconds)> result);

protected:
    // The offers for revive index i.
    virtual void FillOffers(int i);
    // Seconds each offer grants for revive index i.
    virtual int SecondsByAds(int i) const;
    virtual int SecondsByGold(int i) const;
    virtual int SecondsByTicket(int i) const;

    // Builds the popup's tree with component T on its root; the time-out
    // and bomb popups show the gold offer, the ticket offer is hidden.
    template <typename T>
    static engine::Prefab MakeTemplate(const char* title);

    static engine::GameObject* NewRoot(engine::Transform* parent, const std::string& name);
    // Builds the children of the popup's root and wires the popup's fields.
    static void BuildTree(UIRevivePopup* popup, const char* title);

    // Gives the level up: a running level challenge counts as played, the
    // interstitial is offered, then report gets (false, 0) and the golden
    // event's streak step catches up.
    static void GiveUp(CallBack report);

private:
    void Revived(int seconds);
};

template <typename T>
engine::Prefab UIRevivePopup::MakeTemplate(const char* title) {
    return engine::Prefab{std::string(T::StaticTypeName()), [title](engine::Transform* parent) {
                              engine::GameObject* root = NewRoot(parent, std::string(T::StaticTypeName()));
                              BuildTree(root->AddComponent<T>(), title);
                              return root;
                          }};
}
