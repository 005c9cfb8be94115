/*
 * Offers a revive when a level is lost and, if the player declines, passes the loss on. ShowRevive
 * picks the popup for the cause of the loss, shows it and hands it the result callback through
 * SetCallBack. An offer that is paid reports (true, seconds); closing first slides through the
 * stake panels, then hands the report to UIQuitGamePopup when a streak is at risk, or to GiveUp,
 * which reports (false, 0) after the full-screen ad call. DataManager::NumberOutTimeLevel is the
 * step that sets prices and times, and both popups raise it after a revive.
 */
#include "flow/level_screens/UIRevivePopup.h"

#include <string>

#include "ads/AdsHelperWrapper.h"
#include "board/controllers/AbsLevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/HeartManager.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/GameLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/level_challenge/VisualGiftLevelChallenge.h"
#include "flow/level_screens/ReviveOffers.h"
#include "flow/level_screens/StakeStrip.h"
#include "flow/level_screens/UIQuitGamePopup.h"
#include "flow/level_screens/UIRevivePopupByBomb.h"
#include "flow/level_screens/UIRevivePopupByGrass.h"
#include "shop/PacksInRevice.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;

namespace {

constexpr float kButtonWidth = 260.0f;
constexpr float kButtonHeight = 200.0f;
constexpr int kFont = GameLook::kBodySize;
constexpr float kOfferSpacing = 40.0f;
// The offer slot hangs under the body.
constexpr float kPackSlotY = -170.0f;
// The gift chest on the stake panel.
constexpr float kReviveGiftChestSize = 320.0f;

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

// The label form of a revive time: 30 gives "+30s".
std::string Seconds(int seconds) { return "+" + std::to_string(seconds) + "s"; }

} // namespace

void UIRevivePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIRevivePopup> self(this);
    // Each listener keeps a Ref and tests it at the tap, so a tap that finds no popup does
    // nothing. Buttons absent from the tree are skipped.
    auto wire = [self](const engine::Ref<engine::Button>& button, void (UIRevivePopup::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UIRevivePopup* popup = self.get()) (popup->*action)();
            });
    };
    wire(closeButton, &UIRevivePopup::Close);
    wire(reviveAdsButton, &UIRevivePopup::ReviveByAds);
    wire(reviveGoldButton, &UIRevivePopup::ReviveByGold);
    wire(reviveTicketButton, &UIRevivePopup::ReviveByTicket);
    // The setting is read once here, so a change to it later does not reach a popup that is
    // already initialised.
    if (engine::GameObject* hold = _holdToSeeWholeGame.get()) hold->SetActive(ConfigManager::CF_HoldToSeeWholeGame());
}

// Puts the popup back to its first panel. SetCallBack has to come after this, since it switches on
// the stake panels that are hidden here and refills listPosition.
void UIRevivePopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    listPosition.clear();
    // An earlier showing may have ended with the strip slid to another panel.
    if (engine::RectTransform* strip = holderAll.get()) strip->set_anchoredPosition({0.0f, 0.0f});
    for (auto& panel : holders)
        if (panel) panel->gameObject()->SetActive(false);
    // The offers panel is the one that always shows; the others depend on what is at stake.
    if (!holders.empty() && holders[0]) holders[0]->gameObject()->SetActive(true);
    if (engine::RectTransform* body = popupRect.get()) {
        // Switched on again because HoldToSeeWholeGame turns the body off while it is held.
        body->gameObject()->SetActive(true);
        // Starts one screen height above its anchor and drops to kBodyRestY.
        body->set_anchoredPosition({0.0f, static_cast<float>(engine::Screen::height())});
        engine::DOAnchorPosY(body, kBodyRestY, kBodyInSeconds).SetEase(engine::Ease::OutQuart);
    }
    FillOffers(DataManager::NumberOutTimeLevel);
    ShowHeartStake();
    if (PacksInRevice* slot = packsInRevice.get()) {
        engine::Ref<UIRevivePopup> self(this);
        // Bonus time bought in the slot takes its own way, onBuyBonusTime, not the Revived path of
        // the three offers.
        slot->Show([self](int seconds) {
            if (UIRevivePopup* popup = self.get()) popup->onBuyBonusTime(seconds);
        });
    }
}

// i is the revive step. Only the ads button is switched here, by a count other than 0; gold and
// ticket get their texts and keep whatever visibility they have.
void UIRevivePopup::FillOffers(int i) {
    ConfigManager* config = ConfigManager::Instance();
    SetShown(reviveAdsButton, config->GetNumberItemReviveByAds(i) != 0);
    SetText(txtTimeAds, Seconds(config->GetReviveTimeByAds(i)));
    SetText(goldText, std::to_string(config->GetReviveByGold(i)));
    SetText(txtTimeGold, Seconds(config->GetReviveTimeByGold(i)));
    SetText(txtTicket, "x" + std::to_string(config->GetNumberItemReviveByTicket(i)));
    SetText(txtTimeTicket, Seconds(config->GetReviveTimeByTicket(i)));
}

// The line shows only in Classic mode with hearts in use; elsewhere it is switched off, as a
// reused popup may still have it on.
void UIRevivePopup::ShowHeartStake() {
    engine::Text* line = txtHeartStake.get();
    if (!line) return;
    const bool hearts = HeartManager::IsActiveHeart() && GameManager::CurrentMode == EGameMode::Classic;
    line->gameObject()->SetActive(hearts);
    if (!hearts) return;
    // The play took a heart at its start; giving up keeps it, a win gives it back.
    line->set_text(GameManager::CacheAddHeart ? kHeartLost : kHeartKept);
}

// The revive methods take their seconds from these three. FillOffers reads the same getters at the
// same step, so the label and the time granted agree.
int UIRevivePopup::SecondsByAds(int i) const { return ConfigManager::Instance()->GetReviveTimeByAds(i); }
int UIRevivePopup::SecondsByGold(int i) const { return ConfigManager::Instance()->GetReviveTimeByGold(i); }
int UIRevivePopup::SecondsByTicket(int i) const { return ConfigManager::Instance()->GetReviveTimeByTicket(i); }

// Besides keeping the callback, this decides which stakes the close button has to step through, so
// it runs once per showing, after Show.
void UIRevivePopup::SetCallBack(CallBack callback) {
    callBack = std::move(callback);
    // Gives null for an index past the end, so a tree with fewer panels just shows fewer stakes.
    auto panel = [this](std::size_t index) -> engine::RectTransform* {
        return index < holders.size() ? holders[index].get() : nullptr;
    };
    // Panel 1 is the gift and panel 2 the keys, in the order BuildTree adds them.
    if (GameManager::StateLevelChallenge == 1) {
        if (engine::RectTransform* gift = panel(1)) gift->gameObject()->SetActive(true);
        if (VisualGiftLevelChallenge* chest = giftLevelChallenge.get()) chest->IdleFail();
    }
    // Having the pass active is not enough: with 0 points there is nothing to lose and the panel
    // stays hidden.
    if (GameManager::IsActiveBattlePass && GameManager::CurrentPointBattlePass > 0) {
        if (engine::RectTransform* keys = panel(2)) keys->gameObject()->SetActive(true);
        SetText(txtKeyValue, std::to_string(GameManager::CurrentPointBattlePass));
    }

    // Comes last, because the layout has to see which panels have been switched on.
    StakeStrip::LayOut(holderAll.get(), holders, listPosition);
}

// A time of 0 or less leaves the popup open with its offers. Unlike the three offers, this leaves
// NumberOutTimeLevel alone, so the next showing offers the same step.
void UIRevivePopup::onBuyBonusTime(int seconds) {
    if (seconds <= 0) return;
    if (callBack) callBack(true, seconds);
    Hide();
}

// Only reports; the callers raise the counter and hide the popup themselves.
void UIRevivePopup::Revived(int seconds) {
    // Once reported, a late tap or ad result finds nothing to report to.
    CallBack report = std::move(callBack);
    callBack = {};
    if (report) report(true, seconds);
}

// The step is read once, so price and seconds belong together. With the counter at 1, both come
// from step 1, and a successful revive leaves it at 2.
void UIRevivePopup::ReviveByGold() {
    const int i = DataManager::NumberOutTimeLevel;
    const int seconds = SecondsByGold(i);
    engine::Ref<UIRevivePopup> self(this);
    // A false result ends this call without a revive. The lambda starts the method over if the
    // popup still shows, reading step and price again.
    if (!ReviveOffers::PayGold(uiManager.get(), ConfigManager::Instance()->GetReviveByGold(i), "UIRevivePopup",
                               [self] {
                                   if (self && self->isShowing()) self->ReviveByGold();
                               }))
        return;
    // The report runs before the counter goes up, so the callback still sees the step that was
    // paid for.
    Revived(seconds);
    DataManager::NumberOutTimeLevel += 1;
    Hide();
}

// The ticket twin of ReviveByGold, with the same order: pay, report, raise the counter, hide.
void UIRevivePopup::ReviveByTicket() {
    const int i = DataManager::NumberOutTimeLevel;
    const int seconds = SecondsByTicket(i);
    engine::Ref<UIRevivePopup> self(this);
    if (!ReviveOffers::PayTicket(uiManager.get(), ConfigManager::Instance()->GetNumberItemReviveByTicket(i),
                                 "UIRevivePopup", [self] {
                                     if (self && self->isShowing()) self->ReviveByTicket();
                                 }))
        return;
    Revived(seconds);
    DataManager::NumberOutTimeLevel += 1;
    Hide();
}

void UIRevivePopup::ReviveByAds() {
    // Read at the tap, so the time granted is the one on the button when the ad was asked for.
    const int seconds = SecondsByAds(DataManager::NumberOutTimeLevel);
    engine::Ref<UIRevivePopup> self(this);
    // The first lambda tells whether the popup is still there and showing. The second uses the
    // popup without testing it, so it relies on that answer.
    ReviveOffers::AskAd([self] { return self && self->isShowing(); },
                        [self, seconds] {
                            UIRevivePopup* popup = self.get();
                            popup->Revived(seconds);
                            popup->Hide();
                            DataManager::NumberOutTimeLevel += 1;
                        });
}

void UIRevivePopup::Close() {
    // While SlideNext returns true the tap only moves to the next stake. The callback stays in
    // place, so the offers can still be taken; only a tap after the last stake leaves.
    if (StakeStrip::SlideNext(holderAll.get(), listPosition)) return;
    // The report goes with the player: to the quit popup when a streak is at
    // stake, else to giving up at once.
    CallBack report = std::move(callBack);
    callBack = {};
    // Falls back to the global manager when the popup holds none.
    UIManager* manager = uiManager ? uiManager.get() : UIManager::Instance();
    // The streak check is a method of the popup and reads its panels, so the popup is shown first
    // and hidden again below if nothing is at stake.
    UIQuitGamePopup* quit = manager->ShowPopup<UIQuitGamePopup>();
    if (quit && quit->CheckAnyLoseStreak()) {
        Hide();
        // Captures the report but not this popup, which is already hidden. The report is held
        // twice from here on: closing the quit popup gives up through this copy, while a revive
        // there reports through the one passed to ShowVisualPopup.
        quit->AddActionClose([report] { GiveUp(report); });
        quit->SetTextButton("retry");
        quit->ShowVisualPopup(report, true, false);
        return;
    }
    // The quit popup may be null, in which case the player gives up at once, without a warning.
    if (quit) quit->Hide();
    GiveUp(std::move(report));
    Hide();
}

// Needs no popup instance, so it can run from the quit popup's close action after this popup has
// gone.
void UIRevivePopup::GiveUp(CallBack report) {
    if (GameManager::StateLevelChallenge == 1) DataManager::Instance()->SkipLevelChallenge();
    // The loss is reported from the callback, not here, so the code that handles it does not start
    // before ShowFull calls back.
    AdsHelperWrapper::ShowFull(
        kPlacementLose,
        [report = std::move(report)] {
            if (report) report(false, 0);
            // The golden event's streak step shown so far gives way to the one the loss left.
            if (EventGoldenManager* golden = EventGoldenManager::Current(); golden && golden->IsEventActive())
                golden->UpdateMultiPointAndSave();
        },
        GameManager::CurrentLevel);
}

// The dim image sits on the root itself, where HoldToSeeWholeGame looks for it.
engine::GameObject* UIRevivePopup::NewRoot(engine::Transform* parent, const std::string& name) {
    ui::Node root(parent, name);
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
    return root.go();
}

// Fills the tree under a popup that already sits on its root object, and stores in its fields the
// parts that the other methods use.
void UIRevivePopup::BuildTree(UIRevivePopup* popup, const char* title) {
    ui::Node root = ui::Node::Of(popup->gameObject());
    ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPanelWidth, 1100.0f}).Image("bg_popup");
    popup->popupRect = body.rect();
    popup->mainPopUp = body.rect();
    ui::Node(body, "Title").Rect({0.5f, 1.0f}, {kPanelWidth, 140.0f}, {0.0f, -90.0f}).Text(title, GameLook::kHeadingSize);
    popup->closeButton = ui::Node(body, "BtnClose")
                             .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                             .Image("btn_close")
                             .Button()
                             .button();

    // Left empty here; ShowHeartStake writes the line or hides it.
    popup->txtHeartStake = ui::Node(body, "TxtHeartStake")
                               .Rect({0.5f, 1.0f}, {kPanelWidth - 80.0f, 90.0f}, {0.0f, -205.0f})
                               .Text("", kFont)
                               .text();

    ui::Node view = ui::Node(body, "HolderView").Rect({0.5f, 0.45f}, {kPanelWidth, 700.0f});
    // Anchored and pivoted at the left edge, so an x of 0 shows the first panel and a negative x
    // brings in those to its right.
    ui::Node strip = ui::Node(view, "HolderAll").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size(
        {kPanelWidth, 0.0f});
    popup->holderAll = strip.rect();
    // The order is a contract: SetCallBack finds the gift at index 1 and the keys at index 2.
    const char* names[] = {"HolderOffers", "HolderGiftLevelChallenge", "HolderKeys"};
    std::vector<ui::Node> panels;
    for (const char* name : names) {
        // All three start at the same place, each as wide as the view; StakeStrip::LayOut gives
        // the shown ones their positions.
        ui::Node panel = ui::Node(strip, name).Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size(
            {kPanelWidth, 0.0f});
        popup->holders.emplace_back(panel.rect());
        panels.push_back(panel);
    }

    // The offers shown are spread over the panel's middle, whichever of
    // them the settings leave out.
    ui::Node offers = ReviveOffers::OfferRow(panels[0], "Offers", kOfferSpacing);
    const glm::vec2 size{kButtonWidth, kButtonHeight};
    popup->reviveAdsButton =
        ReviveOffers::OfferButton(offers, "BtnReviveAds", "btn_ads", "icon_ads", size, kFont, nullptr, &popup->txtTimeAds)
            .button();
    popup->reviveGoldButton = ReviveOffers::OfferButton(offers, "BtnReviveGold", "btn_gold", "icon_gold", size, kFont,
                                                        &popup->goldText, &popup->txtTimeGold)
                                  .button();
    popup->reviveTicketButton = ReviveOffers::OfferButton(offers, "BtnReviveTicket", "btn_ticket", "icon_ticket", size,
                                                          kFont, &popup->txtTicket, &popup->txtTimeTicket)
                                    .button();
    // Starts hidden. FillOffers writes its texts but does not switch it on.
    popup->reviveTicketButton->gameObject()->SetActive(false);

    ui::Node(panels[1], "GiftLabel").Rect({0.5f, 0.8f}, {800.0f, 120.0f}).Text("You will lose the gift!", kFont);
    popup->giftLevelChallenge = VisualGiftLevelChallenge::Build(panels[1].go()->transform(), {kReviveGiftChestSize, kReviveGiftChestSize},
                                                                {0.0f, -60.0f});
    ui::Node(panels[2], "KeyLabel").Rect({0.5f, 0.6f}, {800.0f, 120.0f}).Text("You will lose your keys", kFont);
    popup->txtKeyValue = ui::Node(panels[2], "KeyValue").Rect({0.5f, 0.4f}, {300.0f, 100.0f}).Text("0", 56).text();

    popup->packsInRevice = GameScene::BuildPacksInRevice(body, kPackSlotY);

    // A child of the root, not of the body: the body is switched off while the button is held, and
    // the button must stay alive to receive the release.
    ui::Node hold = ui::Node(root, "HoldToSeeWholeGame").Rect({0.5f, 0.05f}, {300.0f, 120.0f}).Image("btn_eye");
    popup->_holdToSeeWholeGame = hold.go();
    auto* trigger = hold.go()->AddComponent<engine::EventTrigger>();
    engine::Ref<UIRevivePopup> self(popup);
    for (const bool down : {true, false}) {
        engine::EventTrigger::Entry entry;
        entry.eventID = down ? engine::EventTriggerType::PointerDown : engine::EventTriggerType::PointerUp;
        // down is captured by value, so the press entry passes true and the release entry false to
        // the same method.
        entry.callback.Subscribe([self, down](engine::PointerEventData&) {
            if (UIRevivePopup* p = self.get()) p->HoldToSeeWholeGame(down);
        });
        trigger->triggers.push_back(std::move(entry));
    }
}

// Hides the panel and clears the dim so the board can be seen, and puts both back on release.
void UIRevivePopup::HoldToSeeWholeGame(bool holding) {
    if (engine::RectTransform* body = popupRect.get()) body->gameObject()->SetActive(!holding);
    if (engine::Image* dim = gameObject()->GetComponent<engine::Image>()) {
        glm::vec4 color = dim->color();
        // Only the alpha changes, so the image stays in place; the release returns to the same
        // kDimAlpha that NewRoot set.
        color.a = holding ? 0.0f : kDimAlpha;
        dim->set_color(color);
    }
}

engine::Prefab UIRevivePopup::Template() { return MakeTemplate<UIRevivePopup>("Out of time!"); }

namespace {

// Shared by the three popup types. T needs StaticTypeName and a SetCallBack that takes whole
// seconds.
template <typename T>
void OpenRevive(std::function<void(bool revived, float seconds)> result) {
    T* popup = UIManager::Instance()->ShowPopup<T>();
    // Without a popup nobody could answer, so the loss is reported at once and the caller is not
    // left waiting.
    if (!popup) {
        engine::Log::Warning(std::string("The revive popup ") + std::string(T::StaticTypeName()) + " is not loaded");
        if (result) result(false, 0.0f);
        return;
    }
    // Turns the popup's whole seconds into the float the caller expects: 30 becomes 30.0.
    popup->SetCallBack([result](bool revived, int seconds) {
        if (result) result(revived, static_cast<float>(seconds));
    });
}

// The first prefab registered under a name stays, so repeated registration does no harm.
void RegisterTemplate(engine::Prefab prefab) {
    if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

} // namespace

// Has to run before ShowRevive, which can open only popups that are loaded. All three types are
// registered together because the cause is known only at the loss.
void UIRevivePopup::RegisterTemplates() {
    RegisterTemplate(UIRevivePopup::Template());
    RegisterTemplate(UIRevivePopupByBomb::Template());
    RegisterTemplate(UIRevivePopupByGrass::Template());
}

void UIRevivePopup::ShowRevive(ELoseBy cause, std::function<void(bool revived, float seconds)> result) {
    switch (cause) {
    case ELoseBy::BOMB: OpenRevive<UIRevivePopupByBomb>(std::move(result)); break;
    case ELoseBy::GRASS: OpenRevive<UIRevivePopupByGrass>(std::move(result)); break;
    // Every cause other than BOMB and GRASS gets the popup titled "Out of time!".
    default: OpenRevive<UIRevivePopup>(std::move(result)); break;
    }
}
