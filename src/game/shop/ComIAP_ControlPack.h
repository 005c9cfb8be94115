#pragma once
// Paces and activates the offers without window rules of their own: the show
// counters of the special, ads and booster packs against the remote
// frequencies ("count_show_pack_" + kind name, shared with the menu popup
// sequence), the special and super packs after shop purchases, the booster
// packs of boosters the player has run out of, and the rotation of the
// booster pack the main screen advertises.

#include <cstdint>
#include <memory>

#include "engine/event/Event.h"
#include "shop/IIAPComponent.h"
#include "shop/PackType.h"

class AbsIAPManager;
class DataUser;

namespace Vornic {

class ComIAP_ControlPack : public IIAPComponent {
public:
    static constexpr const char* kClassName = "ComIAP_ControlPack";
    static constexpr const char* kKeyLastTimeActivePackBooster = "last_time_active_pack_booster";
    static constexpr const char* kKeyLastPackBoosterActive = "last_pack_booster_active";
    // A new booster-pack pick is due this long after the last one (ms).
    static constexpr std::int64_t kBoosterPickAfter = 1'799'999;

    ~ComIAP_ControlPack() override;
    void Initialized(AbsIAPManager* iapManager) override;

    static std::int64_t lastTimeActivePackBooster();
    static void lastTimeActivePackBooster(std::int64_t value);
    static master::PackType lastPackBoosterActive();
    static void lastPackBoosterActive(master::PackType value);
    std::int32_t loopShowPack() const;
    std::int32_t loopShowAds() const;
    std::int32_t loopShowBooster() const;

    void ActiveSpecialPack();
    void ActiveBoosterPack();
    bool IsActivePackBooster(master::PackType packType);
    void ResetCountShowPack();

    std::int32_t getNumOfShowPack(master::PackType kind) const;
    void countShowPack(master::PackType kind, std::int32_t value);
    void setShowPack(master::PackType kind, std::int32_t value);
    void CountShowPack(std::int32_t value);
    void CountShowPackAds(std::int32_t value);
    void CountShowPackBooster(std::int32_t value, master::PackType kind);
    bool CheckShowPack() const;
    bool CheckShowPackBooster(master::PackType kind) const;
    bool CheckShowPackAds() const;

    // count mod frequency as a truncated remainder: count itself for a
    // frequency of 0, 0 for -1.
    static std::int32_t Remainder(std::int32_t count, std::int32_t frequency);
    // count raised by value, never past the next multiple of frequency.
    static std::int32_t Advance(std::int32_t count, std::int32_t value, std::int32_t frequency);

private:
    AbsIAPManager* iapManager = nullptr;
    engine::EventToken sendToken_{};
    engine::EventToken receivedToken_{};
    bool subscribed_ = false;
};

} // namespace Vornic
