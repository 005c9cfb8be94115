#pragma once
// What the menu's three seasonal pack buttons share: shown while their
// season's offer is live for the player and one of its packs is not bought
// yet, with the time the offer has left ("_finish" once none is left); a
// tap opens the first season pack not yet bought. Each season says which
// channels it follows and how its countdown runs.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/ObserverName.h"
#include "core/ObserverValue.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "shop/SeasonPackWindowConfig.h"

class AbsIAPManager;
namespace Vornic {
class ComIAP_SeasonPack;
class ComIAP_HalloweenPack;
class ComIAP_NoelPack;
class ComIAP_SummerPack;
} // namespace Vornic

class BtnPackSeason : public engine::Component {
    COMPONENT(, BtnPackSeason)
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<engine::Text> textTime;
    engine::Ref<AbsIAPManager> iapManager;
    // The season's settings, read at start-up.
    SeasonPackWindowConfig config;
    bool hasRegisterEvent = false;

    void RegisterListener();
    void RemoveListener();
    void setStatus();
    // The notice dot while a season pack is neither bought nor viewed.
    void setStatusNoti();
    virtual void OnClick() = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Finds the season's pack component and reads its settings.
    virtual void LookUp(AbsIAPManager* manager) = 0;
    // The season's pack component while its manager lives, else null.
    virtual Vornic::ComIAP_SeasonPack* Pack() const = 0;
    // The channels followed, each with its first value.
    virtual std::vector<std::pair<master::ObserverName, master::ObserverValue>> Channels() const = 0;
    // The countdown's start and length (Unix ms).
    virtual std::int64_t CountStart() const = 0;
    virtual std::int64_t CountSpan() const = 0;

    static constexpr std::int64_t kMsPerHour = 3'600'000;

private:
    MenuButtonChannels channels_;
};

// The Halloween offer; the countdown runs from the player's window start for
// the season's hours.
class BtnPackHalloween : public BtnPackSeason {
    COMPONENT(, BtnPackHalloween)
public:
    Vornic::ComIAP_HalloweenPack* comIAP_HalloweenPack = nullptr;
    void OnClick() override;

protected:
    void LookUp(AbsIAPManager* manager) override;
    Vornic::ComIAP_SeasonPack* Pack() const override;
    std::vector<std::pair<master::ObserverName, master::ObserverValue>> Channels() const override;
    std::int64_t CountStart() const override;
    std::int64_t CountSpan() const override;
};

// The Noel offer; the countdown runs over the whole season.
class BtnPackNoel : public BtnPackSeason {
    COMPONENT(, BtnPackNoel)
public:
    Vornic::ComIAP_NoelPack* comIAP_NoelPack = nullptr;
    void OnClick() override;

protected:
    void LookUp(AbsIAPManager* manager) override;
    Vornic::ComIAP_SeasonPack* Pack() const override;
    std::vector<std::pair<master::ObserverName, master::ObserverValue>> Channels() const override;
    std::int64_t CountStart() const override;
    std::int64_t CountSpan() const override;
};

// The summer offer; the countdown runs from the player's window start for
// the season's hours.
class BtnPackSummer : public BtnPackSeason {
    COMPONENT(, BtnPackSummer)
public:
    Vornic::ComIAP_SummerPack* comIAP_SummerPack = nullptr;
    void OnClick() override;

protected:
    void LookUp(AbsIAPManager* manager) override;
    Vornic::ComIAP_SeasonPack* Pack() const override;
    std::vector<std::pair<master::ObserverName, master::ObserverValue>> Channels() const override;
    std::int64_t CountStart() const override;
    std::int64_t CountSpan() const override;
};
