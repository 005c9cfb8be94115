/*
 * Drives the seasonal pack buttons: the base class holds the shared steps, and each season
 * supplies its pack component, channels and countdown through virtual methods. Start looks the
 * component up, then registers, and from there the channels refresh visibility while Update
 * redraws the time left. Pack is the common gate: when it returns null the button hides, the
 * countdown stands still and taps do nothing.
 */
#include "flow/menu_widgets/BtnPackSeason.h"

#include "shop/ComIAP_SeasonPack.h"
#include "shop/PackManagerOf.h"

using master::ObserverName;
using master::ObserverValue;

// --- the shared steps ----------------------------------------------------------------------

void BtnPackSeason::Start() {
    AbsIAPManager* manager = ThePackManager();
    iapManager = manager;
    // Must come before RegisterListener: attaching calls setStatus at once, and that asks Pack for
    // the component found here.
    if (manager) LookUp(manager);
    HookMenuButton(btn.get(), this, &BtnPackSeason::OnClick);
    RegisterListener();
}

void BtnPackSeason::RegisterListener() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    for (auto& [name, first] : Channels()) channels_.Attach(name, first, [this] { setStatus(); });
}

void BtnPackSeason::RemoveListener() {
    if (!hasRegisterEvent) return;
    // Clearing the flag lets RegisterListener attach again later.
    hasRegisterEvent = false;
    channels_.DetachAll();
}

void BtnPackSeason::setStatus() {
    const Vornic::ComIAP_SeasonPack* pack = Pack();
    // Both conditions are needed: a live offer with nothing left to buy hides the button too.
    gameObject()->SetActive(pack && pack->IsPackActive() && pack->IsPurchaseAvailable());
}

void BtnPackSeason::setStatusNoti() {
    const Vornic::ComIAP_SeasonPack* pack = Pack();
    if (engine::GameObject* dot = noti.get()) dot->SetActive(pack && pack->HasNewPack());
}

void BtnPackSeason::Update() {
    // This check also protects CountStart, which dereferences the pack component for Halloween and
    // summer.
    if (!Pack()) return;
    CountDownToFinish(textTime.get(), CountStart(), CountSpan());
}

void BtnPackSeason::OnDestroy() { RemoveListener(); }

// --- the seasons ---------------------------------------------------------------------------

void BtnPackHalloween::LookUp(AbsIAPManager* manager) {
    comIAP_HalloweenPack = manager->GetComponentIAP<Vornic::ComIAP_HalloweenPack>();
    // Settings are read once; without the component, config keeps its defaults.
    if (comIAP_HalloweenPack) config = comIAP_HalloweenPack->GetPackHalloweenConfig();
}
// The component is held by a bare pointer, so it is handed out only while the manager's Ref is
// still alive.
Vornic::ComIAP_SeasonPack* BtnPackHalloween::Pack() const { return iapManager ? comIAP_HalloweenPack : nullptr; }
std::vector<std::pair<ObserverName, ObserverValue>> BtnPackHalloween::Channels() const {
    return {{ObserverName::state_pack_halloween, false}, {ObserverName::purchase_success, -1}};
}
std::int64_t BtnPackHalloween::CountStart() const { return comIAP_HalloweenPack->StartTime(); }
// Hours to milliseconds: 48 hours give 172,800,000. The 64-bit constant matters for long seasons,
// as 600 hours are 2,160,000,000 ms, more than a signed 32-bit integer holds.
std::int64_t BtnPackHalloween::CountSpan() const { return config.timeActive * kMsPerHour; }
void BtnPackHalloween::OnClick() {
    if (Pack()) comIAP_HalloweenPack->ShowPackActive("main");
}

void BtnPackNoel::LookUp(AbsIAPManager* manager) {
    comIAP_NoelPack = manager->GetComponentIAP<Vornic::ComIAP_NoelPack>();
    if (comIAP_NoelPack) config = comIAP_NoelPack->GetPackNoelConfig();
}
Vornic::ComIAP_SeasonPack* BtnPackNoel::Pack() const { return iapManager ? comIAP_NoelPack : nullptr; }
std::vector<std::pair<ObserverName, ObserverValue>> BtnPackNoel::Channels() const {
    return {{ObserverName::state_pack_noel, false}, {ObserverName::purchase_success, -1}};
}
std::int64_t BtnPackNoel::CountStart() const { return config.startTime; }
// Paired with CountStart the count ends exactly at endTime: a start of 1,000 and an end of 5,000
// give a span of 4,000.
std::int64_t BtnPackNoel::CountSpan() const { return config.endTime - config.startTime; }
void BtnPackNoel::OnClick() {
    if (Pack()) comIAP_NoelPack->ShowPackActive("main", false);
}

void BtnPackSummer::LookUp(AbsIAPManager* manager) {
    comIAP_SummerPack = manager->GetComponentIAP<Vornic::ComIAP_SummerPack>();
    if (comIAP_SummerPack) config = comIAP_SummerPack->GetPackSummerConfig();
}
Vornic::ComIAP_SeasonPack* BtnPackSummer::Pack() const { return iapManager ? comIAP_SummerPack : nullptr; }
std::vector<std::pair<ObserverName, ObserverValue>> BtnPackSummer::Channels() const {
    // The only channel followed here: unlike the other two seasons, purchase_success does not
    // refresh this button.
    return {{ObserverName::state_pack_summer, false}};
}
std::int64_t BtnPackSummer::CountStart() const { return comIAP_SummerPack->StartTime(); }
std::int64_t BtnPackSummer::CountSpan() const { return config.timeActive * kMsPerHour; }
void BtnPackSummer::OnClick() {
    if (Pack()) comIAP_SummerPack->ShowPackActive("main");
}
