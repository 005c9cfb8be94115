#pragma once
// The round race popup: on opening it works out the season (Halloween,
// Noel, or the last one seen when none runs), clears the round race record
// when the season changed since the last opening (the round stays), and
// loads that season's visual under its panel. Every opening builds a new
// popup; closing releases the visual.

#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

class EventRaceManager2;

namespace Vornic {

class VisualEventRace2;

class PopupEventRaceController2 : public PopupUI {
    COMPONENT(Vornic, PopupEventRaceController2)
public:
    static constexpr const char* kKeyPrevEvent = "prev_event_race_2";
    static constexpr int kSeasonNone = 0;
    static constexpr int kSeasonHalloween = 1;
    static constexpr int kSeasonNoel = 2;

    engine::Ref<VisualEventRace2> currentVisual;
    // The visual templates: default, Halloween, Noel.
    std::vector<engine::AssetReference> visualEventRace2s;
    engine::Ref<EventRaceManager2> raceManager;
    engine::AddressablesHandle handle;

    // The season of the last opening (0 none, 1 Halloween, 2 Noel).
    static int prevEvent();
    static void prevEvent(int value);

    void Initialize(UIManager* manager) override;
    void Hide() override;

    static engine::Prefab Template();
    // The three visual templates, registered under their reference names.
    static std::vector<engine::Prefab> VisualTemplates();

protected:
    void OnDisable() override;

private:
    void ReleaseVisual();
};

} // namespace Vornic
