#pragma once
// The golden event's introduction popup: the event's title and description,
// its countdown, the current stage's reward and progress, and a play button.
// It is the event's join popup, the first thing the home button opens, and
// the help page of the event popup. Initialising, showing or hiding it marks
// the event joined.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "events/EventGoldenConfig.h"
#include "ui/PopupUI.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine

class AddressableSpawnGameObjects;
class EventGoldenGift;
class EventGoldenManager;

class EventGoldenTutPopup : public PopupUI {
    COMPONENT(, EventGoldenTutPopup)
public:
    struct Group {
        // Shown without translation.
        std::string title;
        ::TypeItemCollect TypeItemCollect = ::TypeItemCollect::Varnet;
        engine::Ref<AddressableSpawnGameObjects> art;
        engine::Sprite bgSprites;
        engine::Sprite bgTitleSprites;
        engine::Sprite bgClockSprites;
        // Localisation key of the description; its text takes the requirement.
        std::string descTitle;
    };

    engine::Ref<EventGoldenGift> eventGoldenGift;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> currentItem;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<EventGoldenManager> eventGoldenManager;
    std::int32_t requirement = 0;
    engine::Ref<engine::Transform> holderAddressable;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgTitleImage;
    engine::Ref<engine::Image> bgClockImage;
    std::vector<Group> groups;
    // Index into groups of the joined variant's group, or -1.
    int currentGroup = -1;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    void PreloadAssets() override;
    void ReleasedAssets() override;
    void SetCurrentGroup();
    void SetBgPopup();
    void CheckLoadAddressable();
    void OnPlay();

    // The popup's template, with the art of both variants registered.
    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const Group* CurrentGroupData() const;
    engine::ScopedSubscription<> checkAddressable_;
};
