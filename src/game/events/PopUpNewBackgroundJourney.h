#pragma once
// The popup that presents a journey background unlocked at the end of a
// journey claim: its picture, place name and level range. The try-it button
// zooms the picture, puts the background on the home page at once and may
// fade in its description; the next button slides the home page in and hands
// over to the journey tab's gift step with the claim's merged rewards. The
// close button continues the same way.

#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "events/DataBGJourneyVisual.h"
#include "events/DataRewardJourney.h"
#include "ui/PopupUI.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Mask;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine

class MainScreenUI;

namespace EventJourney {

class JourneyPanel;

class PopUpNewBackgroundJourney : public PopupUI {
    COMPONENT(EventJourney, PopUpNewBackgroundJourney)
public:
    static constexpr float kZoomSeconds = 0.4f;
    static constexpr float kZoomScale = 3.57f;
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kMaskOffDelay = 0.2f;
    static constexpr float kNextButtonDelay = 0.5f;
    static constexpr float kTextWait = 0.15f;
    static constexpr float kTextFadeSeconds = 0.5f;

    // --- template references ---
    std::vector<engine::Ref<engine::GameObject>> _objsDeActive;
    engine::Ref<engine::Image> _imgIconBackgroud;
    engine::Ref<engine::RectTransform> _transScale;
    float _posYTarget = 325.0f;
    engine::Ref<engine::Button> _btnTryIt;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Button> _btnNext;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _txtName;
    engine::Ref<engine::Text> _txtLevel;
    std::string _aniMove = "move";
    engine::Ref<engine::ParticleSystem> _vfxStar;
    std::vector<engine::Ref<engine::CanvasGroup>> _canvaGroups;
    engine::Ref<engine::Mask> _mask;
    engine::Ref<engine::GameObject> _objShowText;
    engine::Ref<engine::Text> _txtValue;
    std::string _aniMoveInClipName = "move_in";
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // --- run-time ---
    EventJourney::DataRewardJourney data;
    const DataBGJourneyVisual* dataBG = nullptr;
    engine::Sprite spriteBG;
    engine::Ref<MainScreenUI> mainScreenUI;
    engine::Ref<JourneyPanel> journeyPanel;
    std::vector<DataResource> dataResources;
    bool isClaim = false;

    void Initialize(UIManager* manager) override;
    // Fills and resets the popup for a claimed background milestone.
    void SetupClaim(const EventJourney::DataRewardJourney& milestone, MainScreenUI* screen, JourneyPanel* panel,
                    const std::vector<DataResource>& merged);
    // The try-it button's flow.
    void OnChangeBG();
    // The next button's flow: slide the home page in, then the gift step.
    void AnimationMain();
    engine::Routine IShowText(std::string text);

    // The level range shown: a first level of 1 reads as 0.
    static int ShownLevelMin(int levelMin) { return levelMin == 1 ? 0 : levelMin; }

    static engine::Prefab Template();

protected:
    void OnDisable() override;

private:
    bool handedOver_ = false;
};

} // namespace EventJourney
