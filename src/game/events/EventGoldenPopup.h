#pragma once
// The golden event's main popup, opened from its home button while the
// event runs: the variant's title and art, the time left, the current
// stage's progress, the ladder of stages (last stage on top) and the
// multiplier strip with the marker on the live step. Its help button opens
// the tutorial popup.

#include <cstdint>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "events/EventGoldenConfig.h"
#include "ui/PopupUI.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class Transform;
} // namespace engine

class AddressableSpawnGameObjects;
class EventGoldenContainer;
class EventGoldenGift;
class EventGoldenManager;
class EventGoldenMultiPointControl;

class EventGoldenPopup : public PopupUI {
    COMPONENT(, EventGoldenPopup)
public:
    static constexpr float kScrollSeconds = 0.5f;

    struct GroupUI {
        ::TypeItemCollect TypeItemCollect = ::TypeItemCollect::Varnet;
        engine::Ref<engine::GameObject> splashHolder;
        engine::Sprite bg;
        engine::Sprite titleBg;
        engine::Sprite clockBg;
    };

    engine::Ref<EventGoldenGift> eventGoldenGift;
    engine::Ref<AddressableSpawnGameObjects> decorations;
    engine::Prefab goldenGiftContainer;
    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::Button> tutBtn;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Image> currentItem;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgTitleImage;
    engine::Ref<engine::Image> bgClockImage;
    std::vector<GroupUI> groupUIs;
    engine::Ref<EventGoldenMultiPointControl> eventGoldenMultiPointControl;

    engine::Ref<EventGoldenManager> eventGoldenManager;
    std::int32_t currentProgress = 0;
    // The stage rows, last stage first.
    std::vector<engine::Ref<EventGoldenContainer>> goldenGifts;
    bool isSetUpGift = false;
    bool isInitStreak = false;
    int currentGroup = -1;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    void PreloadAssets() override;
    void ReleasedAssets() override;
    void ShowTutPopup();
    void SetUpGift();
    void SetBgPopup();
    void SetCurrentGroup();
    void SetValue();
    void ScrollToCurrentProgress();
    void InitStreak();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};
