/*
 * Splits the seasonal offers into a base class with the rules and three small classes that supply
 * the config, pack list, file name, observer channel and, where needed, an extra condition. The
 * shared code reaches these through virtual methods, so the rules stand in one place. Initialized
 * comes first; after that CheckPackActive names the pack to offer, and ViewPack and AddPurchase
 * record the player's response and save at once.
 */
#pragma once
// The rules the three seasonal pack components share: the first time a
// player qualifies during a season (by its start time, level and window
// settings), the player's window opens for the configured hours, and the
// season's packs are offered one at a time in list order, each until bought.
// A record belongs to one season; a new season's start replaces it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObserverName.h"
#include "engine/event/Event.h"
#include "shop/DataPackSeason.h"
#include "shop/IIAPComponent.h"
#include "shop/SeasonPackWindowConfig.h"

class AbsIAPManager;

namespace Vornic {

class ComIAP_SeasonPack : public IIAPComponent {
public:
    ~ComIAP_SeasonPack() override;
    // Relies on the pure virtual methods below, so it must run on a fully built object and not
    // from a constructor of the base.
    void Initialized(AbsIAPManager* iapManager) override;

    // The season is open for this player.
    bool IsActive() const;
    // Can be called repeatedly: once the record carries the season's start time, further calls
    // change nothing.
    void SetActivePack();
    // The start of the player's own window, not of the season.
    std::int64_t StartTime() const { return record.timeStart; }
    // The player's window is open.
    virtual bool IsPackActive() const;
    bool IsPurchaseAvailable() const;
    bool HasNewPack() const;
    void AddPurchase(master::PackType kind);
    void ViewPack(master::PackType kind);
    bool CheckPackActive(master::PackType& packType) const;
    // Gives the same answer as CheckPackActive and keeps no track of days; the caller chooses the
    // moment.
    bool ShowPackOnNewDay(master::PackType& packType) const { return CheckPackActive(packType); }
    const DataPackSeason& Record() const { return record; }

protected:
    // Returned by value and asked for again at each check, so config changes take effect without
    // another Initialized.
    virtual SeasonPackWindowConfig Settings() const = 0;
    // The order is the order of the offers. The list must hold at least one pack, as
    // CheckPackActive reads its front, and the reference must stay valid while the component
    // lives.
    virtual const std::vector<master::PackType>& Kinds() const = 0;
    // Must differ between seasons, or their records would overwrite each other.
    virtual const char* FileName() const = 0;
    virtual master::ObserverName Channel() const = 0;
    // The season's own condition of the player's window.
    virtual bool ExtraCondition() const { return true; }
    void Offer(const std::string& where, bool isWait);
    void Save() const;

    // Null until Initialized, which Offer checks for; the component does not delete it.
    AbsIAPManager* iAPManager = nullptr;
    DataPackSeason record;

private:
    // Tells the destructor that the tokens below are in use, and keeps a repeated Initialized from
    // subscribing twice.
    bool hasRegisterEvent = false;
    engine::EventToken configToken_{};
    engine::EventToken sendToken_{};
    engine::EventToken receivedToken_{};
};

class ComIAP_HalloweenPack : public ComIAP_SeasonPack {
public:
    static constexpr const char* kClassName = "ComIAP_HalloweenPack";
    static constexpr const char* FILE_DATA_PACK_HALLOWEEN = "data_pack_halloween.xoemy";
    // Held as a member because Kinds() returns a reference to it.
    const std::vector<master::PackType> packHalloween{master::PackType::HalloweenPack};

    SeasonPackWindowConfig GetPackHalloweenConfig() const;
    bool HasNewPackHalloween() const { return HasNewPack(); }
    void ShowPackActive(const std::string& where) { Offer(where, false); }

protected:
    SeasonPackWindowConfig Settings() const override { return GetPackHalloweenConfig(); }
    const std::vector<master::PackType>& Kinds() const override { return packHalloween; }
    const char* FileName() const override { return FILE_DATA_PACK_HALLOWEEN; }
    master::ObserverName Channel() const override { return master::ObserverName::state_pack_halloween; }
    bool ExtraCondition() const override;
};

class ComIAP_NoelPack : public ComIAP_SeasonPack {
public:
    static constexpr const char* kClassName = "ComIAP_NoelPack";
    static constexpr const char* FILE_DATA_PACK_NOEL = "data_pack_noel.xoemy";
    // The spelling is part of the stored key; changing it would start the count from 0 again.
    static constexpr const char* kKeyCountShowPackNoel = "cout_show_pack_noel";
    // The lowest level at which the Noel window can be open; CheckLevelShow asks for a level above
    // it.
    static constexpr int kLevelWindow = 11;
    static constexpr int kShowEvery = 15;
    const std::vector<master::PackType> packNoel{master::PackType::NoelPack1, master::PackType::NoelPack2};

    static std::int32_t CountShowPackNoel();
    static void CountShowPackNoel(std::int32_t value);
    SeasonPackWindowConfig GetPackNoelConfig() const;
    bool HasNewPackNoel() const { return HasNewPack(); }
    // CheckPackActive and Offer in the base call this override, so the level limit applies to them
    // too.
    bool IsPackActive() const override;
    void ShowPackActive(const std::string& where, bool isWait) { Offer(where, isWait); }
    bool CheckLevelShow() const;
    bool CheckShowPack() const;

protected:
    SeasonPackWindowConfig Settings() const override { return GetPackNoelConfig(); }
    const std::vector<master::PackType>& Kinds() const override { return packNoel; }
    const char* FileName() const override { return FILE_DATA_PACK_NOEL; }
    master::ObserverName Channel() const override { return master::ObserverName::state_pack_noel; }
    bool ExtraCondition() const override;
};

// Leaves ExtraCondition at its default of true, so once the record is started the Summer window
// depends on time alone.
class ComIAP_SummerPack : public ComIAP_SeasonPack {
public:
    static constexpr const char* kClassName = "ComIAP_SummerPack";
    static constexpr const char* FILE_DATA_PACK_SUMMER = "data_pack_summer.xoemy";
    // SummerPack2 comes up only once SummerPack1 is bought, and SummerPack3 only after both.
    const std::vector<master::PackType> packSummer{master::PackType::SummerPack1, master::PackType::SummerPack2,
                                                   master::PackType::SummerPack3};

    SeasonPackWindowConfig GetPackSummerConfig() const;
    bool HasNewPackSummer() const { return HasNewPack(); }
    void ShowPackActive(const std::string& where) { Offer(where, false); }

protected:
    SeasonPackWindowConfig Settings() const override { return GetPackSummerConfig(); }
    const std::vector<master::PackType>& Kinds() const override { return packSummer; }
    const char* FileName() const override { return FILE_DATA_PACK_SUMMER; }
    master::ObserverName Channel() const override { return master::ObserverName::state_pack_summer; }
};

} // namespace Vornic
