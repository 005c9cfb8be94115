/*
 * Keeps the player's journey record and the track in use, both read on first need and then cached.
 * The setters change the cached record and write it whole to the player prefs at once. The
 * finished-level event feeds wins in through CompletedLevel, and the questions compare the record
 * with the track's milestones. The track comes from the remote text when that parses, else from
 * the built-in one, with its background positions clamped against the table.
 */
#include "events/JourneyManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"

namespace EventJourney {

namespace {

// The track's background positions kept inside the table.
void ClampBackgrounds(DataRewardJourneySO& track, int tableSize) {
    std::vector<DataRewardJourney>& milestones = track.DataReward.DataRewards;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        DataRewardJourney& milestone = milestones[i];
        // Reward milestones are passed over, and a tableSize of 0 or less, such as the -1 from
        // LoadTrack, switches clamping off.
        if (milestone.isReward || tableSize <= 0) continue;
        // With a table of 5, an IDSprite of 9 becomes 4 and one of -2 becomes 0.
        const int clamped = std::clamp(milestone.IDSprite, 0, tableSize - 1);
        if (clamped == milestone.IDSprite) continue;
        engine::Log::Warning("JourneyManager: milestone " + std::to_string(i) + " names background " +
                             std::to_string(milestone.IDSprite) + " of a table of " + std::to_string(tableSize) +
                             "; it shows background " + std::to_string(clamped));
        milestone.IDSprite = clamped;
    }
}

} // namespace

// --- the table ---------------------------------------------------------------------------

const DataBGJourneyVisual* DataBGJourneySO::GetSpriteBG(int ID) const {
    if (SpritesBG.empty()) return nullptr;
    const int last = static_cast<int>(SpritesBG.size()) - 1;
    // The pointer aims into SpritesBG, so it lasts only while that vector stays unchanged.
    return &SpritesBG[static_cast<std::size_t>(std::clamp(ID, 0, last))];
}

std::shared_ptr<DataBGJourneySO> DataBGJourneySO::Load(std::string_view resource) {
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson(resource);
    if (!json) {
        engine::Log::Error("JourneyManager: no background table at \"" + std::string(resource) + "\"");
        return nullptr;
    }
    try {
        auto table = std::make_shared<DataBGJourneySO>();
        // One bad entry discards the whole table: at() and get() throw on a missing key or a wrong
        // type, and the catch returns null.
        for (const nlohmann::json& entry : json->at("SpritesBG")) {
            DataBGJourneyVisual visual;
            visual.NameLocation = entry.at("NameLocation").get<std::string>();
            visual.IconBGReferenceT = engine::AssetReference(entry.at("IconBGReferenceT").get<std::string>());
            visual.KeyDes = entry.at("KeyDes").get<std::string>();
            table->SpritesBG.push_back(std::move(visual));
        }
        return table;
    } catch (const std::exception& error) {
        engine::Log::Error("JourneyManager: the background table \"" + std::string(resource) +
                           "\" cannot be read: " + error.what());
        return nullptr;
    }
}

// --- the track ---------------------------------------------------------------------------

std::optional<EventJourney::DataRewardJourneySO> JourneyManager::ParseTrack(std::string_view text, int tableSize) {
    if (text.empty()) return std::nullopt;
    try {
        EventJourney::DataRewardJourneySO track =
            engine::ParseJsonOrThrow(text).get<EventJourney::DataRewardJourneySO>();
        ClampBackgrounds(track, tableSize);
        return track;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("JourneyManager: the journey track is unreadable (") + error.what() +
                             "); the built-in track is used");
        return std::nullopt;
    }
}

std::shared_ptr<EventJourney::DataRewardJourneySO> JourneyManager::LoadTrack(std::string_view resource) {
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("JourneyManager: no built-in journey track at \"" + std::string(resource) + "\"");
        return nullptr;
    }
    // The table is not known here, so -1 leaves positions unclamped; DataRewardJourneySO() clamps
    // its own copy later.
    std::optional<EventJourney::DataRewardJourneySO> track = ParseTrack(*text, -1);
    if (!track) return nullptr;
    return std::make_shared<EventJourney::DataRewardJourneySO>(std::move(*track));
}

const EventJourney::DataRewardJourneySO& JourneyManager::DataRewardJourneySO() {
    // The choice is made once, so the background table and both track sources have to be in place
    // before the first call. Remote text stored later does not change the cached track.
    if (track_) return *track_;
    const int tableSize = _dataBGJourneySO ? static_cast<int>(_dataBGJourneySO->SpritesBG.size()) : 0;
    const std::string remote = CF_EventJourney();
    if (std::optional<EventJourney::DataRewardJourneySO> parsed = ParseTrack(remote, tableSize)) {
        track_ = std::move(*parsed);
    } else if (_dataRewardJourneySO) {
        // The copy is clamped, so the shared built-in track keeps its own values.
        track_ = *_dataRewardJourneySO;
        ClampBackgrounds(*track_, tableSize);
    } else {
        engine::Log::Error("JourneyManager: no journey track is set; the journey stays closed");
        // The empty track is cached too, so this error is logged once; its LevelUnlock of 0 makes
        // IsActiveJourney answer false.
        track_ = EventJourney::DataRewardJourneySO{};
        track_->DataReward.LevelUnlock = 0;
    }
    return *track_;
}

// --- the record --------------------------------------------------------------------------

EventJourney::DataEventJourney& JourneyManager::DataEventJourney() {
    if (record_) return *record_;
    record_.emplace();
    const std::string text = engine::PlayerPrefs::GetString(Key_DataEventJourney);
    if (!text.empty()) {
        try {
            *record_ = engine::ParseJsonOrThrow(text).get<EventJourney::DataEventJourney>();
        } catch (const std::exception&) {
            // An unreadable record counts as a new one, and the next save overwrites the stored
            // text.
            record_.emplace();
        }
    }
    return *record_;
}

void JourneyManager::SaveData() {
    nlohmann::ordered_json json = DataEventJourney();
    engine::PlayerPrefs::SetString(Key_DataEventJourney, json.dump());
}

void JourneyManager::SetLevelCompleted(int add) {
    EventJourney::DataEventJourney& record = DataEventJourney();
    // The sum is taken in long long so that a large add cannot overflow before the cap: 1450 + 5
    // gives 1451.
    record.LevelCompleted = static_cast<int>(std::min<long long>(static_cast<long long>(record.LevelCompleted) + add, MaxScore));
    SaveData();
}

void JourneyManager::SetLevelComplete(int value) {
    DataEventJourney().LevelCompleted = std::min(value, MaxScore);
    SaveData();
}

void JourneyManager::SetLevelVisualCache(int value) {
    DataEventJourney().LevelVisualCache = std::min(value, MaxScore);
    SaveData();
}

// The value is a position in the milestone table, not a level; positions up to and including it
// count as claimed.
void JourneyManager::SetRewardCompleted(int value) {
    DataEventJourney().RewardCompleted = value;
    SaveData();
}

void JourneyManager::SetIDBG(int id) {
    DataEventJourney().IDBGCurrent = id;
    SaveData();
}

// --- questions ---------------------------------------------------------------------------

bool JourneyManager::IsActiveJourney() {
    const int unlock = DataRewardJourneySO().DataReward.LevelUnlock;
    return unlock > 0 && DataManager::Level() >= unlock;
}

std::vector<int> JourneyManager::ClaimablePositions() {
    const std::vector<DataRewardJourney>& milestones = DataRewardJourneySO().DataReward.DataRewards;
    const int position = LevelCompleted();
    const int claimed = RewardCompleted();
    std::vector<int> positions;
    // Positions come out ascending, so the last is the furthest. With Levels 5, 10 and 20,
    // LevelCompleted 12 and RewardCompleted 0, only position 1 qualifies.
    for (std::size_t i = 0; i < milestones.size(); ++i)
        if (milestones[i].Level <= position && static_cast<int>(i) > claimed) positions.push_back(static_cast<int>(i));
    return positions;
}

bool JourneyManager::IsHaveGetReward(std::vector<DataRewardJourney>& rewards) {
    rewards.clear();
    const std::vector<DataRewardJourney>& milestones = DataRewardJourneySO().DataReward.DataRewards;
    for (int position : ClaimablePositions()) rewards.push_back(milestones[static_cast<std::size_t>(position)]);
    return !rewards.empty();
}

engine::Sprite JourneyManager::GetLoadedBG(int id) const {
    if (!_dataBGJourneySO || _dataBGJourneySO->SpritesBG.empty()) return {};
    const int last = static_cast<int>(_dataBGJourneySO->SpritesBG.size()) - 1;
    // The loaded handles are looked up by table position, so the id is clamped before the lookup.
    const int position = std::clamp(id, 0, last);
    if (const DataManager* data = engine::FindObjectOfType<DataManager>()) {
        auto found = data->handlesBGJourney.find(position);
        if (found != data->handlesBGJourney.end())
            if (const engine::Sprite* sprite = found->second.Asset<engine::Sprite>()) return *sprite;
    }
    const std::string& key = _dataBGJourneySO->GetSpriteBG(position)->IconBGReferenceT.key;
    // Only the last path part of the key names the sprite: "a/b/home.png" gives "home.png".
    return engine::Sprite(std::filesystem::path(key).filename().string());
}

// --- the level events --------------------------------------------------------------------

void JourneyManager::CompletedLevel(int /*level*/, bool isWin, int /*difficulty*/, EGameMode mode) {
    if (mode == EGameMode::Classic && isWin) SetLevelCompleted(1);
}

void JourneyManager::Awake() {
    // Called for its side effect: the record is read now rather than at the first question.
    DataEventJourney();
    // The handler captures a Ref and tests it on each call, so a null manager is skipped.
    engine::Ref<JourneyManager> self(this);
    finishLevel_ = GameEvent::OnFinishLevel.Subscribe([self](int level, bool isWin, int difficulty, EGameMode mode) {
        if (JourneyManager* journey = self.get()) journey->CompletedLevel(level, isWin, difficulty, mode);
    });
}

void JourneyManager::OnDestroy() { GameEvent::OnFinishLevel.Unsubscribe(finishLevel_); }

} // namespace EventJourney
