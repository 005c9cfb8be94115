/*
 * Answers whether a season is running and keeps the list of played occurrences. The season checks
 * read the configuration anew on each call and compare its window with the current time, without
 * caching a result. The played list lives only in the preference text: PlayedIds parses it for
 * every query, and SaveEventPlayed parses, extends and rewrites it.
 */
#include "events/SpecialEventManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/SdkUtil.h"

namespace Vornic {

namespace {

std::int64_t Now() {
    // The clock object found in the scene is preferred; the SDK's time is used only when there is
    // none.
    if (gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>()) return clock->GetUtcTime();
    return zentrik::sdk::SdkUtil::CurrentTimeMilis();
}

bool InWindow(std::int64_t start, std::int64_t end) {
    const std::int64_t now = Now();
    // With a window of 1000 to 2000, the times 1001 and 1999 are inside, while 1000 and 2000 are
    // not. A window whose start equals its end contains no time.
    return start < now && now < end;
}

// The played ids; an empty list for an empty text or one with a piece that
// is no decimal id.
std::vector<int> PlayedIds() {
    const std::string text = SpecialEventManager::listEventPlayed();
    std::vector<int> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    // The bound includes text.size(), so a trailing comma is seen as an empty last piece. For
    // "3,7," the third pass starts at 4, finds nothing and rejects the list; for "3,7" start
    // becomes 4, past the size of 3, and the loop ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int id = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        auto [ptr, ec] = std::from_chars(first, last, id);
        // A piece must be used up entirely: an empty one, "12x" or a number too large for int
        // discards the whole list, including ids already read.
        if (first == last || ec != std::errc() || ptr != last) {
            engine::Log::Error("correct format list event");
            return {};
        }
        ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

} // namespace

void SpecialEventManager::Awake() {
    // Both handlers do nothing. The tokens are kept because OnDestroy needs them to unsubscribe.
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
}

void SpecialEventManager::OnDestroy() {
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
}

bool SpecialEventManager::IsHalloweenTime() const {
    const EventHalloweenConfig season = ConfigManager::Instance()->GetDataHalloweenEventConfig();
    return InWindow(season.startTime, season.endTime);
}

bool SpecialEventManager::IsHalloweenActive() const {
    return ConfigManager::Instance()->GetDataHalloweenEventConfig().active > 0;
}

bool SpecialEventManager::IsNoelTime() const {
    const EventNoelConfig season = ConfigManager::Instance()->GetDataNoelEventConfig();
    return InWindow(season.startTime, season.endTime);
}

bool SpecialEventManager::IsNoelActive() const {
    return ConfigManager::Instance()->GetDataNoelEventConfig().active > 0;
}

bool SpecialEventManager::isEventActive() const {
    // Window and switch are paired per season, so an open Halloween window does not count together
    // with a Noel switch.
    return (IsHalloweenTime() && IsHalloweenActive()) || (IsNoelTime() && IsNoelActive());
}

std::string SpecialEventManager::listEventPlayed() {
    return engine::PlayerPrefs::GetString(kKeyListEventPlayed, "");
}

void SpecialEventManager::listEventPlayed(const std::string& value) {
    engine::PlayerPrefs::SetString(kKeyListEventPlayed, value);
}

bool SpecialEventManager::IsEventPlayed(int id) {
    const std::vector<int> ids = PlayedIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SpecialEventManager::SaveEventPlayed(int id) {
    if (listEventPlayed().empty()) {
        listEventPlayed(std::to_string(id));
        return;
    }
    std::vector<int> ids = PlayedIds();
    // An id already in the list leaves the stored text untouched.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    std::string text;
    // The comma goes in front of each id but the first, so no trailing one is written: 3 and 7
    // with a new 9 give "3,7,9".
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    listEventPlayed(text);
}

} // namespace Vornic
