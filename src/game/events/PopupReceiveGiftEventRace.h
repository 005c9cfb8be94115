#pragma once
// The race popup's prize panel: the place reached and its prize lines, with
// the claim button.

#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class EventRaceManager;
class ListResUI;
class PopupEventRaceController;

class PopupReceiveGiftEventRace : public engine::Component {
    COMPONENT(, PopupReceiveGiftEventRace)
public:
    static constexpr float kScaleInSeconds = 0.5f;
    static constexpr float kFxDelay = 0.6f;

    engine::Ref<ListResUI> listResUI;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::GameObject> winFx;
    engine::Ref<PopupEventRaceController> controller;
    engine::Ref<EventRaceManager> raceManager;
    std::vector<DataResource> gifts;

    void Show(PopupEventRaceController* owner);
    void Hide();

    // The text key of a place: "congra_event_1" to "congra_event_3" for the
    // first three, the number itself otherwise.
    static std::string PlaceKey(int place);

protected:
    void Start() override;
    void OnDisable() override;
};
