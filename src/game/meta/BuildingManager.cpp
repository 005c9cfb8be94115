/*
 * Holds one building record and one cached special-chapter window in memory, and writes the whole
 * record back after each change. Awake reads both before it subscribes to the sync events, and the
 * two getters load on demand for callers that come earlier. Load also fills in the special block,
 * the completed list and the normal built list, which later methods dereference without checking.
 * For special chapters, GetIdChapterSpecialActive filters the window's ids,
 * CheckActiveSpecialBuilding starts one of those left, and UnlockSpecialChapter bypasses the
 * window and relies on the time of play.
 */
#include "meta/BuildingManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"
#include "meta/BuildingSpawner.h"
#include "sdk/GameRes.h"
#include "sdk/SdkUtil.h"

namespace {

using ObjectUnlock = DataChapter::ObjectUnlock;

// One built entry per old built-quest id: that quest, no option.
void MigrateBuiltList(std::optional<std::vector<ObjectUnlock>>& unlock, const std::optional<std::vector<std::int32_t>>& old) {
    unlock.emplace();
    if (!old) return;
    // Old ids {2, 5} become the entries {2, 0, {0}} and {5, 0, {0}}.
    for (const std::int32_t id : *old) unlock->push_back(ObjectUnlock{id, 0, {0}});
}

} // namespace

std::int64_t BuildingManager::Now() {
    // The scene's clock wins; the SDK time stands in when the scene has none.
    if (gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>()) return clock->GetUtcTime();
    return zentrik::sdk::SdkUtil::CurrentTimeMilis();
}

void BuildingManager::Awake() {
    // These two are static and outlive the component, so each new manager resets them.
    CacheBuildingQuestId = -1;
    CacheBuildingGroupQuestId = -1;
    Load();
    GetBuildingConfig();
    // The handlers capture this, so the tokens are kept for OnDestroy; a handler left subscribed
    // would call into a destroyed manager.
    received_ = GameEvent::OnReceivedDataToServer.Subscribe([this](const std::shared_ptr<DataUser>& user) { OnSyncData(user); });
    sent_ = GameEvent::OnSendDataToServer.Subscribe([this](const std::shared_ptr<DataUser>& user) { SendSyncData(user); });
}

void BuildingManager::OnDestroy() {
    GameEvent::OnReceivedDataToServer.Unsubscribe(received_);
    GameEvent::OnSendDataToServer.Unsubscribe(sent_);
    received_ = sent_ = engine::kNoEventToken;
}

void BuildingManager::Load() {
    // Set even when no file is found, so that a default record is not loaded again at each access.
    loaded_ = true;
    const std::shared_ptr<DataBuilding> saved =
        master::SaveLoadUtil::LoadExistingData<DataBuilding>(FILE_BUILDING, false, master::TypeSave::Encryption);
    dataBuilding = saved ? *saved : DataBuilding{};
    bool save = false;
    if (!dataBuilding.dataChapterSpecial) dataBuilding.dataChapterSpecial.emplace();
    // Converts only while the new list is absent, so ids already converted are not added twice.
    // Ids {0, 1} become two completed chapters with empty built lists.
    if (dataBuilding.chapterComplete && !dataBuilding.chapterCompleteNew) {
        dataBuilding.chapterCompleteNew.emplace();
        for (const std::int32_t id : *dataBuilding.chapterComplete)
            dataBuilding.chapterCompleteNew->push_back(DataChapter{id, true, std::nullopt, std::vector<ObjectUnlock>{}});
        save = true;
    }
    // Must follow the conversion above: filled in earlier, the list would look converted and the
    // old ids would be skipped.
    if (!dataBuilding.chapterCompleteNew) dataBuilding.chapterCompleteNew.emplace();
    DataChapter& current = dataBuilding.currentChapter;
    if (!current.listObjectUnlock) {
        MigrateBuiltList(current.listObjectUnlock, current.listObjectComplete);
        // The built list exists by now either way; without old ids nothing was converted, so this
        // step asks for no write.
        if (current.listObjectComplete) save = true;
    }
    if (std::optional<DataChapterSpecial>& special = dataBuilding.dataChapterSpecial->currentChapter;
        special && !special->listObjectUnlock) {
        MigrateBuiltList(special->listObjectUnlock, special->listObjectComplete);
        save = true;
    }
    if (save) Save();
}

// A failed write leaves the change in memory, and the next successful Save writes it too, since
// the whole record goes out each time.
void BuildingManager::Save() {
    if (!master::SaveLoadUtil::SaveData(dataBuilding, FILE_BUILDING, false, master::TypeSave::Encryption))
        engine::Log::Warning("BuildingManager: the building record was not saved; the file keeps the last one");
}

DataBuilding& BuildingManager::GetDataBuilding() {
    if (!loaded_) Load();
    return dataBuilding;
}

const DataBuildingConfig& BuildingManager::GetBuildingConfig() {
    // The optional doubles as the loaded flag: a missing file stores the default window, so the
    // file is looked up once.
    if (!buildingConfig) {
        const std::shared_ptr<DataBuildingConfig> saved = master::SaveLoadUtil::LoadExistingData<DataBuildingConfig>(
            FILE_BUILDING_CONFIG, false, master::TypeSave::Encryption);
        buildingConfig = saved ? *saved : DataBuildingConfig{};
    }
    return *buildingConfig;
}

void BuildingManager::SetDataBuildingConfig(std::string_view text) {
    // Read into a local first, so a document that throws halfway leaves the window in force
    // untouched.
    DataBuildingConfig document;
    try {
        const nlohmann::ordered_json j = engine::ParseJsonOrThrow<nlohmann::ordered_json>(text);
        if (j.is_null()) throw std::invalid_argument("the document is null");
        j.get_to(document);
    } catch (const std::exception& e) {
        engine::Log::Warning(
            std::string("BuildingManager: \"cf_building_event\" does not read, the special chapters' window in force "
                        "stays: ") +
            e.what());
        return;
    }
    buildingConfig = document;
    if (!master::SaveLoadUtil::SaveData(document, FILE_BUILDING_CONFIG, false, master::TypeSave::Encryption))
        engine::Log::Warning("BuildingManager: the special chapters' window was not saved; the file keeps the last one");
}

// Falls back to the normal chapter's list when no special one is current, so callers recording
// special quests check that first. The reference is good only until the current chapter is
// replaced.
std::vector<ObjectUnlock>& BuildingManager::BuiltList(bool isSpecial) {
    DataBuilding& data = GetDataBuilding();
    if (isSpecial && data.dataChapterSpecial && data.dataChapterSpecial->currentChapter) {
        std::optional<std::vector<ObjectUnlock>>& list = data.dataChapterSpecial->currentChapter->listObjectUnlock;
        if (!list) list.emplace();
        return *list;
    }
    if (!data.currentChapter.listObjectUnlock) data.currentChapter.listObjectUnlock.emplace();
    return *data.currentChapter.listObjectUnlock;
}

void BuildingManager::BuildObjectComplete(std::int32_t questId, std::int32_t optionId, bool isSpecial) {
    // Without this check BuiltList would put the special quest into the normal chapter. The left
    // operand loads the record if needed, so the right one can read the member directly.
    if (isSpecial && !(GetDataBuilding().dataChapterSpecial && dataBuilding.dataChapterSpecial->currentChapter)) {
        engine::Log::Warning("BuildingManager: a special quest was built with no special chapter in play; not recorded");
        return;
    }
    std::vector<ObjectUnlock>& list = BuiltList(isSpecial);
    auto found = std::find_if(list.begin(), list.end(), [questId](const ObjectUnlock& o) { return o.id == questId; });
    // Quest 3 built with option 1 gives {3, 1, {1}}; building it again with option 2 gives {3, 1,
    // {1, 2}}. Keeping one entry per quest matters because DB_ChapterQuest::IsFinished counts
    // entries.
    if (found != list.end()) found->unlock.push_back(optionId);
    else list.push_back(ObjectUnlock{questId, optionId, {optionId}});
    Save();
}

// Only sets the flag; the chapter stays current until NextBuilding or a new special chapter
// replaces it.
void BuildingManager::CompleteChapter(bool isSpecial) {
    DataBuilding& data = GetDataBuilding();
    if (isSpecial) {
        if (data.dataChapterSpecial && data.dataChapterSpecial->currentChapter)
            data.dataChapterSpecial->currentChapter->isComplete = true;
    } else {
        data.currentChapter.isComplete = true;
    }
    Save();
}

void BuildingManager::NextBuilding() {
    DataBuilding& data = GetDataBuilding();
    if (!data.chapterCompleteNew) data.chapterCompleteNew.emplace();
    // The copy must be stored before the next line overwrites the current chapter.
    data.chapterCompleteNew->push_back(data.currentChapter);
    data.currentChapter = DataChapter{data.currentChapter.id + 1, false, std::nullopt, std::vector<ObjectUnlock>{}};
    Save();
}

std::optional<std::vector<std::int32_t>> BuildingManager::GetIdChapterSpecialActive() {
    const DataBuildingConfig& config = GetBuildingConfig();
    const std::int64_t now = Now();
    // Both ends belong to the window: with 100 to 200, the instant 200 is inside and 201 is
    // outside.
    if (now < config.startTime || now > config.endTime) return std::nullopt;
    // A copy, because the erasing below must not alter the cached window.
    std::vector<std::int32_t> offered = config.listIDChapterActive;
    const DataBuildingSpecial& special = *GetDataBuilding().dataChapterSpecial;
    std::erase_if(offered, [&special](std::int32_t id) {
        return std::any_of(special.chapterPlay.begin(), special.chapterPlay.end(),
                           [id](const DataChapterSpecial& c) { return c.id == id; });
    });
    // An unfinished current chapter is left in the result, which IsSpecialBuilding relies on.
    if (special.currentChapter && special.currentChapter->isComplete)
        std::erase(offered, special.currentChapter->id);
    return offered;
}

bool BuildingManager::CheckActiveSpecialBuilding() {
    DataBuilding& data = GetDataBuilding();
    // Chapter 0 counts as done both while it is finished but still current and after NextBuilding
    // has set it aside.
    const bool firstDone = (data.currentChapter.id == 0 && data.currentChapter.isComplete) ||
                           std::any_of(data.chapterCompleteNew->begin(), data.chapterCompleteNew->end(),
                                       [](const DataChapter& c) { return c.id == 0; });
    if (!firstDone) return false;
    DataBuildingSpecial& special = *data.dataChapterSpecial;
    if (special.currentChapter && !special.currentChapter->isComplete) {
        // Looks at the window's full id list, not the filtered offer, so an unfinished chapter
        // holds its place for as long as it is listed, whatever the window's dates.
        const std::vector<std::int32_t>& listed = GetBuildingConfig().listIDChapterActive;
        if (std::find(listed.begin(), listed.end(), special.currentChapter->id) != listed.end()) return false;
        // An unlisted chapter keeps its place through its time of play: started at 1,000 with the
        // default length, it holds up to and including 604,801,000.
        if (Now() <= special.currentChapter->startTimePlay + TimePlaySpecialChapter) return false;
    }
    const std::optional<std::vector<std::int32_t>> offered = GetIdChapterSpecialActive();
    // The empty test also protects the front() call below.
    if (!offered || offered->empty()) return false;
    // Stored before being replaced; its presence in chapterPlay keeps the id out of later offers.
    if (special.currentChapter) special.chapterPlay.push_back(*special.currentChapter);
    // The first id left in the window's order wins. The start time is 0, so the time-of-play rule
    // does not prolong this chapter; it lasts by being offered.
    special.currentChapter = DataChapterSpecial{offered->front(), 0, false, 0, std::nullopt, std::vector<ObjectUnlock>{}};
    Save();
    return true;
}

bool BuildingManager::IsSpecialBuilding() {
    const DataBuildingSpecial& special = *GetDataBuilding().dataChapterSpecial;
    if (!special.currentChapter || special.currentChapter->isComplete) return false;
    const std::optional<std::vector<std::int32_t>> offered = GetIdChapterSpecialActive();
    // Being offered is enough; otherwise the chapter must be within its time of play, which is how
    // one opened by ticket runs outside the window.
    if (offered && std::find(offered->begin(), offered->end(), special.currentChapter->id) != offered->end()) return true;
    const std::int64_t now = Now();
    return now >= special.currentChapter->startTimePlay &&
           now <= special.currentChapter->startTimePlay + TimePlaySpecialChapter;
}

void BuildingManager::UnlockSpecialChapter(std::int32_t chapterId) {
    DataBuildingSpecial& special = *GetDataBuilding().dataChapterSpecial;
    // Set aside before the search, so that asking for the chapter already current finds it in the
    // list too.
    if (special.currentChapter) special.chapterPlay.push_back(*special.currentChapter);
    auto found = std::find_if(special.chapterPlay.begin(), special.chapterPlay.end(),
                              [chapterId](const DataChapterSpecial& c) { return c.id == chapterId; });
    if (found != special.chapterPlay.end()) {
        // Restores the stored chapter with its built quests and restarts only its play time. This
        // is a copy; the entry stays in chapterPlay.
        special.currentChapter = *found;
        special.currentChapter->startTimePlay = Now();
    } else {
        special.currentChapter =
            DataChapterSpecial{chapterId, 0, false, Now(), std::nullopt, std::vector<ObjectUnlock>{}};
    }
    // Load fills this list only for the current special chapter, so an entry restored from
    // chapterPlay may still lack it.
    if (!special.currentChapter->listObjectUnlock) special.currentChapter->listObjectUnlock.emplace();
    special.currentChapter->unlockByTicket = 1;
    Save();
}

int BuildingManager::BuildingHammer() { return zentrik::sdk::GameRes::GetRes(zentrik::sdk::RES_type::BUILDING, 0); }

void BuildingManager::GrantWinHammers() {
    if (!IsActiveModeBuiding()) return;
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kPlaceWinHammers,
                                       std::vector<DataResource>{DataResource(zentrik::sdk::RES_type::BUILDING, kHammersPerWin)});
}
