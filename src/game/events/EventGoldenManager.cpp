/*
 * Runs the golden events: it holds one configuration per variant, the player's saved record, and a
 * snapshot of that record for display. ActiveEvent creates the record, AddQueue stores won items
 * times the streak factor, SetProgressReward turns the queue into stages and rewards, and EndEvent
 * discards it all. The record decides which variant applies once the player has joined; before
 * that the clock does. The snapshot is taken by SetCache before progress moves, so the screen can
 * still show the old stage while the saved record is already ahead. Code that changes the record
 * has to call SaveData afterwards.
 */
#include "events/EventGoldenManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "events/EventController.h"
#include "events/EventGoldenTutPopup.h"
#include "online/UserData.h"
#include "sdk/SdkUtil.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {

constexpr std::int64_t kMsPerSecond = 1000;

// The text parsed as a configuration, or none when it does not parse.
std::optional<EventGoldenConfig> ParseGoldenConfig(const std::string& json) {
    if (json.empty()) return std::nullopt;
    // Malformed text and a field conversion that throws both end as none, so a caller can keep the
    // configuration it has.
    try {
        EventGoldenConfig config;
        engine::ParseJsonOrThrow<nlohmann::ordered_json>(json).get_to(config);
        return config;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A deep copy through the JSON form, as a stored text would give it.
EventGoldenConfig CopyGoldenConfig(const EventGoldenConfig& config) {
    // A field that the JSON form leaves out is not carried over to the copy.
    nlohmann::ordered_json j = config;
    EventGoldenConfig copy;
    j.get_to(copy);
    return copy;
}

} // namespace

// --- configuration ------------------------------------------------------------------------

engine::Sprite GoldenReward::GetSprite() const { return rewards.empty() ? engine::Sprite{} : rewards.front().icon(); }

std::string GoldenReward::GetStringAmountGift() const {
    // Several lines have no single amount to print, so they give an empty text, as does a stage
    // with none.
    if (rewards.size() != 1) return {};
    const DataResource& line = rewards.front();
    EResTypeValue kind = EResTypeValue::Nomal;
    // Without a manager the kind stays Nomal and the bare number is printed.
    if (EventGoldenManager* manager = EventGoldenManager::Current()) kind = manager->GetResTypeValue(line.resType);
    const std::int32_t amount = line.amount;
    switch (kind) {
    case EResTypeValue::Xvalue: return "x" + std::to_string(amount);
    case EResTypeValue::Unlimited: {
        // Leftover seconds are dropped. 5400 seconds give 1 hour and 90 - 60 = 30 minutes, so
        // "1h30m"; 3600 give "1h" and 1800 give "30m".
        const std::int32_t seconds = line.DurationSeconds();
        const std::int32_t hours = seconds / 3600;
        const std::int32_t minutes = seconds / 60 - 60 * hours;
        if (seconds >= 3600)
            return minutes == 0 ? std::to_string(hours) + "h" : std::to_string(hours) + "h" + std::to_string(minutes) + "m";
        return std::to_string(minutes) + "m";
    }
    case EResTypeValue::Nomal: break;
    }
    return std::to_string(amount);
}

// Returns the first reason the configuration cannot run, or an empty text when it can. Later code
// leans on these checks: the streak needs a step list to index, and SetProgressReward subtracts a
// requirement for each stage it passes, so one below 1 would hand out a reward for no items.
std::string EventGoldenConfig::Problem() const {
    if (listPointMulti.empty()) return "no multiplier steps";
    // A step of 0 would make won items count for nothing, and a negative one would take items
    // away.
    for (std::int32_t step : listPointMulti)
        if (step < 1) return "a multiplier step below 1";
    if (goldenRewards.empty()) return "no stages";
    for (const GoldenReward& stage : goldenRewards) {
        if (stage.rewards.empty()) return "a stage without reward lines";
        if (stage.requirement < 1) return "a stage requirement below 1";
    }
    return {};
}

void EventGoldenData::AddProgress() {
    // Raised before the increment, so a listener that runs at once still sees the index of the
    // stage just finished. Nothing is saved here.
    GameEvent::OnAddMissionControlProgress.Raise(MissionType::GoldenGift, 1, false);
    ++currentProgress;
}

// --- creation -----------------------------------------------------------------------------

EventGoldenManager* EventGoldenManager::Current() {
    // The scene is searched only while the kept reference is empty. The result can still be null,
    // so callers have to check it.
    if (!instance) instance = engine::FindObjectOfType<EventGoldenManager>();
    return instance.get();
}

// Window tests, join time and popup durations all use this one source, so they can be compared and
// subtracted in milliseconds.
std::int64_t EventGoldenManager::Now() {
    if (gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>()) return clock->GetUtcTime();
    return zentrik::sdk::SdkUtil::CurrentTimeMilis();
}

// The order matters: configurations are settled first, because ClampSteps needs the joined
// variant's step list, and the display cache is filled from the record only after that record is
// loaded.
void EventGoldenManager::Awake() {
    master::Singleton<EventGoldenManager>::Awake();
    for (GroupEventGolden& group : groupEventGolden) {
        std::string stored;
        if (group.key == kGroupKey) {
            stored = PlayerPrefs::GetString(kKeyConfig, "");
        } else if (group.key == kGroupKey2) {
            stored = PlayerPrefs::GetString(kKeyConfig2, "");
        } else {
            // A group with an unknown key goes on with no stored text and so runs on its built-in
            // configuration.
            engine::Log::Error("Không tìm thấy key config: " + group.key);
        }
        std::optional<EventGoldenConfig> parsed = ParseGoldenConfig(stored);
        if (parsed) {
            const std::string problem = parsed->Problem();
            if (!problem.empty()) {
                engine::Log::Error("EventGoldenManager: stored configuration " + group.key + " kept off (" + problem +
                                   "); the built-in configuration runs");
                parsed.reset();
            }
        }
        // The default is copied and not moved, so the group keeps its built-in ladder intact.
        group.goldenConfig = parsed ? std::move(*parsed) : CopyGoldenConfig(group.goldenConfigDefault);
        group.eventDataConfig = ConfigEventController::GetDataEventConfig(group.eEventConfig);
    }
    goldenData = master::SaveLoadUtil::LoadExistingData<EventGoldenData>(EVENT_DATA_FILE, true,
                                                                        master::TypeSave::Encryption);
    ClampSteps();
    SetCache();
    // An empty queue means no items wait to be counted, so the applied step can catch up with the
    // live one at once. With items still queued the two stay apart, and CheckEqualPointState
    // reports the gap until UpdateMultiPointAndSave closes it.
    if (goldenData && goldenData->goldItemQueue == 0) {
        goldenData->multiPointStateTemp = goldenData->multiPointState;
        SaveData();
    }
    // The handlers capture a Ref and test it before use, instead of relying on a bare this.
    engine::Ref<EventGoldenManager> self(this);
    loadNewLevel_ = {GameEvent::LoadNewLevel, [self] {
                         if (self) self->ClearCacheGoldVarnet();
                     }};
    finishLevel_ = {GameEvent::OnFinishLevel, [self](int, bool win, int, EGameMode) {
                        if (self) self->OnFinishLevel(win);
                    }};
}

void EventGoldenManager::Start() {
    // An event past its end is kept while its queue still completes a stage, so that reward can be
    // claimed first.
    if (GetEventState() == EventState::End && !CheckClaimGiftAffterVisual()) EndEvent();
    // The level test has no such exception. When there is no record, EndEvent returns at once.
    if (DataManager::Level() < GetLevelUnlock()) EndEvent();
}

void EventGoldenManager::OnDestroy() {
    finishLevel_.Reset();
    loadNewLevel_.Reset();
}

// Both variants share one ladder and differ in key, names, icon, event and collect type. The
// collect types must differ, because JoinedGroup finds the variant by that value alone.
void EventGoldenManager::SetUpDefaults() {
    using zentrik::sdk::RES_type;
    auto stage = [](std::int32_t requirement, std::vector<DataResource> lines, std::int32_t chest) {
        GoldenReward reward;
        reward.requirement = requirement;
        reward.rewards = std::move(lines);
        reward.idIcon = chest;
        return reward;
    };
    auto ladder = [&stage](TypeItemCollect type, std::int32_t goldenType) {
        EventGoldenConfig config;
        config.itemAmount = 1;
        config.goldenType = goldenType;
        config.typeItemCollect = type;
        config.listPointMulti = {1, 2, 3};
        // Clearing the ladder takes 5 + 8 + 12 + 16 + 20 = 61 counted items. The last two stages
        // hold several lines and are therefore shown as chests, with chest ids 2 and 4.
        config.goldenRewards = {
            stage(5, {DataResource(RES_type::GOLD, 50)}, 0),
            stage(8, {DataResource(RES_type::BOOSTER_Scissor, 1)}, 0),
            stage(12, {DataResource(RES_type::UnlimitedHeart, 1'800'000)}, 1),
            stage(16, {DataResource(RES_type::GOLD, 100), DataResource(RES_type::BOOSTER_Hammer, 1)}, 2),
            stage(20, {DataResource(RES_type::GOLD, 200), DataResource(RES_type::BOOSTER_FreezeTime, 2),
                       DataResource(RES_type::UnlimitedHeart, 3'600'000)},
                  4),
        };
        return config;
    };
    GroupEventGolden first;
    first.key = kGroupKey;
    first.nameEvent = "Golden Watch";
    first.nameItem = "Watch";
    first.iconItem = engine::Sprite("icon_golden_watch");
    first.eEventConfig = EEventConfig::Event_Golden;
    first.goldenConfigDefault = ladder(TypeItemCollect::Varnet, 0);
    GroupEventGolden second;
    second.key = kGroupKey2;
    second.nameEvent = "Golden Hat";
    second.nameItem = "Hat";
    second.iconItem = engine::Sprite("icon_golden_hat");
    second.eEventConfig = EEventConfig::Event_Golden_2;
    second.goldenConfigDefault = ladder(TypeItemCollect::Item, 1);
    // The order counts: SetConfig writes to index 0 and SetConfig2 to index 1, and OpenGroup takes
    // the first variant whose window is open.
    groupEventGolden = {std::move(first), std::move(second)};
    // This table picks the form of the amount: a duration for unlimited hearts, "x2" for boosters
    // and tickets, a bare number for gold. The next one picks the ribbon. A new resource type
    // needs a row in both, or it falls back to a bare number without a ribbon.
    groupResType = {{{RES_type::UnlimitedHeart}, EResTypeValue::Unlimited},
                    {{RES_type::BOOSTER_Scissor, RES_type::BOOSTER_FreezeTime, RES_type::BOOSTER_FlipBoard,
                      RES_type::BOOSTER_Hammer, RES_type::Ticket},
                     EResTypeValue::Xvalue},
                    {{RES_type::GOLD}, EResTypeValue::Nomal}};
    groupResTypeRibbon = {{{RES_type::UnlimitedHeart}, EResTypeRibbon::Infinity},
                          {{RES_type::BOOSTER_Scissor, RES_type::BOOSTER_FreezeTime, RES_type::BOOSTER_FlipBoard,
                            RES_type::BOOSTER_Hammer, RES_type::Ticket},
                           EResTypeRibbon::NonInfinity},
                          {{RES_type::GOLD}, EResTypeRibbon::NoneRibbon}};
}

// --- variants -----------------------------------------------------------------------------

const EventGoldenManager::GroupEventGolden* EventGoldenManager::JoinedGroup() const {
    // Matches by collect type only and takes the first hit; goldenItemId is not consulted. If a
    // new configuration changes a variant's collect type, an existing record may find no variant
    // here.
    if (!goldenData) return nullptr;
    for (const GroupEventGolden& group : groupEventGolden)
        if (group.goldenConfig.typeItemCollect == goldenData->typeItemCollect) return &group;
    return nullptr;
}

// Both ends of the window are excluded: with a window from 1000 to 2000, 1000 is still closed and
// 1001 is open. The out parameters are written only on success, so callers must initialise them.
const EventGoldenManager::GroupEventGolden* EventGoldenManager::OpenGroup(std::int64_t* start,
                                                                          std::int64_t* end) const {
    const std::int64_t now = Now();
    for (const GroupEventGolden& group : groupEventGolden) {
        std::int64_t active = 0;
        std::int64_t finish = 0;
        ConfigEventController::GetEventTime(group.eventDataConfig, active, finish);
        if (active < now && now < finish) {
            if (start) *start = active;
            if (end) *end = finish;
            return &group;
        }
    }
    return nullptr;
}

const EventGoldenManager::GroupEventGolden* EventGoldenManager::CurrentGroup() const {
    // A record with a start time pins the variant, even after its window has closed or another has
    // opened. Without one, the clock chooses.
    if (!goldenData || goldenData->activeTime < 1) return OpenGroup();
    return JoinedGroup();
}

// Null is the normal answer before the player joins, so an error is logged only when a record
// exists and no variant fits it. The pointer leads into groupEventGolden, and ApplyConfig replaces
// what it points at, so it should not be kept across calls.
const EventGoldenConfig* EventGoldenManager::goldenConfig() const {
    const GroupEventGolden* group = JoinedGroup();
    if (group) return &group->goldenConfig;
    if (goldenData)
        engine::Log::Error(std::string("EventGoldenManager: goldenConfig is null for typeItemCollect: ") +
                           std::string(engine::EnumName(goldenData->typeItemCollect)));
    return nullptr;
}

// Goes through CurrentGroup, unlike goldenConfig, so unlock levels and times can be read for an
// open event that the player has not joined yet.
const EventDataConfig* EventGoldenManager::eventDataConfig() const {
    const GroupEventGolden* group = CurrentGroup();
    if (group) return &group->eventDataConfig;
    if (goldenData && goldenData->activeTime >= 1)
        engine::Log::Error(std::string("EventGoldenManager: eventDataConfig is null for typeItemCollect: ") +
                           std::string(engine::EnumName(goldenData->typeItemCollect)));
    return nullptr;
}

EEventConfig EventGoldenManager::GetEventName() {
    const GroupEventGolden* group = CurrentGroup();
    if (group) return group->eEventConfig;
    if (goldenData && goldenData->activeTime >= 1)
        engine::Log::Error(std::string("EventGoldenManager: GetEventName is null for typeItemCollect: ") +
                           std::string(engine::EnumName(goldenData->typeItemCollect)));
    // The event logs need some name, so the first variant stands in when none is found.
    return EEventConfig::Event_Golden;
}

// The icon, event name and item name come from the joined variant, so asking for them before
// joining logs an error and gives an empty value.
engine::Sprite EventGoldenManager::GetEventIcon() {
    if (const GroupEventGolden* group = JoinedGroup()) return group->iconItem;
    engine::Log::Error("EventGoldenManager: null sprite item golden");
    return {};
}

std::string EventGoldenManager::GetTextNameEvent() const {
    if (const GroupEventGolden* group = JoinedGroup()) return group->nameEvent;
    engine::Log::Error(std::string("EventGoldenManager: GetTextNameEvent is null for typeItemCollect: ") +
                       (goldenData ? std::string(engine::EnumName(goldenData->typeItemCollect)) : std::string()));
    return {};
}

std::string EventGoldenManager::GetNameItem() const {
    if (const GroupEventGolden* group = JoinedGroup()) return group->nameItem;
    engine::Log::Error(std::string("EventGoldenManager: GetNameItem - typeItemCollect not found: ") +
                       (goldenData ? std::string(engine::EnumName(goldenData->typeItemCollect)) : std::string()));
    return {};
}

std::int32_t EventGoldenManager::GetLevelUnlock() const {
    const EventDataConfig* config = eventDataConfig();
    // 0 stands for no configuration; IsEventActive and CanActiveEvent both read it as closed.
    return config ? config->levelUnlock : 0;
}

std::int32_t EventGoldenManager::GetLevelShowUnlock() const {
    const EventDataConfig* config = eventDataConfig();
    return config ? config->levelShowUnlock : 0;
}

std::int64_t EventGoldenManager::GetActiveTime() const {
    // The window stored at joining wins over the configured one, so a later schedule change does
    // not move an event already joined. GetEndTime follows the same rule. With neither source the
    // answer is 0.
    if (goldenData && goldenData->activeTime != 0) return goldenData->activeTime;
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (const EventDataConfig* config = eventDataConfig()) ConfigEventController::GetEventTime(*config, start, end);
    return start;
}

std::int64_t EventGoldenManager::GetEndTime() const {
    if (goldenData && goldenData->endTime != 0) return goldenData->endTime;
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (const EventDataConfig* config = eventDataConfig()) ConfigEventController::GetEventTime(*config, start, end);
    return end;
}

// Refreshes schedules and unlock levels; the stage ladders are left alone.
void EventGoldenManager::ReLoadEventDataConfig() {
    for (GroupEventGolden& group : groupEventGolden)
        group.eventDataConfig = ConfigEventController::GetDataEventConfig(group.eEventConfig);
}

// Parsing and checking come before any change, so a bad text leaves both the running configuration
// and the stored one as they were. The text is stored only once a variant has taken it, and Awake
// parses it again at the next start.
void EventGoldenManager::ApplyConfig(std::size_t index, const std::string& json, const char* preferenceKey) {
    std::optional<EventGoldenConfig> parsed = ParseGoldenConfig(json);
    if (!parsed) return;
    const std::string problem = parsed->Problem();
    if (!problem.empty()) {
        engine::Log::Error(std::string("EventGoldenManager: ") + preferenceKey + " ignored (" + problem +
                           "); the configuration in force stays");
        return;
    }
    EventGoldenManager* manager = Current();
    if (!manager || manager->groupEventGolden.size() <= index) {
        engine::Log::Error(std::string("EventGoldenManager: no variant takes ") + preferenceKey);
        return;
    }
    manager->groupEventGolden[index].goldenConfig = std::move(*parsed);
    PlayerPrefs::SetString(preferenceKey, json);
    // The new step list may be shorter: with two steps instead of three, a saved step 2 becomes 1.
    manager->ClampSteps();
}

void EventGoldenManager::SetConfig(const std::string& json) { ApplyConfig(0, json, kKeyConfig); }
void EventGoldenManager::SetConfig2(const std::string& json) { ApplyConfig(1, json, kKeyConfig2); }

void EventGoldenManager::ClampSteps() {
    if (!goldenData) return;
    const GroupEventGolden* group = JoinedGroup();
    if (!group || group->goldenConfig.listPointMulti.empty()) return;
    const auto last = static_cast<std::int32_t>(group->goldenConfig.listPointMulti.size()) - 1;
    // With three steps the last index is 2, so a saved 5 becomes 2 and a saved -1 becomes 0.
    const std::int32_t temp = std::clamp(goldenData->multiPointStateTemp, 0, last);
    const std::int32_t live = std::clamp(goldenData->multiPointState, 0, last);
    // Nothing is written when both steps already fit.
    if (temp == goldenData->multiPointStateTemp && live == goldenData->multiPointState) return;
    engine::Log::Warning("EventGoldenManager: saved win-streak steps beyond the multiplier list are clamped");
    goldenData->multiPointStateTemp = temp;
    goldenData->multiPointState = live;
    SaveData();
}

// --- state ---------------------------------------------------------------------------------

EventState EventGoldenManager::GetEventState() const {
    if (!goldenData || goldenData->endTime < 1) return EventState::NotActive;
    // The end time is tested before completion, so a finished ladder reads End and no longer
    // Complete once the window is over. At the exact end time the event still runs.
    if (goldenData->endTime < Now()) return EventState::End;
    const EventGoldenConfig* config = goldenConfig();
    const auto stages = config ? static_cast<std::int32_t>(config->goldenRewards.size()) : 0;
    // Also covers a new configuration whose ladder is shorter than the stage already reached.
    if (goldenData->currentProgress >= stages) return EventState::Complete;
    // The index does not move past the last stage, so completion shows in the item count: on the
    // built-in ladder, index 4 with 20 items.
    if (goldenData->currentProgress == stages - 1 &&
        goldenData->currentItem >= config->goldenRewards[static_cast<std::size_t>(stages - 1)].requirement)
        return EventState::Complete;
    return EventState::Active;
}

bool EventGoldenManager::IsEventActive() { return GetLevelUnlock() >= 1 && GetEventState() == EventState::Active; }

bool EventGoldenManager::HasPlayerJoinedEvent() {
    // True without a record as well, so a true answer does not prove that goldenData exists.
    return !goldenData || goldenData->goldItemQueue > 0 || goldenData->stateFirstShow > 0;
}

bool EventGoldenManager::CanActiveEvent() {
    if (GetEventState() != EventState::NotActive) return false;
    // Without a record this level comes from the variant whose window is open now. If none is open
    // it is 0, and the test below fails.
    const std::int32_t unlock = GetLevelUnlock();
    return unlock > 0 && unlock <= DataManager::Level() && Now() >= GetActiveTime();
}

// A record already held is replaced when a window is open, so CanActiveEvent is the test to pass
// first. If no window is open the record stays as it is, but the cache, the save and both events
// still run. The events come last so that their listeners find the new record in place.
void EventGoldenManager::ActiveEvent() {
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (const GroupEventGolden* group = OpenGroup(&start, &end))
        goldenData = std::make_shared<EventGoldenData>(group->goldenConfig.goldenType,
                                                       group->goldenConfig.typeItemCollect, start, end, Now());
    SetCache();
    SaveData();
    UpdateButton.Raise();
    CheckAddressable.Raise();
}

void EventGoldenManager::ShowPopupJoin(std::function<void()> onClose) {
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    // onClose is not moved into the call, because the failure branch still needs it.
    if (!ui || !ui->ShowPopup<EventGoldenTutPopup>(onClose)) {
        // Without its popup the pass still goes on.
        engine::Log::Error("EventGoldenManager: the tutorial popup cannot be shown");
        if (onClose) onClose();
    }
}

std::vector<std::string> EventGoldenManager::GetPopupsCache() { return {"EventGoldenTutPopup", "EventGoldenPopup"}; }

bool EventGoldenManager::IsCachePopup() {
    const EventState state = GetEventState();
    return state == EventState::Active || (state == EventState::End && !CheckClaimGiftAffterVisual());
}

// --- the queue and the streak -------------------------------------------------------------

std::int32_t EventGoldenManager::MultiPoint() const {
    // Gives the factor for newly won items, or 1 when the record, variant or step list is missing.
    // It reads the applied step and not the live one: with steps 1, 2, 3 and an applied step of 1
    // the factor is 2, even if the live step has reached 2.
    if (!goldenData) return 1;
    const EventGoldenConfig* config = goldenConfig();
    if (!config || config->listPointMulti.empty()) return 1;
    const auto last = static_cast<std::int32_t>(config->listPointMulti.size()) - 1;
    return config->listPointMulti[static_cast<std::size_t>(std::clamp(goldenData->multiPointStateTemp, 0, last))];
}

void EventGoldenManager::AddQueue(std::int32_t amount) {
    // Items won while the event is not active are dropped. Otherwise they only join the queue: 4
    // items at factor 3 on a queue of 5 make 17.
    if (!IsEventActive()) return;
    // The multiplier is remote and the queue stored: the sum stops at the top.
    goldenData->goldItemQueue =
        engine::SaturatingAdd(goldenData->goldItemQueue, engine::SaturatingMul(amount, MultiPoint()));
    SaveData();
}

void EventGoldenManager::OnFinishLevel(bool win) {
    if (!IsEventActive()) return;
    const EventGoldenConfig* config = goldenConfig();
    if (win) {
        const auto last = static_cast<std::int32_t>(config->listPointMulti.size()) - 1;
        // Moves the live step alone, so the factor in use stays until UpdateMultiPointAndSave.
        // With three steps, wins from 0 lead to 1, 2 and then 2 again; a loss goes straight back
        // to 0.
        goldenData->multiPointState = std::min(goldenData->multiPointState + 1, last);
    } else {
        goldenData->multiPointState = 0;
    }
    SaveData();
}

void EventGoldenManager::UpdateMultiPointAndSave() {
    if (!goldenData) return;
    // AddQueue reads the applied step at the moment it is called, so items that belong to the
    // earlier step must be queued before this runs.
    goldenData->multiPointStateTemp = goldenData->multiPointState;
    SaveData();
}

std::int32_t EventGoldenManager::CheckEqualPointState() const {
    // Positive when the streak has grown since the step was last applied, negative when it broke:
    // live 0 against applied 2 gives -2.
    return goldenData ? goldenData->multiPointState - goldenData->multiPointStateTemp : 0;
}

// Tells whether counting the queue now would earn a reward; it changes nothing. With a requirement
// of 8, 6 items counted and 3 queued, the total of 9 says yes.
bool EventGoldenManager::CheckHasGiftClaimed() const {
    if (!goldenData) return false;
    const EventGoldenConfig* config = goldenConfig();
    if (!config) return false;
    const auto stages = static_cast<std::int32_t>(config->goldenRewards.size());
    const std::int32_t index = goldenData->currentProgress;
    if (index < 0 || index >= stages) return false;
    const std::int32_t req = config->goldenRewards[static_cast<std::size_t>(index)].requirement;
    const std::int32_t total = engine::SaturatingAdd(goldenData->currentItem, goldenData->goldItemQueue);
    if (index < stages - 1) return total >= req;
    // The last stage keeps its full count after it is paid, so it qualifies only if it was not
    // full before the queue is added.
    return goldenData->currentItem < req && total >= req;
}

bool EventGoldenManager::CheckClaimGiftAffterVisual() const {
    if (!goldenData || !goldenConfig() || GetLevelUnlock() <= 0) return false;
    const EventState state = GetEventState();
    // End is let through on purpose of the code path in Start, which keeps an ended event while
    // this is true.
    if (state == EventState::NotActive || state == EventState::Complete) return false;
    return CheckHasGiftClaimed();
}

// Counts the whole queue into the ladder, passing as many stages as it covers. On the built-in
// ladder at stage 0 with 3 items and 12 queued, the total is 15: stage 0 takes 5, stage 1 takes 8,
// and the 2 left do not reach 12. The record ends at index 2 with 2 items, and the rewards of both
// passed stages go out together. True means that a queue was counted, not that a reward was won.
bool EventGoldenManager::SetProgressReward() {
    if (!goldenData) return false;
    const EventGoldenConfig* config = goldenConfig();
    if (!config) return false;
    std::int32_t index = goldenData->currentProgress;
    // Taken before the record changes, so the display keeps the old stage, count and queue. It is
    // refreshed even when the call then returns false.
    SetCache();
    const auto stages = static_cast<std::int32_t>(config->goldenRewards.size());
    if (index >= stages || goldenData->goldItemQueue < 1) return false;
    index = std::max(index, 0);
    std::int32_t total = engine::SaturatingAdd(goldenData->currentItem, goldenData->goldItemQueue);
    // Remembers how much the stage held before the queue was added, which tells at the last stage
    // whether its reward was already paid. It goes to 0 on each advance, since a stage just
    // reached holds nothing yet.
    std::int32_t stageItems = goldenData->currentItem;
    std::vector<DataResource> lines;
    while (index < stages) {
        const GoldenReward& stage = config->goldenRewards[static_cast<std::size_t>(index)];
        const std::int32_t req = stage.requirement;
        if (total < req) break;
        if (index < stages - 1) {
            lines.insert(lines.end(), stage.rewards.begin(), stage.rewards.end());
            total -= req;
            ++index;
            stageItems = 0;
            continue;
        }
        // The last stage is granted once.
        if (stageItems < req) lines.insert(lines.end(), stage.rewards.begin(), stage.rewards.end());
        // Surplus items on the last stage are dropped: 18 counted and 5 queued against 20 leave
        // 20. A later call then starts with 20 and adds no reward.
        total = req;
        break;
    }
    goldenData->currentItem = total;
    goldenData->currentProgress = index;
    // Cleared before the reward is raised, so a listener that calls back into this method finds no
    // queue to pay out twice.
    goldenData->goldItemQueue = 0;
    // The index in the placement text is the stage now reached, which after an advance is not the
    // one being paid.
    if (!lines.empty())
        GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kPlacementPrefix + std::to_string(index),
                                           lines);
    SaveData();
    return true;
}

// --- the end --------------------------------------------------------------------------------

bool EventGoldenManager::IsEndEvent() const {
    // A record without an end time counts as ended here, while GetEventState calls it NotActive.
    return goldenData && (goldenData->endTime < 1 || goldenData->endTime < Now());
}

std::int32_t EventGoldenManager::TimeDurationEvent() {
    if (!goldenData) return 0;
    // A record without a join time takes the start of its window, and the repair is saved.
    if (goldenData->joinTime < 1) {
        goldenData->joinTime = goldenData->activeTime;
        SaveData();
    }
    // Time after the end is not counted: joined at 1,000,000 and ended at 4,600,000 gives 3600
    // seconds, however late this is asked.
    const std::int64_t until = std::min(Now(), goldenData->endTime);
    return static_cast<std::int32_t>((until - goldenData->joinTime) / kMsPerSecond);
}

void EventGoldenManager::EndEvent() {
    if (!goldenData || goldenData->activeTime < 1) return;
    engine::Log::Debug("end golden: " + std::to_string(goldenData->activeTime));
    // Must come before the reset, because the name, duration and progress are all read from the
    // record.
    LogEvent::LogEventEnd(engine::EnumToString(GetEventName()), TimeDurationEvent(), goldenData->currentProgress, 0);
    goldenData.reset();
    SetCache();
    // SaveData writes nothing without a record, so the file has to be deleted here, or the next
    // Awake would load the ended event again.
    master::SaveLoadUtil::DeleteFile(EVENT_DATA_FILE);
    EventController* controller = engine::FindObjectOfType<EventController>();
    // Clears the caches of each variant, not just the one that ended. The event is raised even
    // when there is no controller.
    for (const GroupEventGolden& group : groupEventGolden) {
        if (controller) {
            controller->ClearEventShowCache(group.eEventConfig);
            controller->ClearEventNotificationCache(group.eEventConfig);
        }
        GameEvent::ClearSuggetedShowJoinEvent.Raise(group.eEventConfig);
    }
}

// --- the stage shown ----------------------------------------------------------------------

const GoldenReward* EventGoldenManager::CacheStage() const {
    const EventGoldenConfig* config = goldenConfig();
    if (!config || config->goldenRewards.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(config->goldenRewards.size()) - 1;
    // Follows the display cache and not the record, and clamps it, so an index beyond a shortened
    // ladder shows the last stage.
    return &config->goldenRewards[static_cast<std::size_t>(std::clamp(cacheCurrentProgress, 0, last))];
}

std::int32_t EventGoldenManager::GetUnlockAmount() const {
    const GoldenReward* stage = CacheStage();
    return stage ? stage->requirement : 0;
}

engine::Sprite EventGoldenManager::GetSpriteGift() const {
    const GoldenReward* stage = CacheStage();
    return stage ? stage->GetSprite() : engine::Sprite{};
}

std::string EventGoldenManager::GetStringAmountGift() const {
    const GoldenReward* stage = CacheStage();
    return stage ? stage->GetStringAmountGift() : std::string();
}

std::string EventGoldenManager::GetNameChest(std::int32_t id) const {
    // A negative id means the chest of the cached stage: on the built-in ladder index 3 has idIcon
    // 2 and so takes nameChest[2]. Unlike CacheStage, an index outside the ladder is not clamped
    // but gives an empty name.
    if (id < 0) {
        const EventGoldenConfig* config = goldenConfig();
        if (!config || cacheCurrentProgress < 0 ||
            cacheCurrentProgress >= static_cast<std::int32_t>(config->goldenRewards.size()))
            return {};
        id = config->goldenRewards[static_cast<std::size_t>(cacheCurrentProgress)].idIcon;
    }
    if (id < 0 || id >= static_cast<std::int32_t>(nameChest.size())) return {};
    return nameChest[static_cast<std::size_t>(id)];
}

EResTypeRibbon EventGoldenManager::GetResTypeRibbon(zentrik::sdk::RES_type res) const {
    for (const GroupResTypeRibbon& row : groupResTypeRibbon)
        if (std::find(row.resTypes.begin(), row.resTypes.end(), res) != row.resTypes.end()) return row.resTypeRibbon;
    engine::Log::Error("EventGoldenManager: GetResTypeRibbon - resType not found: " + engine::EnumToString(res));
    return EResTypeRibbon::NoneRibbon;
}

EResTypeValue EventGoldenManager::GetResTypeValue(zentrik::sdk::RES_type res) const {
    for (const GroupResType& row : groupResType)
        if (std::find(row.resTypes.begin(), row.resTypes.end(), res) != row.resTypes.end()) return row.resTypeValue;
    // An unlisted type quietly becomes a bare number, where the ribbon lookup logs an error.
    return EResTypeValue::Nomal;
}

void EventGoldenManager::AddGift(const GoldenReward& goldenReward) {
    // Pays the lines without touching the record, so using it for a stage that SetProgressReward
    // has paid would grant the reward twice.
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "event_golden", goldenReward.rewards);
}

// --- record properties --------------------------------------------------------------------

bool EventGoldenManager::IsFirstShow() const { return !goldenData || goldenData->stateFirstShow > 0; }

void EventGoldenManager::IsFirstShow(bool value) {
    if (!goldenData) return;
    // True means the tutorial has been shown, not that it is still due.
    goldenData->stateFirstShow = value ? 1 : 0;
    SaveData();
}

std::int32_t EventGoldenManager::goldItemQueue() const { return goldenData ? goldenData->goldItemQueue : 0; }

void EventGoldenManager::goldItemQueue(std::int32_t value) {
    // Without a record the value is dropped, and the getter keeps answering 0.
    if (!goldenData) return;
    goldenData->goldItemQueue = value;
    SaveData();
}

std::int32_t EventGoldenManager::CountGoldVarnet() const { return goldenData ? goldenData->goldItemCount : 0; }

void EventGoldenManager::CountGoldVarnet(std::int32_t value) {
    if (!goldenData) return;
    goldenData->goldItemCount = value;
    SaveData();
}

// Runs on each LoadNewLevel event, so goldItemCount starts again from 0 while the queue is kept.
void EventGoldenManager::ClearCacheGoldVarnet() {
    if (!goldenData) return;
    goldenData->goldItemCount = 0;
    SaveData();
}

// Lives in the preferences and not in the record, so EndEvent does not reset it.
std::int32_t EventGoldenManager::OpentIndex() { return PlayerPrefs::GetInt(kKeyOpenIndex, 0); }
void EventGoldenManager::OpentIndex(std::int32_t value) { PlayerPrefs::SetInt(kKeyOpenIndex, value); }

void EventGoldenManager::LogEventOpen(LogEvent::EventPlacement eventPlacement) {
    // Raised before logging, so the first opening is logged as 1, and the matching close reports
    // the same number.
    OpentIndex(OpentIndex() + 1);
    LogEvent::LogEventOpen(engine::EnumToString(GetEventName()), eventPlacement, OpentIndex());
    timeOpenPopup = Now();
}

void EventGoldenManager::LogEventClose(LogEvent::EventCloseReason reason, LogEvent::EventPlacement placement) {
    // Relies on LogEventOpen having set the start time for this popup.
    OpenEventPopupDuration = static_cast<std::int32_t>((Now() - timeOpenPopup) / kMsPerSecond);
    LogEvent::LogEventEventClose(engine::EnumToString(GetEventName()), reason, placement, OpenEventPopupDuration,
                                 OpentIndex());
}

void EventGoldenManager::SetCache() {
    cacheCurrentProgress = goldenData ? goldenData->currentProgress : 0;
    cacheGoldItemQueue = goldenData ? goldenData->goldItemQueue : 0;
    cachecurrentItem = goldenData ? goldenData->currentItem : 0;
}

void EventGoldenManager::SaveData() {
    if (goldenData) master::SaveLoadUtil::SaveData(*goldenData, EVENT_DATA_FILE, true, master::TypeSave::Encryption);
}

// --- the player-record copy ---------------------------------------------------------------

void EventGoldenManager::OnSyncData(const std::shared_ptr<UserData>& newData) {
    // There are three outcomes. A readable record replaces the local one, an unreadable one leaves
    // the local record alone, and missing data or a value that is not an object removes the local
    // record and its file.
    std::shared_ptr<EventGoldenData> received;
    if (newData) {
        const nlohmann::ordered_json stored = newData->Get<nlohmann::ordered_json>(kSyncKey);
        if (stored.is_object()) {
            try {
                // Read into a fresh object, so a field that throws halfway cannot leave goldenData
                // half overwritten.
                auto record = std::make_shared<EventGoldenData>();
                stored.get_to(*record);
                received = std::move(record);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("EventGoldenManager: the received golden record is unusable: ") +
                                   error.what());
                return;
            }
        }
    }
    if (received) {
        goldenData = std::move(received);
        ClampSteps();
        // Still needed after ClampSteps, which saves only when it had to change a step.
        SaveData();
    } else {
        goldenData.reset();
        master::SaveLoadUtil::DeleteFile(EVENT_DATA_FILE);
    }
}

void EventGoldenManager::SendSyncData(const std::shared_ptr<UserData>& dataUser) {
    if (!dataUser) return;
    if (goldenData) {
        dataUser->Set(kSyncKey, nlohmann::ordered_json(*goldenData));
    } else {
        // Null is written instead of leaving the key out, so an earlier record does not linger
        // there; OnSyncData reads it as no record.
        dataUser->Set(kSyncKey, nullptr);
    }
}
