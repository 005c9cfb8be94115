/*
 * Fills a background row from its milestone and the journey's progress, and plays its unlock.
 * Initialized stores the milestone and lets ResetUI work out the state, which the use button's
 * listener reads again at each tap. ClaimReward runs over several frames and, for a claim, passes
 * the merged rewards on to the new-background popup or straight to the panel's last step.
 */
#include "events/ElementBGJourney.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Routine.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "events/PopUpNewBackgroundJourney.h"
#include "flow/MainScreenUI.h"
#include "sdk/FormatText.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace EventJourney {

void ElementBGJourney::SetLevelRange(engine::Text* text, int levelMin, int levelMax) {
    if (!text) return;
    UIExtention::SetText(text, "beat_levels_x", zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::F_String,
                         engine::FormatArg(engine::Format(" {0} - {1}", levelMin, levelMax)));
}

void ElementBGJourney::Awake() {
    // The listener holds a Ref, not a bare pointer, and looks the row up at the tap, so a tap that
    // finds no row does nothing.
    engine::Ref<ElementBGJourney> self(this);
    if (engine::Button* use = _btnUse.get())
        use->onClick.AddListener([self] {
            ElementBGJourney* row = self.get();
            if (!row || !row->isActive) return;
            if (JourneyPanel* panel = row->journeyPanel.get()) panel->ChooseBackground(row->dataReward);
        });
}

void ElementBGJourney::Initialized(const EventJourney::DataRewardJourney& milestone, JourneyPanel* panel, int position) {
    dataReward = milestone;
    journeyPanel = panel;
    index = position;
    gameObject()->SetActive(true);
    ResetUI();
}

void ElementBGJourney::ResetUI() {
    JourneyManager* journey = JourneyManager::Instance();
    if (engine::Image* image = _imgIconBG.get()) image->set_sprite(journey->GetLoadedBG(dataReward.IDSprite));
    SetLevelRange(_txtLevelLocation.get(), dataReward.LevelMin, dataReward.LevelMax);
    const DataBGJourneyVisual* entry =
        journey->DataBGJourneySO() ? journey->DataBGJourneySO()->GetSpriteBG(dataReward.IDSprite) : nullptr;
    if (engine::Text* name = _txtNameLocation.get()) name->set_text(entry ? entry->NameLocation : std::string());
    // Both conditions are needed. With LevelMin 21 and index 3, a player at LevelCompleted 25 but
    // RewardCompleted 2 still sees the lock; the row opens once RewardCompleted is 3.
    isActive = journey->LevelCompleted() >= dataReward.LevelMin && journey->RewardCompleted() >= index;
    if (engine::GameObject* lock = _objLock.get()) lock->SetActive(!isActive);
    const bool worn = dataReward.IDSprite == journey->IDBGCurrent();
    // Tick and use button exclude each other, and a locked row shows neither, even if its
    // background is the one worn.
    if (engine::Button* tick = _btnTick.get()) tick->gameObject()->SetActive(isActive && worn);
    if (engine::Button* use = _btnUse.get()) use->gameObject()->SetActive(isActive && !worn);
}

// The claim step begins 0.65 s after the start: 0.2 s of shake, then 0.45 s from the moment the
// fade and the effect begin. Without isClaim the row just plays the unlock and reports completion.
engine::Routine ElementBGJourney::ClaimReward(std::function<void()> onCompleted, std::vector<DataResource> merged,
                                              bool isClaim) {
    if (engine::GameObject* lock = _objLock.get()) lock->SetActive(true);
    if (engine::Animator* animator = _animator.get()) animator->Play("unlock");
    co_await engine::WaitForSeconds(kUnlockShakeSeconds);
    // The id ties the tween to this row, so that OnDestroy can kill it.
    if (engine::Image* fade = _imgFade.get()) engine::DOFade(fade, 0.0f, kUnlockFadeSeconds).SetId(this);
    if (engine::ParticleSystem* effect = _vfxUnlock.get()) effect->Play();
    co_await engine::WaitForSeconds(kUnlockEffectSeconds);
    if (isClaim) {
        JourneyPanel* panel = journeyPanel.get();
        MainScreenUI* screen = panel ? panel->mainScreen.get() : nullptr;
        if (screen && screen->gameObject()->activeInHierarchy()) screen->SwipePanel(JourneyPanel::kHomeTab);
        if (engine::GameObject* lock = _objLock.get()) lock->SetActive(false);
        if (engine::Image* fade = _imgFade.get()) {
            glm::vec4 color = fade->color();
            color.a = 1.0f;
            fade->set_color(color);
        }
        UIManager* ui = UIManager::Instance();
        // Exactly one of the two branches carries the merged rewards on; without the popup the
        // panel's last step has to run from here, or the claim would stop at this row.
        if (auto* popup = ui ? ui->ShowPopup<PopUpNewBackgroundJourney>() : nullptr) {
            popup->SetupClaim(dataReward, screen, panel, merged);
        } else {
            engine::Log::Warning("JourneyPanel: the new-background popup is not loaded; the gift step follows");
            if (panel) panel->RunFinalStep(merged);
        }
    }
    // Nothing waits for the popup to be closed, so the caller continues while it may still be
    // open.
    if (onCompleted) onCompleted();
    co_await engine::NextFrame();
}

void ElementBGJourney::OnDestroy() {
    // A fade still running would otherwise go on after its row is gone.
    engine::DOTween::Kill(this);
    if (engine::Image* image = _imgIconBG.get()) image->set_sprite(engine::Sprite{});
}

} // namespace EventJourney
