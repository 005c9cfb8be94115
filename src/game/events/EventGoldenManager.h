#pragma once
// The golden event: a timed event in which won levels queue event items,
// multiplied by a win-streak step that grows with consecutive wins and falls
// back to the first step on a loss. Back on the menu the queue is counted
// into a ladder of stages and every stage reached grants its reward lines.
// Two variants exist, differing in the item collected, their texts, art and
// configuration; the player joins the first whose window is open.
//
// The manager keeps the player's record ("event_golden_data.xiet",
// enciphered, cached), the configuration of both variants, the display cache
// the golden widgets animate from, and the hooks through which its home
// button and tutorial popup hear of a new event. It lives under the event
// controller, which drives it as an event manager. It draws nothing.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RES_type.h"
#include "core/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/event/Event.h"
#include "events/ConfigEventController.h"
#include "events/EEventConfig.h"
#include "events/EventGoldenConfig.h"
#include "events/EventGoldenData.h"
#include "events/IEventManager.h"
#include "flow/EGameMode.h"
#include "online/ISyncData.h"
#include "sdk/LogEvent.h"

// The derived state of the event.
enum class EventState : std::int32_t {
    NotActive = 0,
    Active = 1,
    Complete = 2,
    End = 3,
};

ENUM_NAMES(EventState, {EventState::NotActive, "NotActive"}, {EventState::Active, "Active"},
           {EventState::Complete, "Complete"}, {EventState::End, "End"});

class EventGoldenManager : public master::Singleton<EventGoldenManager>,
                           public EventGame::IEventManager,
                           public ISyncData {
    COMPONENT(, EventGoldenManager)
public:
    static constexpr const char* EVENT_DATA_FILE = "event_golden_data.xiet";
    // The player-record entry of the server copy.
    static constexpr const char* kSyncKey = "goldenGiftData";
    // Stored remote texts of the two variants, and how often the popup opened.
    static constexpr const char* kKeyConfig = "cf_event_golden";
    static constexpr const char* kKeyConfig2 = "cf_event_golden_2";
    static constexpr const char* kKeyOpenIndex = "open_golden_index";
    // The names a variant's stored remote value goes by.
    static constexpr const char* kGroupKey = "CF_EventGolden";
    static constexpr const char* kGroupKey2 = "CF_EventGolden_2";
    // The placement of a count's grant: this followed by the stage reached.
    static constexpr const char* kPlacementPrefix = "event_golden_";

    // One variant as set up in the scene.
    struct GroupEventGolden {
        std::string key;
        // The title, shown without translation, and the item's name.
        std::string nameEvent;
        std::string nameItem;
        engine::Sprite iconItem;
        EEventConfig eEventConfig = EEventConfig::Event_Golden;
        // The variant's timing record, read at creation and on reload.
        EventDataConfig eventDataConfig;
        EventGoldenConfig goldenConfigDefault;
        // The configuration in force.
        EventGoldenConfig goldenConfig;
    };

    struct GroupResType {
        std::vector<zentrik::sdk::RES_type> resTypes;
        EResTypeValue resTypeValue = EResTypeValue::Nomal;
    };
    struct GroupResTypeRibbon {
        std::vector<zentrik::sdk::RES_type> resTypes;
        EResTypeRibbon resTypeRibbon = EResTypeRibbon::NoneRibbon;
    };

    // The two variants; entry 0 takes "cf_event_golden", entry 1 "cf_event_golden_2".
    std::vector<GroupEventGolden> groupEventGolden;
    std::optional<std::string> assetLabelReference;
    // The record; absent while no event is joined.
    std::shared_ptr<EventGoldenData> goldenData;
    std::vector<GroupResType> groupResType;
    std::vector<GroupResTypeRibbon> groupResTypeRibbon;
    std::vector<std::string> nameChest{"hidden_1", "hidden_2", "hidden_3", "hidden_4", "hidden_5"};
    std::int64_t timeOpenPopup = 0;

    // The visual run on return to the menu (state 1 after a level, 0 at the
    // first menu of a launch); set by the home button while it is enabled.
    static inline std::function<void(int state, std::function<void()> onDone)> ActionVisual;
    // Raised after ActiveEvent: the home button re-initialises itself, the
    // tutorial popup reloads its art when the variant changed.
    static inline engine::Event<> UpdateButton;
    static inline engine::Event<> CheckAddressable;
    // Seconds the event popup was last open.
    static inline std::int32_t OpenEventPopupDuration = 0;
    // The display cache: stage, queue and stage items as they were before the
    // last count; the home button's fill plays from them.
    static inline std::int32_t cacheCurrentProgress = 0;
    static inline std::int32_t cacheGoldItemQueue = 0;
    static inline std::int32_t cachecurrentItem = 0;

    // The manager in the scene, or null (without an error line).
    static EventGoldenManager* Current();

    // --- the event contract
    bool IsEventActive() override;
    bool HasPlayerJoinedEvent() override;
    bool HasPlayerJoinedPreviousEvent() override { return true; }
    bool CanActiveEvent() override;
    void ActiveEvent() override;
    void ShowPopupJoin(std::function<void()> onClose) override;
    bool HasPopupJoinEvent() override { return true; }
    EEventConfig GetEventName() override;
    engine::Sprite GetEventIcon() override;
    bool CanMultiPointEvent() override { return true; }
    std::optional<std::string> GetAssetLabelReference() override { return assetLabelReference; }
    EventDataConfig GetEventDataConfig() override {
        const EventDataConfig* config = eventDataConfig();
        return config ? *config : EventDataConfig{};
    }
    std::vector<std::string> GetPopupsCache() override;
    bool IsCachePopup() override;

    // --- the player-record copy
    void OnSyncData(const std::shared_ptr<UserData>& newData) override;
    void SendSyncData(const std::shared_ptr<UserData>& dataUser) override;

    // The joined variant's configuration; null without a record or when the
    // record's variant is gone.
    const EventGoldenConfig* goldenConfig() const;
    // The current variant's timing record: the joined variant's, else the
    // first whose window is open now; null when there is none.
    const EventDataConfig* eventDataConfig() const;

    EventState GetEventState() const;
    // While the event is active, queues amount × MultiPoint() items.
    void AddQueue(std::int32_t amount);
    // The multiplier of the step applied to queued items; 1 without a record.
    std::int32_t MultiPoint() const;
    // The applied step catches up with the live step.
    void UpdateMultiPointAndSave();
    // Live step minus applied step: negative after a loss, positive after
    // wins not yet shown.
    std::int32_t CheckEqualPointState() const;
    // Whether counting the queue will complete a stage.
    bool CheckClaimGiftAffterVisual() const;
    bool CheckHasGiftClaimed() const;
    // Counts the queue into the stages and grants the stages completed.
    bool SetProgressReward();
    // Ends the event and forgets the record.
    void EndEvent();

    std::int32_t GetLevelUnlock() const;
    std::int32_t GetLevelShowUnlock() const;
    std::int64_t GetActiveTime() const;
    std::int64_t GetEndTime() const;
    bool IsEndEvent() const;
    // Seconds from joining to the earlier of now and the window's end.
    std::int32_t TimeDurationEvent();
    // The stage the display cache stands on (capped at the last) and its
    // requirement, icon and amount text.
    const GoldenReward* CacheStage() const;
    std::int32_t GetUnlockAmount() const;
    engine::Sprite GetSpriteGift() const;
    std::string GetStringAmountGift() const;
    std::string GetNameChest(std::int32_t id) const;
    EResTypeRibbon GetResTypeRibbon(zentrik::sdk::RES_type res) const;
    // How a line's amount is written; Nomal when no row lists the kind.
    EResTypeValue GetResTypeValue(zentrik::sdk::RES_type res) const;
    std::string GetTextNameEvent() const;
    std::string GetNameItem() const;
    void AddGift(const GoldenReward& goldenReward);

    bool IsFirstShow() const;
    void IsFirstShow(bool value);
    std::int32_t goldItemQueue() const;
    void goldItemQueue(std::int32_t value);
    std::int32_t CountGoldVarnet() const;
    void CountGoldVarnet(std::int32_t value);
    void ClearCacheGoldVarnet();
    static std::int32_t OpentIndex();
    static void OpentIndex(std::int32_t value);

    void LogEventOpen(LogEvent::EventPlacement eventPlacement);
    void LogEventClose(LogEvent::EventCloseReason reason, LogEvent::EventPlacement placement);
    void SetCache();
    void ReLoadEventDataConfig();
    // A remote configuration text for the first / second variant; one that
    // does not parse, or cannot run the event, changes nothing.
    static void SetConfig(const std::string& json);
    static void SetConfig2(const std::string& json);
    void SaveData();

    // The built-in variants and resource rows of the game scene.
    void SetUpDefaults();

    // The current time, Unix ms, from the game clock.
    static std::int64_t Now();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void ApplyConfig(std::size_t index, const std::string& json, const char* preferenceKey);
    // The variant joined (by the record), or null.
    const GroupEventGolden* JoinedGroup() const;
    // The first variant whose window is open now, with that window.
    const GroupEventGolden* OpenGroup(std::int64_t* start = nullptr, std::int64_t* end = nullptr) const;
    // The joined variant, else the open one.
    const GroupEventGolden* CurrentGroup() const;
    // Keeps the record's steps within the joined variant's multiplier list.
    void ClampSteps();
    void OnFinishLevel(bool win);

    engine::ScopedSubscription<int, bool, int, EGameMode> finishLevel_;
    engine::ScopedSubscription<> loadNewLevel_;
};
