#pragma once
// The collection tab of the main menu: one row per album topic, the album
// total, the stars with the star shop, the season countdown, the grand
// prize and the information popup. Its statics hold the season (its start
// day, 60 days long, and its roll-over) and the grand prize's flag.

#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MenuTabPanel.h"

namespace engine::ui {
class Node;
}
class ItemCollection;
class ResUI;

class NewCollectionPanel : public MenuTabPanel {
    COMPONENT(, NewCollectionPanel)
public:
    static constexpr const char* kKeyStartDay = "start_day_new_collection";
    static constexpr const char* kKeyGetGrandPrize = "get_grand_prize";
    static constexpr const char* kToastPrizeTaken = "This prize is rewared";
    // A season's length in days.
    static inline int timeEventDay = 60;
    // At most this many seasons are passed in one roll-over.
    static constexpr int kMaxRollOverPasses = 101;

    std::vector<DataResource> dataResourcesGrandPrize;
    engine::Ref<engine::RectTransform> holderItemCollection;
    engine::Prefab itemCollectionPrefab;
    std::vector<engine::Ref<ResUI>> resUis;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnStar;
    engine::Ref<engine::Button> btnGetPrize;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Text> txtProcess;
    engine::Ref<engine::Text> txtDayRemaining;
    std::vector<engine::Ref<ItemCollection>> itemCollections;

    // The season's start on the device's local clock, written as
    // "yyyy-MM-dd HH:mm:ss.fff"; 10 August 2024 00:00 when none is stored
    // or the stored text does not read as a date.
    static engine::DateTime StartDay();
    static void StartDay(const engine::DateTime& value);
    static bool IS_GET_PRIZE();
    static void IS_GET_PRIZE(bool value);
    // The device's local date and time now.
    static engine::DateTime LocalNow();
    // Moves to the season that holds the present moment, clearing the album
    // for each season passed.
    static void CheckStartDay();

    void Initialize(MainScreenUI* screen) override;
    // Shows the tab (rolling the season over first), then refreshes it;
    // card packs waiting in the inventory then open one popup at a time.
    void Active() override;
    void DisposePanel() override {}
    // The album total, every row's progress and new-card badge, the stars,
    // and the grand prize's claim button.
    void CheckProcess();
    // The grand prize's claim button answers only while it can act: the
    // album is complete (it pays) or its prize was taken (it says so).
    void CheckPrizeButton();
    void OnGetGrandPrize();
    void InfoButton();
    void StarButton();

    // Builds the tab on a menu page.
    static NewCollectionPanel* BuildTab(engine::ui::Node& page);

protected:
    // The season countdown, and the refresh after the player's cards or
    // packs changed.
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventToken itemToken_ = engine::kNoEventToken;
    bool dirty_ = false;
    // The end of the season shown, read when the tab initialises and activates.
    engine::DateTime seasonEnd_;
};
