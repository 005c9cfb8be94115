/*
 * Presents one unlocked journey background and passes the claim on when the player leaves.
 * Template builds the node tree and fills the component's references, Initialize wires the
 * buttons, and SetupClaim stores the milestone and clears the state of an earlier showing, so it
 * has to run before the buttons are used. Control then goes straight to AnimationMain, or through
 * OnChangeBG, whose tween sequence applies the background on completion and either calls
 * AnimationMain itself or waits for a button. The flags isClaim and handedOver_ keep a repeated
 * press from starting either step twice.
 */
#include "events/PopUpNewBackgroundJourney.h"

#include <utility>

#include "core/MutilLanguage.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/ElementBGJourney.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "flow/MainScreenUI.h"
#include "ui/ButtonLook.h"
#include "ui/LocalisedLabel.h"

namespace EventJourney {

void PopUpNewBackgroundJourney::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listeners capture a Ref instead of a raw this, and test it on each click before calling
    // the popup.
    engine::Ref<PopUpNewBackgroundJourney> self(this);
    if (engine::Button* tryIt = _btnTryIt.get())
        tryIt->onClick.AddListener([self] {
            if (self) self->OnChangeBG();
        });
    if (engine::Button* next = _btnNext.get())
        next->onClick.AddListener([self] {
            if (self) self->AnimationMain();
        });
    // Closing grants the claim's rewards and goes on, as the next button does.
    if (engine::Button* close = _btnClose.get())
        close->onClick.AddListener([self] {
            if (self) self->AnimationMain();
        });
}

void PopUpNewBackgroundJourney::SetupClaim(const EventJourney::DataRewardJourney& milestone, MainScreenUI* screen,
                                           JourneyPanel* panel, const std::vector<DataResource>& merged) {
    journeyPanel = panel;
    dataResources = merged;
    data = milestone;
    mainScreenUI = screen;
    // Re-arms the hand-over for this claim. If it stayed true, AnimationMain would only hide the
    // popup and the menu's continuation would not run.
    handedOver_ = false;
    if (engine::Animator* animator = _animator.get()) animator->SetBool(_aniMoveInClipName, true);

    // From here to the frame's scale, this undoes what OnChangeBG changed: description shown,
    // try-it button hidden, mask off, header faded and picture enlarged.
    if (engine::GameObject* text = _objShowText.get()) text->SetActive(false);
    if (engine::Button* tryIt = _btnTryIt.get()) tryIt->gameObject()->SetActive(true);
    isClaim = false;
    if (engine::Mask* mask = _mask.get()) mask->set_enabled(true);
    if (engine::Animator* animator = _animator.get()) animator->SetBool(_aniMove, false);
    if (engine::Image* picture = _imgIconBackgroud.get()) picture->gameObject()->SetActive(true);
    for (const engine::Ref<engine::GameObject>& object : _objsDeActive)
        if (engine::GameObject* shown = object.get()) shown->SetActive(true);
    for (const engine::Ref<engine::CanvasGroup>& group : _canvaGroups)
        if (engine::CanvasGroup* faded = group.get()) faded->alpha = 1.0f;
    if (engine::RectTransform* frame = _transScale.get()) {
        // Tweens still running on the frame are killed before the scale is set, otherwise they
        // could overwrite the reset on a later frame.
        engine::DOTween::Kill(frame);
        frame->transform()->set_localScale(glm::vec3(1.0f));
    }

    JourneyManager* journey = JourneyManager::Instance();
    // dataBG is null when there is no background table or the lookup finds nothing. The name is
    // then blank, and OnChangeBG plays its zoom without changing the home page.
    dataBG = journey->DataBGJourneySO() ? journey->DataBGJourneySO()->GetSpriteBG(data.IDSprite) : nullptr;
    spriteBG = journey->GetLoadedBG(data.IDSprite);
    if (engine::Text* name = _txtName.get()) name->set_text(dataBG ? dataBG->NameLocation : std::string());
    // Only the lower bound is adjusted: a milestone for levels 1 to 20 is passed on as 0 to 20,
    // while 21 to 40 stays as it is.
    ElementBGJourney::SetLevelRange(_txtLevel.get(), ShownLevelMin(data.LevelMin), data.LevelMax);
    if (engine::Image* picture = _imgIconBackgroud.get()) picture->set_sprite(spriteBG);
    AudioManager::PlayOnce("SFX_FireWord_One_Short");
}

void PopUpNewBackgroundJourney::OnChangeBG() {
    // Ignores further presses while the first runs, since a second sequence would animate the same
    // frame and apply the background again.
    if (isClaim) return;
    isClaim = true;
    // Next stays hidden during the zoom and returns only after the description has been started.
    if (engine::Button* next = _btnNext.get()) next->gameObject()->SetActive(false);
    engine::Ref<PopUpNewBackgroundJourney> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    // The popup itself serves as the id, which lets OnDisable stop this sequence with Kill(this).
    sequence.SetId(this);
    // A callback takes no time in the sequence, so the header's fade and the zoom both start at 0
    // seconds.
    sequence.AppendCallback([self] {
        PopUpNewBackgroundJourney* popup = self.get();
        if (!popup) return;
        if (engine::Animator* animator = popup->_animator.get()) animator->SetBool(popup->_aniMove, true);
        for (const engine::Ref<engine::CanvasGroup>& group : popup->_canvaGroups)
            if (engine::CanvasGroup* faded = group.get()) engine::DOFade(faded, 0.0f, kFadeOutSeconds).SetId(popup);
    });
    if (engine::RectTransform* frame = _transScale.get()) {
        sequence.Append(engine::DOAnchorPosY(frame, _posYTarget, kZoomSeconds));
        sequence.Join(engine::DOScale(frame->transform(), kZoomScale, kZoomSeconds));
    } else {
        // Without a frame the sequence still lasts 0.4 seconds, so the mask callback and the
        // completion keep their timing.
        sequence.AppendInterval(kZoomSeconds);
    }
    // Inserted at an absolute time: 0.2 seconds is halfway through the 0.4 second zoom. From then
    // on the picture is no longer clipped to the frame.
    sequence.InsertCallback(kMaskOffDelay, [self] {
        if (PopUpNewBackgroundJourney* popup = self.get())
            if (engine::Mask* mask = popup->_mask.get()) mask->set_enabled(false);
    });
    sequence.OnComplete([self] {
        PopUpNewBackgroundJourney* popup = self.get();
        if (!popup) return;
        JourneyManager* journey = JourneyManager::Instance();
        if (popup->dataBG) {
            JourneyManager::OnChangeBG.Raise(popup->spriteBG);
            // The id is stored before the tab redraws its background rows, so the redraw happens
            // with the new choice already in place.
            journey->SetIDBG(popup->data.IDSprite);
            if (JourneyPanel* tab = popup->journeyPanel.get()) tab->RefeshUIElementBGs();
        }
        // With the description turned off in the journey data there is nothing left to wait for,
        // so the popup moves on by itself.
        if (!journey->DataRewardJourneySO().DataReward.IsActiveAnimationText) {
            popup->AnimationMain();
            return;
        }
        if (engine::GameObject* text = popup->_objShowText.get()) text->SetActive(true);
        if (engine::Button* tryIt = popup->_btnTryIt.get()) tryIt->gameObject()->SetActive(false);
        if (popup->dataBG)
            popup->StartCoroutine(popup->IShowText(MutilLanguage::getStringWithKeyNormal(popup->dataBG->KeyDes, "")));
        // The button appears after 0.5 seconds, while the description needs about 0.65 (0.15 wait
        // plus 0.5 fade), so the player can continue slightly before the text is fully visible.
        engine::DOVirtual::DelayedCall(kNextButtonDelay, [self] {
            if (PopUpNewBackgroundJourney* shown = self.get())
                if (engine::Button* next = shown->_btnNext.get()) next->gameObject()->SetActive(true);
        }).SetId(popup);
    });
}

// The text is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's temporary string would dangle after the first wait.
engine::Routine PopUpNewBackgroundJourney::IShowText(std::string text) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.0f;
    co_await engine::WaitForSeconds(kTextWait);
    if (engine::Text* value = _txtValue.get()) value->set_text(text);
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(group, 1.0f, kTextFadeSeconds).SetId(this);
    co_await engine::WaitForSeconds(kTextFadeSeconds);
}

void PopUpNewBackgroundJourney::AnimationMain() {
    // The claim is handed over once, whichever button ends the popup.
    if (!handedOver_) {
        handedOver_ = true;
        MainScreenUI* screen = mainScreenUI.get();
        if (screen) {
            // Panel and lines are copied into the callback so that it does not depend on this
            // popup, which is hidden right after the call. If the tab is gone by then, ShowAction
            // still runs the continuation and the menu sequence does not stall.
            engine::Ref<JourneyPanel> panel = journeyPanel;
            std::vector<DataResource> lines = dataResources;
            screen->MoveInHomePanel([panel, lines] {
                if (JourneyPanel* tab = panel.get())
                    tab->ShowPopupGiftReward(lines);
                else
                    JourneyPanel::ShowAction();
            });
        } else {
            engine::Log::Warning("PopUpNewBackgroundJourney: no main screen to return to; the journey goes on");
            JourneyPanel::ShowAction();
        }
    }
    // Runs on every call, so a press after the hand-over still closes the popup.
    Hide();
}

void PopUpNewBackgroundJourney::OnDisable() {
    isClaim = false;
    if (engine::Animator* animator = _animator.get()) animator->SetBool(_aniMove, false);
    // Stops what carries the popup's id: the zoom sequence, the header and description fades, and
    // the delayed call that shows the next button. Left running, that call could act on a later
    // showing.
    engine::DOTween::Kill(this);
    if (engine::RectTransform* frame = _transScale.get()) engine::DOTween::Kill(frame);
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kPanelWidth = 900.0f;
constexpr float kPanelHeight = 1300.0f;
// Canvas units before the zoom. At a scale of 3.57 the 600 by 420 frame grows to about 2142 by
// 1499, well beyond the panel.
constexpr float kFrameWidth = 600.0f;
constexpr float kFrameHeight = 420.0f;
constexpr int kTitleFont = 60;
constexpr int kTextFont = 40;

} // namespace

engine::Prefab PopUpNewBackgroundJourney::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.7f});
        auto* popup = root.go()->AddComponent<PopUpNewBackgroundJourney>();
        popup->isCache = true;
        ui::Node panel = ui::Node(root, "Panel").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
        popup->mainPopUp = panel.rect();
        // This group is the only one in _canvaGroups, so the fade takes the card, title, name and
        // level range with it. The frame, description and buttons are siblings under the panel and
        // stay visible.
        ui::Node header = ui::Node(panel, "Header").Stretch().Group(1.0f);
        popup->_canvaGroups.emplace_back(header.Get<engine::CanvasGroup>());
        ui::Node card = ui::Node(header, "Card").Stretch().Image("bg_popup");
        popup->_objsDeActive.emplace_back(card.go());
        ui::Node title = ui::Node(header, "TxtTitle").Rect({0.5f, 1.0f}, {kPanelWidth, 120.0f}, {0.0f, -90.0f})
                             .Text("New background!", kTitleFont);
        LocalisedLabel(title.text(), "journey_new_background", "New background!");
        popup->_txtName = ui::Node(header, "TxtName").Rect({0.5f, 1.0f}, {kPanelWidth, 90.0f}, {0.0f, -200.0f})
                              .Text("", kTitleFont).text();
        popup->_txtLevel = ui::Node(header, "TxtLevel").Rect({0.5f, 1.0f}, {kPanelWidth, 70.0f}, {0.0f, -280.0f})
                               .Text("", kTextFont).text();

        // Created after the header, so the picture draws over the card.
        ui::Node frame = ui::Node(panel, "Frame").Rect({0.5f, 0.5f}, {kFrameWidth, kFrameHeight}, {0.0f, 20.0f})
                             .Image("bg_journey_frame", {1.0f, 1.0f, 1.0f, 0.15f});
        popup->_transScale = frame.rect();
        auto* mask = frame.go()->AddComponent<engine::Mask>();
        mask->showMaskGraphic = true;
        popup->_mask = mask;
        popup->_imgIconBackgroud = ui::Node(frame, "Picture").Stretch({12, 12, 12, 12}).Image().image();
        popup->_vfxStar = ui::Node(frame, "VfxStar").Rect({0.5f, 0.5f}, {0.0f, 0.0f}).go()->AddComponent<engine::ParticleSystem>();

        // Starts inactive; OnChangeBG activates it once the zoom has finished, and IShowText
        // drives its group's alpha.
        ui::Node describe = ui::Node(panel, "ShowText").Rect({0.5f, 0.0f}, {kPanelWidth - 80.0f, 240.0f}, {0.0f, 330.0f})
                                .Image("", {0.0f, 0.0f, 0.0f, 0.5f}).Group(1.0f).Active(false);
        popup->_objShowText = describe.go();
        popup->canvasGroup = describe.Get<engine::CanvasGroup>();
        popup->_txtValue = ui::Node(describe, "TxtValue").Stretch({20, 20, 20, 20}).Text("", kTextFont).text();

        // The two 380 wide buttons sit at -210 and 210, which leaves a gap of 40 between them.
        ui::Node tryIt = ui::Node(panel, "BtnTryIt").Rect({0.5f, 0.0f}, {380.0f, 140.0f}, {-210.0f, 150.0f})
                             .Image("btn_green").Button();
        ButtonLook::IconLabel(tryIt, "icon_eye", "journey_try_it", "Try it", kTitleFont);
        popup->_btnTryIt = tryIt.button();
        ui::Node next = ui::Node(panel, "BtnNext").Rect({0.5f, 0.0f}, {380.0f, 140.0f}, {210.0f, 150.0f})
                            .Image("btn_blue").Button();
        ButtonLook::IconLabel(next, "icon_arrow", "_continue", "Continue", kTitleFont);
        popup->_btnNext = next.button();
        ui::Node close = ui::Node(panel, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-40.0f, -40.0f})
                             .Image("btn_close").Button();
        popup->_btnClose = close.button();
        return root.go();
    }};
}

} // namespace EventJourney
