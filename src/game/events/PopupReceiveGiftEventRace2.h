#pragma once
// The round race's prize panel: the place reached and the round's prize
// lines for it, with the claim button, which hands the lines to the
// season's visual at once.

#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class EventRaceManager2;
class ListResUI;

namespace Vornic {

class VisualEventRace2;

class PopupReceiveGiftEventRace2 : public engine::Component {
    COMPONENT(Vornic, PopupReceiveGiftEventRace2)
public:
    static constexpr float kFxDelay = 0.6f;
    static constexpr int kCoinCount = 12;

    engine::Ref<ListResUI> listResUI;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::GameObject> winFx;
    engine::Ref<VisualEventRace2> controller;
    engine::Ref<EventRaceManager2> raceManager;
    std::vector<DataResource> gifts;
    // Optional: the gold fly effect's template and the gold counter it flies to.
    engine::Prefab coinFly;
    engine::Ref<engine::RectTransform> goldRect;

    void Show(VisualEventRace2* visual);
    void Hide();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Claim();
};

} // namespace Vornic
