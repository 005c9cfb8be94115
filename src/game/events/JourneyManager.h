#pragma once
// The journey: a permanent track of level milestones with its own menu tab.
// Every won classic level moves the player one step along the track; a
// milestone grants resource lines or unlocks a home background. The manager
// owns the player's journey record, the track in use (built in, or the one
// the remote configuration sent as "cf_journey") and the background table;
// it counts wins, answers whether the journey runs and which milestones wait
// to be claimed, and tells the home tab when the worn background changes.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/event/Event.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/DataBGJourneySO.h"
#include "events/DataEventJourney.h"
#include "events/DataJourney.h"
#include "flow/EGameMode.h"

namespace EventJourney {

class JourneyManager : public ::Singleton<JourneyManager> {
    COMPONENT(EventJourney, JourneyManager)
public:
    // The journey's last position.
    static constexpr int MaxScore = 1451;
    static constexpr const char* Key_DataEventJourney = "key_data_event_journey";
    static constexpr const char* Key_ConfigEventJourney = "key_config_event_journey";
    // Where the built-in track and background table live among the game's resources.
    static constexpr const char* kTrackResource = "Journey/DataRewardJourneySO";
    static constexpr const char* kBackgroundResource = "Journey/DataBGJourneySO";

    // Raised with the new background image whenever the worn background changes.
    static inline engine::Event<const engine::Sprite&> OnChangeBG;
    // Raised by the data manager once every background image has loaded.
    static inline engine::Event<> OnLoadDoneAddress;

    // The remote journey track's text, empty when none came.
    static std::string CF_EventJourney() { return engine::PlayerPrefs::GetString(Key_ConfigEventJourney); }
    static void CF_EventJourney(std::string_view value) { engine::PlayerPrefs::SetString(Key_ConfigEventJourney, value); }

    // --- editor-set references ---
    // The built-in track and the background table.
    std::shared_ptr<EventJourney::DataRewardJourneySO> _dataRewardJourneySO;
    std::shared_ptr<EventJourney::DataBGJourneySO> _dataBGJourneySO;

    // The player's record, loaded on first use.
    EventJourney::DataEventJourney& DataEventJourney();
    int LevelCompleted() { return DataEventJourney().LevelCompleted; }
    int LevelVisualCache() { return DataEventJourney().LevelVisualCache; }
    int RewardCompleted() { return DataEventJourney().RewardCompleted; }
    int IDBGCurrent() { return DataEventJourney().IDBGCurrent; }

    // The track in use, chosen at the first request and kept while the manager lives.
    const EventJourney::DataRewardJourneySO& DataRewardJourneySO();
    // The background table (null while none is set).
    const std::shared_ptr<EventJourney::DataBGJourneySO>& DataBGJourneySO() const { return _dataBGJourneySO; }

    // The track has an unlock level above 0 and the player has reached it.
    bool IsActiveJourney();
    // Every claimable milestone in table order: reached (Level at most the
    // journey position) and beyond the furthest claimed. True when any.
    bool IsHaveGetReward(std::vector<DataRewardJourney>& rewards);
    // The same, with each milestone's track position.
    std::vector<int> ClaimablePositions();

    // The level-finished handler: a won classic level moves the journey on.
    void CompletedLevel(int level, bool isWin, int difficulty, EGameMode mode);
    void SetLevelCompleted(int add);
    void SetLevelComplete(int value);
    void SetLevelVisualCache(int value);
    void SetRewardCompleted(int value);
    void SetIDBG(int id);
    void SaveData();

    // The loaded image of the background at table position id (clamped to
    // the table); while the data manager holds no loaded image for it, the
    // image named by the entry's key. No sprite for an empty table.
    engine::Sprite GetLoadedBG(int id) const;

    // The track of a JSON text shaped as a DataRewardJourneySO record, with
    // every background position clamped into a table of tableSize entries
    // (one log line per clamped milestone); none when the text is empty or
    // is no such record.
    static std::optional<EventJourney::DataRewardJourneySO> ParseTrack(std::string_view text, int tableSize);
    // The built-in track of a JSON resource; null, with one log line, when missing or malformed.
    static std::shared_ptr<EventJourney::DataRewardJourneySO> LoadTrack(std::string_view resource);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<EventJourney::DataEventJourney> record_;
    std::optional<EventJourney::DataRewardJourneySO> track_;
    engine::EventToken finishLevel_ = engine::kNoEventToken;
};

} // namespace EventJourney
