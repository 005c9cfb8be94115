/*
 * Declares the saved entry, the list of entries and the component that owns the list, with the
 * JSON templates that carry them to and from the record. Whether a window is open is not stored:
 * it is worked out from an entry's start, hours and purchases at the time asked. The component
 * saves the list after changing it, while DataPackLevel itself never touches the file.
 */
#pragma once
// The level packs: a chain of timed offers, each unlocked from a level,
// started one at a time at the configured levels, with a waiting line for
// packs that come due while another one runs (record "data_pack_level.cmwix").

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "engine/event/Event.h"
#include "shop/IIAPComponent.h"
#include "shop/PackLevelConfig.h"
#include "shop/PackType.h"

class AbsIAPManager;

namespace Vornic {

class WrapDataPackLevel {
public:
    master::PackType packType = master::PackType::LevelPack1;
    // Milliseconds, compared with IAPManager::Now(); 0 until the pack is started.
    std::int64_t startTime = 0;
    std::int32_t timeActive = 0; // hours
    std::int32_t purchase = 0;
    bool hasShowOnBackMenu = false;
    bool hasViewPack = false;
    // Set while the pack is queued behind an open window; cleared when it starts.
    bool isWait = false;

    // The window is open at t.
    bool IsActive(std::int64_t t) const;
};

class DataPackLevel {
public:
    std::vector<WrapDataPackLevel> data;

    // The first entry whose window is open at now, or null.
    const WrapDataPackLevel* currentPack(std::int64_t now) const;
    void SetCurrentPack(master::PackType kind, std::int64_t curTime, std::int32_t timeActive);
    void AddPackWait(master::PackType kind, std::int32_t timeActive);
    void SetShowPackOnBackMenu(master::PackType kind);
    void ViewPack(master::PackType kind);
    void AddPurchase(master::PackType kind);
    // Null when the kind has no entry. The pointer goes into data, so appending an entry can
    // invalidate it.
    WrapDataPackLevel* Find(master::PackType kind);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const WrapDataPackLevel& w) {
    j = BasicJsonType::object();
    // The kind is saved as its number, so renumbering PackType would change what existing records
    // mean.
    JsonFields::Write(j, "packType", static_cast<std::int32_t>(w.packType));
    JsonFields::Write(j, "startTime", w.startTime);
    JsonFields::Write(j, "timeActive", w.timeActive);
    JsonFields::Write(j, "purchase", w.purchase);
    JsonFields::Write(j, "hasShowOnBackMenu", w.hasShowOnBackMenu);
    JsonFields::Write(j, "hasViewPack", w.hasViewPack);
    JsonFields::Write(j, "isWait", w.isWait);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, WrapDataPackLevel& w) {
    JsonFields::ExpectObject(j, "WrapDataPackLevel");
    // Starts from the default kind, so the cast below has a defined value even if Read writes
    // nothing.
    std::int32_t kind = static_cast<std::int32_t>(w.packType);
    JsonFields::Read(j, "packType", kind);
    w.packType = static_cast<master::PackType>(kind);
    JsonFields::Read(j, "startTime", w.startTime);
    JsonFields::Read(j, "timeActive", w.timeActive);
    JsonFields::Read(j, "purchase", w.purchase);
    JsonFields::Read(j, "hasShowOnBackMenu", w.hasShowOnBackMenu);
    JsonFields::Read(j, "hasViewPack", w.hasViewPack);
    JsonFields::Read(j, "isWait", w.isWait);
}
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPackLevel& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "data", d.data);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPackLevel& d) {
    JsonFields::ExpectObject(j, "DataPackLevel");
    JsonFields::Read(j, "data", d.data);
}

class ComIAP_LevelPack : public IIAPComponent {
public:
    static constexpr const char* kClassName = "ComIAP_LevelPack";
    static constexpr const char* FILE_DATA_PACK_LEVEL = "data_pack_level.cmwix";

    ~ComIAP_LevelPack() override;
    void Initialized(AbsIAPManager* iapManager) override;

    // Gives access to the live list; changes made through it reach the file only with the next
    // Save.
    DataPackLevel& GetData() { return data; }
    // Do not keep the pointer across ViewPack or AddPurchase, which may append to the list.
    const WrapDataPackLevel* GetData(master::PackType kind);
    // Returns a copy, empty when the config has no list or no entry of this kind.
    std::optional<PackLevelConfig::WrapPackLevelConfig> GetConfig(master::PackType kind) const;
    // Advances the chain at the level; true with the pack started now.
    bool IsShowPack(std::int32_t level, master::PackType& packShow);
    void ViewPack(master::PackType kind);
    void AddPurchase(master::PackType kind);
    void SetShowPackOnBackMenu(master::PackType kind);

private:
    void Save() const;
    AbsIAPManager* iapManager = nullptr;
    DataPackLevel data;
    bool subscribed_ = false;
    engine::EventToken sendToken_{};
    engine::EventToken receivedToken_{};
};

} // namespace Vornic
