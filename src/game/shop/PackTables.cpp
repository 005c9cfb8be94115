// Reading the authored pack tables: the definitions with their popup
// templates, and the configurations.

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "shop/DB_PackConfigSO.h"
#include "shop/Db_PackDataSO.h"

using master::PackType;

namespace {

// Returns the array under key, or null when the document is not an object, lacks the key or holds
// another kind of value there. Calling find before the object test is harmless, as it gives end()
// for a value that is not an object. The result points into document, which must outlive it.
const nlohmann::json* TableArray(const nlohmann::json& document, const char* key) {
    auto found = document.find(key);
    if (!document.is_object() || found == document.end() || !found->is_array()) return nullptr;
    return &*found;
}

template <typename T>
std::vector<T> ReadList(const nlohmann::json& data, const char* key) {
    return DataAssetJson::ReadValue<std::vector<T>>(data, key, {});
}

// Reads one option or throws. ReadConfig does not catch the exception, so one bad option costs the
// whole configuration entry and not just itself; ReadEntries then logs and skips that entry.
GroupPackData ReadOption(const nlohmann::json& entry) {
    if (!entry.is_object()) throw std::runtime_error("an option is not an object");
    GroupPackData option;
    option.sku = DataAssetJson::ReadValue<std::string>(entry, "sku", "");
    option.saleSku = DataAssetJson::ReadValue<std::string>(entry, "saleSku", "");
    option.xValue = DataAssetJson::ReadValue<std::string>(entry, "xValue", "");
    option.saleValue = DataAssetJson::ReadValue<std::string>(entry, "saleValue", "");
    // A missing field and a null both mean no gifts; any other value that is not an array is an
    // error.
    if (auto gifts = entry.find("gifts"); gifts != entry.end() && !gifts->is_null()) {
        if (!gifts->is_array()) throw std::runtime_error("field \"gifts\" is not an array");
        for (const nlohmann::json& gift : *gifts) option.gifts.push_back(DataAssetJson::ReadDataResource(gift));
    }
    if (option.sku.empty()) throw std::runtime_error("an option has no catalogue id");
    return option;
}

// Reads one configuration or throws. The kind is the one field that must be present; the others
// have a fallback, though each listed option must still carry its catalogue id.
master::DB_PackConfig ReadConfig(const nlohmann::json& entry) {
    if (!entry.is_object()) throw std::runtime_error("not an object");
    using J = DataAssetJson;
    master::DB_PackConfig config;
    config.type = J::ReadEnum(entry, "type", PackType::StarterPack);
    // The fallback kind is StarterPack, so without this test an entry with no kind would pass for
    // a starter pack, and DropSharedKinds would then throw out the real one as a duplicate.
    if (entry.find("type") == entry.end()) throw std::runtime_error("no \"type\"");
    config.name = J::ReadValue<std::string>(entry, "name", "");
    config.des = ReadList<std::string>(entry, "des");
    config.position = J::ReadEnum(entry, "position", PositionPack::LEFT);
    config.typeShow = J::ReadEnum(entry, "typeShow", EShowPack::Normal);
    config.priority = J::ReadValue<std::uint8_t>(entry, "priority", 0);
    config.maxNumOfPurchases = J::ReadValue<std::int32_t>(entry, "maxNumOfPurchases", 0);
    config.timeActive = J::ReadValue<std::int64_t>(entry, "timeActive", 0);
    config.lvActive = J::ReadValue<std::int16_t>(entry, "lvActive", 0);
    config.activeNewDay = J::ReadValue<bool>(entry, "activeNewDay", false);
    config.activeOnStart = J::ReadValue<bool>(entry, "activeOnStart", false);
    config.showInSection = J::ReadValue<std::uint8_t>(entry, "showInSection", 0);
    config.levelStartSale = J::ReadValue<std::int32_t>(entry, "levelStartSale", 0);
    config.saleTime = J::ReadValue<std::int32_t>(entry, "saleTime", 0);
    config.passLevelDailyShow = J::ReadValue<std::uint8_t>(entry, "passLevelDailyShow", 0);
    config.levelLoop = J::ReadValue<std::int16_t>(entry, "levelLoop", 0);
    config.lvShow = ReadList<std::int32_t>(entry, "lvShow");
    config.showAnyWhere = J::ReadValue<bool>(entry, "showAnyWhere", false);
    config.posShow = ReadList<std::int16_t>(entry, "posShow");
    if (auto options = entry.find("groupData"); options != entry.end() && !options->is_null()) {
        if (!options->is_array()) throw std::runtime_error("field \"groupData\" is not an array");
        for (const nlohmann::json& option : *options) config.groupData.push_back(ReadOption(option));
    }
    // A sale time equal to the limit is accepted; a greater one rejects the whole entry.
    if (config.saleTime > DB_PackConfigSO::kMaxSaleTime)
        throw std::runtime_error("its sale time " + std::to_string(config.saleTime) + " s is above " +
                                 std::to_string(DB_PackConfigSO::kMaxSaleTime) + " s");
    return config;
}

// Reads one definition or throws. The kind is tested before it is read, because the StarterPack
// fallback would hide its absence. An empty prefabDir is refused just like a missing one, as both
// read as the empty string.
DB_Pack ReadPack(const nlohmann::json& entry) {
    if (!entry.is_object()) throw std::runtime_error("not an object");
    if (entry.find("type") == entry.end()) throw std::runtime_error("no \"type\"");
    DB_Pack pack;
    pack.type = DataAssetJson::ReadEnum(entry, "type", PackType::StarterPack);
    pack.prefabDir = DataAssetJson::ReadValue<std::string>(entry, "prefabDir", "");
    if (pack.prefabDir.empty()) throw std::runtime_error("no \"prefabDir\"");
    return pack;
}

PopupPackRef ReadPopupRef(const nlohmann::json& entry) {
    if (!entry.is_object()) throw std::runtime_error("not an object");
    PopupPackRef ref;
    ref.Name = DataAssetJson::ReadValue<std::string>(entry, "Name", "");
    if (ref.Name.empty()) throw std::runtime_error("no \"Name\"");
    // Name doubles as the fallback, so an entry that gives nothing but its Name is complete.
    ref.Reference = engine::AssetReference(DataAssetJson::ReadValue<std::string>(entry, "Reference", ref.Name));
    ref.isCacheHandle = DataAssetJson::ReadValue<bool>(entry, "isCacheHandle", true);
    if (auto screens = entry.find("preloadInScreens"); screens != entry.end() && !screens->is_null()) {
        if (!screens->is_array()) throw std::runtime_error("field \"preloadInScreens\" is not an array");
        for (std::size_t i = 0; i < screens->size(); ++i) {
            // ReadEnum looks a field up by key, so each bare array element is wrapped in a small
            // object, {"screen": value}, to be read the same way as the other enums.
            nlohmann::json one = {{"screen", (*screens)[i]}};
            ref.preloadInScreens.push_back(DataAssetJson::ReadEnum(one, "screen", EScreenName::Main));
        }
    }
    return ref;
}

// Reads every entry of the array; entries that do not read are left out
// with one line each.
template <typename T, typename Reader>
std::vector<T> ReadEntries(const nlohmann::json& entries, std::string_view path, const char* what, Reader read) {
    std::vector<T> result;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            // An entry that throws adds nothing, and the loop goes on. The logged index is the
            // position in the authored array: if entry 1 of three is bad, the result holds entries
            // 0 and 2, and the line names 1.
            result.push_back(read(entries[index]));
        } catch (const std::exception& error) {
            engine::Log::Error("IAP: " + std::string(path) + " " + what + " " + std::to_string(index) + " " +
                               error.what() + "; skipped");
        }
    }
    return result;
}

// Leaves out every entry whose kind another entry shares, one line per kind.
template <typename T>
void DropSharedKinds(std::vector<T>& entries, std::string_view path, PackType T::*kind) {
    // The counts must be complete before anything is erased, or the first entry of a shared kind
    // would look unique. For kinds A, B, A the counts are 2 and 1: both A entries go, B stays, and
    // one line reports 2 entries for A.
    std::map<PackType, int> counts;
    for (const T& entry : entries) ++counts[entry.*kind];
    std::erase_if(entries, [&](const T& entry) { return counts[entry.*kind] > 1; });
    for (const auto& [type, count] : counts)
        if (count > 1)
            engine::Log::Error("IAP: " + std::string(path) + " has " + std::to_string(count) + " entries for " +
                               engine::EnumToString(type) + "; the kind is skipped");
}

} // namespace

// Returns null, with one line logged, both when the document does not load and when Parse finds no
// array in it.
std::shared_ptr<DB_PackConfigSO> DB_PackConfigSO::Load(std::string_view path) {
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
    if (!document) {
        engine::Log::Error("IAP: no pack configuration table at " + std::string(path));
        return nullptr;
    }
    return Parse(*document, path);
}

// Null is kept for a document without a "data" array. Bad entries do not fail the table: if all of
// them are left out, the result is a table with an empty list, so callers must tell null from
// empty.
std::shared_ptr<DB_PackConfigSO> DB_PackConfigSO::Parse(const nlohmann::json& document, std::string_view path) {
    const nlohmann::json* entries = TableArray(document, "data");
    if (!entries) {
        engine::Log::Error("IAP: no pack configuration table at " + std::string(path));
        return nullptr;
    }
    auto table = std::make_shared<DB_PackConfigSO>();
    table->data = ReadEntries<master::DB_PackConfig>(*entries, path, "configuration", ReadConfig);
    // Runs on the entries that could be read, so a skipped entry does not count as a duplicate: if
    // one of two entries for a kind is unreadable, the other stays.
    DropSharedKinds(table->data, path, &master::DB_PackConfig::type);
    return table;
}

std::shared_ptr<Db_PackDataSO> Db_PackDataSO::Load(std::string_view path) {
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
    if (!document) {
        engine::Log::Error("IAP: no pack definition table at " + std::string(path));
        return nullptr;
    }
    return Parse(*document, path);
}

// Only "allPackData" is required for a table; as with the configurations, bad or shared entries
// shrink the list without making the result null.
std::shared_ptr<Db_PackDataSO> Db_PackDataSO::Parse(const nlohmann::json& document, std::string_view path) {
    const nlohmann::json* entries = TableArray(document, "allPackData");
    if (!entries) {
        engine::Log::Error("IAP: no pack definition table at " + std::string(path));
        return nullptr;
    }
    auto table = std::make_shared<Db_PackDataSO>();
    table->allPackData = ReadEntries<DB_Pack>(*entries, path, "definition", ReadPack);
    DropSharedKinds(table->allPackData, path, &DB_Pack::type);
    // The popup list is optional: without it the table is still returned, with no popups and no
    // log line.
    if (const nlohmann::json* refs = TableArray(document, "popupRefs"))
        table->popupRefs = ReadEntries<PopupPackRef>(*refs, path, "popup", ReadPopupRef);
    return table;
}
