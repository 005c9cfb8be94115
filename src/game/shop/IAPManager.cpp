/*
 * Decides which offer packs are active, on sale and shown, and keeps the purchase record of each
 * kind. Awake loads the definitions, drops the unusable ones, reads the records and only then
 * subscribes to game events. Those events and the end-of-level calls walk the definitions, refresh
 * each configuration and let the pack's show rule act, while offers due to appear wait in one
 * queue. ShowPromo opens one offer at a time from that queue and runs the close callback once it
 * is empty. Record changes are saved at once; the queue and the show counts stay in memory.
 */
#include "shop/IAPManager.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "sdk/SdkUtil.h"
#include "shop/BasePack.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/ComIAP_LevelPack.h"
#include "shop/ComIAP_PackWeekend.h"
#include "shop/InappHelper.h"
#include "shop/PackPurchase.h"
#include "shop/PackPurchaseRoads.h"
#include "ui/UIManager.h"

using master::PackType;

namespace {

constexpr std::int64_t kSchedulerMsPerSecond = 1000;
// Upper bound of the start-up loop over record files. A kind numbered above it would be saved but
// not read back at the next start.
constexpr int kLastPackType = static_cast<int>(PackType::LivesPack2);

std::string PackKindName(PackType type) { return engine::EnumToString(type); }

} // namespace

// The kind's number is part of the file name, so renumbering a kind would cut it off from its
// stored record.
std::string IAPManager::FileName(PackType type) {
    return engine::Format(kFilePattern, static_cast<int>(type));
}

// Gives the time in milliseconds, from the ZkTime object when one exists and otherwise from the
// SDK. The object is searched for at each call, so the loops over packs read the time once and
// hand that value to the rules.
std::int64_t IAPManager::Now() {
    if (gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>()) return clock->GetUtcTime();
    return zentrik::sdk::SdkUtil::CurrentTimeMilis();
}

// --- start-up --------------------------------------------------------------------------

void IAPManager::Awake() {
    if (!dbPack) dbPack = Db_PackDataSO::Load();
    // An empty table stands in for a missing one, because the later methods dereference dbPack
    // without a test.
    if (!dbPack) dbPack = std::make_shared<Db_PackDataSO>();
    if (PopupRefs.empty()) PopupRefs = dbPack->popupRefs;
    if (!holdPopupPack) {
        if (::UIManager* ui = engine::FindObjectOfType<::UIManager>()) holdPopupPack = ui->popupHolder;
    }
    fac_getIAPComposition = std::make_unique<FactoryGetIAPComposition>(this);
    fac_ShowPack = std::make_unique<FactoryShowPack>();
    if (!configController) configController = ConfigManager::Instance();
    // Needs the configuration manager and PopupRefs, both set above: a definition is kept only if
    // it is found in both. The records are read before the listeners go in, so that no event meets
    // an empty record map.
    CheckDefinitions();
    LoadRecords();
    RegisterListener();
}

void IAPManager::Start() {
    if (zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance()) {
        store->RegisterOwner(kPurchaseOwner, this);
        isOwner_ = true;
    }
}

void IAPManager::OnDestroy() {
    RemoveListener();
    // Only a manager that registered itself gives the ownership up again. Start may have found no
    // store, and then there is nothing to unregister.
    if (isOwner_) {
        if (zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance())
            store->UnregisterOwner(kPurchaseOwner);
        isOwner_ = false;
    }
    // The components were given a pointer to this manager, so they are released with it.
    fac_getIAPComposition.reset();
}

// Removes definitions that could not be offered: those without a configuration and those whose
// popup name is not in PopupRefs. Without a configuration manager the table is left as it is,
// since every entry would fail the first test.
void IAPManager::CheckDefinitions() {
    if (!configController) return;
    std::erase_if(dbPack->allPackData, [this](const DB_Pack& pack) {
        if (!configController->GetPackConfig(pack.type)) {
            engine::Log::Error("IAP: the pack " + PackKindName(pack.type) + " has no configuration; skipped");
            return true;
        }
        if (!FindPopupRef(pack.prefabDir)) {
            engine::Log::Error("IAP: the pack " + PackKindName(pack.type) + " names the unknown popup " + pack.prefabDir +
                               "; skipped");
            return true;
        }
        return false;
    });
}

void IAPManager::RegisterListener() {
    // A second subscription would overwrite the tokens, and the first set of handlers could then
    // no longer be removed.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    startToken_ = GameEvent::OnStartGame.Subscribe([this] { OnStart(); });
    newDayToken_ = GameEvent::OnNewDay.Subscribe([this] { OnNewDay(); });
    // The pack records are not synchronised with the server.
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    finishToken_ = GameEvent::OnFinishLevel.Subscribe([this](int level, bool won, int, EGameMode mode) {
        if (won && mode == EGameMode::Classic) OnClassicWin(level);
    });
    // The weekend component keeps its own purchase count, so the manager's purchase event is
    // passed on to it for that one kind.
    boughtToken_ = OnBuyPackageDone.Subscribe([this](PackType type) {
        if (type != PackType::WeekendPack) return;
        if (auto* weekend = GetComponentIAP<Vornic::ComIAP_PackWeekend>()) weekend->AddPurchase();
    });
}

void IAPManager::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    GameEvent::OnStartGame.Unsubscribe(startToken_);
    GameEvent::OnNewDay.Unsubscribe(newDayToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
    GameEvent::OnFinishLevel.Unsubscribe(finishToken_);
    OnBuyPackageDone.Unsubscribe(boughtToken_);
}

void IAPManager::OnClassicWin(int level) {
    auto* levelPacks = GetComponentIAP<Vornic::ComIAP_LevelPack>();
    PackType started{};
    // IsShowPack writes the kind to offer into started, which is used only when the call returns
    // true.
    if (!levelPacks || !levelPacks->IsShowPack(level, started)) return;
    // The pack's offer window starts with its place in the chain.
    SetTimeActive(started, Now());
    AddPromoWait(started);
}

void IAPManager::OpenWeekend() {
    auto* weekend = GetComponentIAP<Vornic::ComIAP_PackWeekend>();
    if (!weekend) return;
    // Activation comes first because the two tests below read the state it may change. A weekend
    // pack already bought is not queued again.
    weekend->ActivePack();
    if (weekend->IsPackActive() && !weekend->IsPurchase()) AddPromoWait(PackType::WeekendPack);
}

// --- records ---------------------------------------------------------------------------

void IAPManager::LoadRecords() {
    // A kind without a stored file gets no map entry. The getters go through FindRecord and report
    // 0 for it, so a kind never touched needs no file.
    for (int kind = 0; kind <= kLastPackType; ++kind) {
        const auto type = static_cast<PackType>(kind);
        if (auto record = master::SaveLoadUtil::LoadExistingData<DataPackage>(FileName(type), false,
                                                                               master::TypeSave::Encryption))
            dataPackage_[type] = *record;
    }
}

void IAPManager::SaveRecord(PackType type) {
    master::SaveLoadUtil::SaveData(dataPackage_[type], FileName(type), false, master::TypeSave::Encryption);
}

// Creates an empty record when the kind has none, which is what the writers need. Readers use
// FindRecord instead, so that a query adds nothing to the map.
DataPackage& IAPManager::Record(PackType type) { return dataPackage_[type]; }

const DataPackage* IAPManager::FindRecord(PackType type) const {
    auto found = dataPackage_.find(type);
    return found == dataPackage_.end() ? nullptr : &found->second;
}

// --- queries ---------------------------------------------------------------------------

IIAPComponent* IAPManager::GetComponentIAP(std::string_view className) {
    return fac_getIAPComposition ? fac_getIAPComposition->GetObj(std::string(className)) : nullptr;
}

// Copies the current configuration into the definition. On false the definition keeps the
// configuration it had before, and the loops over all packs skip it.
bool IAPManager::RefreshConfig(DB_Pack& pack) {
    const master::DB_PackConfig* config = configController ? configController->GetPackConfig(pack.type) : nullptr;
    if (!config) return false;
    pack.SetConfig(*config);
    return true;
}

// Looks the kind up and refreshes its configuration on the way, so callers work with current
// values. The pointer leads into allPackData and holds only as long as that vector is not changed.
DB_Pack* IAPManager::GetPromoData(PackType type) {
    for (DB_Pack& pack : dbPack->allPackData) {
        if (pack.type != type) continue;
        RefreshConfig(pack);
        return &pack;
    }
    return nullptr;
}

std::vector<DB_Pack>& IAPManager::GetAllPackData() { return dbPack->allPackData; }

bool IAPManager::IsActive(PackType packType) {
    DB_Pack* pack = GetPromoData(packType);
    return pack && IsActive(*pack);
}

bool IAPManager::IsActive(const DB_Pack& promoData) {
    // This kind counts as active without any record, activation time or purchase cap.
    if (promoData.type == PackType::SubPack) return true;
    const std::int64_t timeActive = GetTimeActive(promoData.type);
    // Without a time limit the pack stays active until its cap, but it must have been activated: a
    // stored time of 0 means it was not.
    if (promoData.timeActive() < 1) return timeActive > 0 && !IsMaxPurchase(promoData);
    const std::int64_t now = Now();
    // The window includes its start and excludes its end. A pack activated at 1,000,000 ms with
    // timeActive 3600 ends at 4,600,000, so 4,599,999 is its last active millisecond. A stored
    // time of 0 fails too, as its window ended long ago.
    return !IsMaxPurchase(promoData) && timeActive <= now && now < timeActive + promoData.timeActive() * kSchedulerMsPerSecond;
}

bool IAPManager::IsMaxPurchase(PackType packType) {
    DB_Pack* pack = GetPromoData(packType);
    // A kind without a definition counts as used up, so callers do not offer it.
    return !pack || IsMaxPurchase(*pack);
}

bool IAPManager::IsMaxPurchase(const DB_Pack& promoData) {
    if (promoData.maxNumOfPurchases() < 1) return false;
    // The count runs over all ids of the kind. With a cap of 2, one purchase at the normal id and
    // one at the sale id reach it.
    return GetNumOfPurchase(promoData.type) >= promoData.maxNumOfPurchases();
}

bool IAPManager::IsSale(PackType packType) {
    DB_Pack* pack = GetPromoData(packType);
    return pack && isSale(*pack);
}

// The level is tested first and applies to endless sales as well. With levelStartSale 10, a player
// at level 9 sees no sale whatever start time is stored.
bool IAPManager::isSale(const DB_Pack& pack) {
    const master::DB_PackConfig& config = pack.Config();
    if (config.levelStartSale < 1 || DataManager::Level() < config.levelStartSale) return false;
    if (config.saleTime < 1) return true;
    const std::int64_t start = GetTimeStartSale(pack.type);
    const std::int64_t now = Now();
    // The table holds sale windows short enough for 32-bit milliseconds.
    const std::int64_t length = static_cast<std::int32_t>(config.saleTime * 1000);
    return start <= now && now < start + length;
}

// Opens a sale window when the level allows it and none is running. Calls during a window leave
// its start alone, and the first call after its end starts a new one, so sales repeat. An endless
// sale already counts as running and stores no start time.
void IAPManager::SalePack(const DB_Pack& pack) {
    const master::DB_PackConfig& config = pack.Config();
    if (config.levelStartSale > 0 && DataManager::Level() >= config.levelStartSale && !isSale(pack)) {
        Record(pack.type).start_time_sale = Now();
        SaveRecord(pack.type);
    }
}

std::int64_t IAPManager::GetTimeActive(PackType promoType) {
    const DataPackage* record = FindRecord(promoType);
    return record ? record->time_active : 0;
}

std::int64_t IAPManager::GetTimeStartSale(PackType promoType) {
    const DataPackage* record = FindRecord(promoType);
    return record ? record->start_time_sale : 0;
}

std::int32_t IAPManager::GetNumOfPurchase(PackType promoType) {
    const DataPackage* record = FindRecord(promoType);
    return record ? record->GetTotalPurchase() : 0;
}

std::int32_t IAPManager::GetShowAmountPackInSection(PackType pack, std::int32_t pos, std::int32_t level) {
    // The separator keeps pairs apart: position 1 at level 23 gives "1_23", position 12 at level 3
    // gives "12_3".
    const std::string key = engine::Format("{0}_{1}", pos, level);
    for (const DataCountShowPack& entry : countShowPack) {
        if (entry.type != pack) continue;
        auto found = entry.dicLevelShow.find(key);
        return found == entry.dicLevelShow.end() ? 0 : found->second;
    }
    return 0;
}

// Returns true when d1 goes before d2. Two packs without a time limit are ordered by higher
// priority, so 5 goes before 3. Otherwise the longer timeActive wins, which puts a timed pack
// before an untimed one, and priority plays no part.
bool IAPManager::ComparePriorityPackData(const DB_Pack& d1, const DB_Pack& d2) {
    if (d1.timeActive() < 1 && d2.timeActive() < 1) return d2.Config().priority < d1.Config().priority;
    return d2.timeActive() < d1.timeActive();
}

// A popup that is disposed or inactive in the hierarchy counts as not showing, even while the
// reference is still set. Otherwise it would hold up the queue in ShowPromo.
BasePack* IAPManager::CurrentPromoShow() const {
    BasePack* popup = _curPromoShow.get();
    if (!popup || popup->isDispose || !popup->gameObject()->activeInHierarchy()) return nullptr;
    return popup;
}

// --- changes ---------------------------------------------------------------------------

void IAPManager::SetTimeActive(PackType promoType, std::int64_t v) {
    Record(promoType).time_active = v;
    SaveRecord(promoType);
}

// Clears only the activation time and keeps the purchases. The kind can then be activated again,
// unless its cap is already reached.
void IAPManager::RemovePack(PackType packType) { SetTimeActive(packType, 0); }

void IAPManager::AddPurchase(PackType type, std::int32_t, const std::string& sku) {
    SetNumOfPuschase(type, sku, 1, true);
}

void IAPManager::SetNumOfPuschase(PackType promoType, const std::string& sku, std::int32_t v, bool isAdd) {
    Record(promoType).SetPurchase(sku, v, isAdd);
    SaveRecord(promoType);
}

void IAPManager::AddShowAmountPackInSection(PackType pack, std::int32_t pos, std::int32_t level, std::int32_t value) {
    const std::string key = engine::Format("{0}_{1}", pos, level);
    auto entry = std::find_if(countShowPack.begin(), countShowPack.end(),
                              [pack](const DataCountShowPack& e) { return e.type == pack; });
    if (entry == countShowPack.end()) {
        countShowPack.push_back(DataCountShowPack{pack, {}});
        // Taken anew because push_back may move the vector's storage, which would leave the old
        // iterator dangling.
        entry = countShowPack.end() - 1;
    }
    entry->dicLevelShow[key] += value;
}

// --- activation ------------------------------------------------------------------------

void IAPManager::ActivePack(PackType packType) {
    DB_Pack* pack = GetPromoData(packType);
    if (!pack || !configController || !configController->GetPackConfig(packType)) return;
    // A stored time blocks activation even after its window has ended, so an expired pack does not
    // restart here. RemovePack has to reset the time to 0 first.
    if (GetTimeActive(packType) >= 1 || IsMaxPurchase(*pack)) return;
    if (DataManager::Level() < pack->Config().lvActive) return;
    SetTimeActive(packType, Now());
}

// Null means that no rule is filed for the configured typeShow. The loops over all packs then skip
// the pack, while ShowPopupPromo opens its popup directly.
IShowPack* IAPManager::RuleOf(const DB_Pack& pack) {
    return fac_ShowPack ? fac_ShowPack->GetObj(pack.Config().typeShow) : nullptr;
}

void IAPManager::ActivePack() { ActivateAll(false); }

void IAPManager::ActivateAll(bool newDay) {
    if (!configController) return;
    const int level = DataManager::Level();
    const std::int64_t now = Now();
    for (DB_Pack& pack : dbPack->allPackData) {
        if (!RefreshConfig(pack)) continue;
        IShowPack* rule = RuleOf(pack);
        if (!rule) continue;
        rule->ActivePack(*this, pack.Config(), level, now);
        SalePack(pack);
        // Tested after the rule has run, so a pack activated by this very pass can be queued on
        // the new day.
        if (newDay && pack.Config().activeNewDay && IsActive(pack.type)) AddPromoWait(pack.type);
    }
}

void IAPManager::OnStart() {
    // Runs as a full pass of its own before any show rule, so the rules below meet packs whose
    // activation and sale are up to date.
    ActivePack();
    if (!configController) return;
    const int level = DataManager::Level();
    const std::int64_t now = Now();
    for (DB_Pack& pack : dbPack->allPackData) {
        if (!RefreshConfig(pack)) continue;
        IShowPack* rule = RuleOf(pack);
        if (!rule) continue;
        SalePack(pack);
        rule->ShowPackOnLogin(*this, pack, pack.Config(), level, master::ELevelDiff::Easy, "open_game", now, true);
    }
    // Comes last, so the weekend pack queues behind the offers the rules have added.
    OpenWeekend();
}

void IAPManager::OnNewDay() {
    if (!configController) return;
    ActivateAll(true);
    OpenWeekend();
}

// --- showing ---------------------------------------------------------------------------

void IAPManager::AddPromoWait(PackType promoType) {
    // A kind waits at most once and keeps its first place when it is added again.
    if (std::find(listPromoWaitShow.begin(), listPromoWaitShow.end(), promoType) == listPromoWaitShow.end())
        listPromoWaitShow.push_back(promoType);
}

// With isWait the offer is only queued and where is not kept; the later ShowPromo call supplies
// its own. Otherwise the pack's rule decides how to open it.
void IAPManager::ShowPopupPromo(PackType promoType, const std::string& where, bool isWait) {
    DB_Pack* pack = GetPromoData(promoType);
    if (!pack) return;
    if (isWait) {
        AddPromoWait(promoType);
        return;
    }
    if (IShowPack* rule = RuleOf(*pack))
        rule->ShowPopupPromo(*this, *pack, where);
    else
        ShowPopup(*pack, where);
}

// Opens the next offer that can be shown, then returns; the rest stay queued for a later call. An
// offer without a definition or a loaded template is dropped and the loop goes on, so one bad
// entry does not block those behind it.
void IAPManager::ShowPromo(const std::string& where, bool condition) {
    while (!listPromoWaitShow.empty()) {
        if (!condition || CurrentPromoShow()) return;
        const PackType kind = listPromoWaitShow.front();
        // Removed before it is shown. If the popup closes at once and calls back into the queue,
        // that call goes on with the next offer instead of opening this one again.
        listPromoWaitShow.erase(listPromoWaitShow.begin());
        DB_Pack* pack = GetPromoData(kind);
        if (!pack) {
            engine::Log::Warning("IAP: the waiting pack " + PackKindName(kind) + " has no definition; skipped");
            continue;
        }
        if (!LoadedTemplate(pack->prefabDir)) {
            // Logs the missing template and goes on with the next offer.
            ShowPopup(*pack, where);
            continue;
        }
        ShowPopupPromo(kind, where, false);
        return;
    }
    // Moved out and cleared before the call, so the callback runs once and may itself store a new
    // one or start another round without having it wiped afterwards.
    std::function<void()> onClose = std::move(OnCloseAllPopup);
    OnCloseAllPopup = {};
    if (onClose) onClose();
}

// Only forgets the popup, so that the next offer can open; it does not close or destroy it.
void IAPManager::RemovePromoShow() { _curPromoShow = nullptr; }

const PopupPackRef* IAPManager::FindPopupRef(std::string_view name) const {
    for (const PopupPackRef& ref : PopupRefs)
        if (ref.Name == name) return &ref;
    return nullptr;
}

// Null covers a template never requested, one still loading and one that failed to load. Callers
// cannot tell these apart and treat the offer as not showable for now.
const engine::Prefab* IAPManager::LoadedTemplate(std::string_view name) const {
    auto found = popupPreloadHandles.find(name);
    if (found == popupPreloadHandles.end()) return nullptr;
    const engine::AddressablesHandle& handle = found->second;
    if (!handle.IsValid() || handle.Status() != engine::AsyncOperationStatus::Succeeded) return nullptr;
    return handle.Asset<engine::Prefab>();
}

BasePack* IAPManager::ShowPopupPart(const DB_Pack& promoData, const std::string& where) {
    const engine::Prefab* prefab = LoadedTemplate(promoData.prefabDir);
    if (!prefab) {
        engine::Log::Warning("Không tìm thấy popup " + promoData.prefabDir + " trong cache hoặc preload handle!");
        return nullptr;
    }
    engine::GameObject* root = engine::Instantiate(*prefab, holdPopupPack.get());
    BasePack* popup = root ? root->GetComponent<BasePack>() : nullptr;
    if (!popup) {
        engine::Log::Error("IAP: the popup " + promoData.prefabDir + " has no pack view");
        // The instance already hangs under the popup holder, so it has to be destroyed or it would
        // stay there without a view to close it.
        if (root) engine::Object::Destroy(root);
        return nullptr;
    }
    root->set_name(promoData.prefabDir);
    // Remembered before it initialises: a popup that closes at once has
    // already handed the queue on.
    _curPromoShow = popup;
    popup->Initialize(this, promoData.type, where);
    return popup;
}

void IAPManager::ShowPopup(const DB_Pack& promoData, const std::string& where) { ShowPopupPart(promoData, where); }

void IAPManager::ShowPack(std::int32_t level, master::ELevelDiff levelDiff, const std::string& where,
                          std::int32_t position, std::int32_t limitShow, std::uint8_t& stateShow) {
    // Nothing can be offered without configurations, so the caller's flow goes on at once: the
    // state is 0 and the close callback runs.
    if (!configController) {
        stateShow = 0;
        std::function<void()> onClose = std::move(OnCloseAllPopup);
        OnCloseAllPopup = {};
        if (onClose) onClose();
        return;
    }
    const std::int64_t now = Now();
    for (DB_Pack& pack : dbPack->allPackData) {
        if (!RefreshConfig(pack)) continue;
        IShowPack* rule = RuleOf(pack);
        if (!rule) continue;
        SalePack(pack);
        rule->ShowPackOnEndGame(*this, pack, pack.Config(), level, levelDiff, position, where, now, true);
    }
    // Set before the queue is trimmed and shown. It tells whether offers were waiting, not whether
    // a popup really opened.
    stateShow = listPromoWaitShow.empty() ? 0 : 1;
    // Keeps the last limitShow entries and drops the older ones from the front. With five waiting
    // and a limit of 2, the first three go. A limit of 0 or less keeps them all.
    if (limitShow > 0 && listPromoWaitShow.size() >= static_cast<std::size_t>(limitShow))
        listPromoWaitShow.erase(listPromoWaitShow.begin(),
                                listPromoWaitShow.end() - static_cast<std::ptrdiff_t>(limitShow));
    ShowPromo(where, true);
}

void IAPManager::ShowPackControl(std::int32_t level, master::ELevelDiff levelDiff, const std::string& where,
                                 std::int32_t position, std::function<void()> onCloseAll) {
    if (!configController) return;
    // Stored before ShowPromo, which takes the callback at once when the queue is empty and
    // otherwise leaves it for the call that finds the queue empty.
    OnCloseAllPopup = std::move(onCloseAll);
    const std::int64_t now = Now();
    for (DB_Pack& pack : dbPack->allPackData) {
        if (!RefreshConfig(pack)) continue;
        IShowPack* rule = RuleOf(pack);
        if (!rule) continue;
        rule->ShowPackOnEndGame(*this, pack, pack.Config(), level, levelDiff, position, where, now, true);
    }
    ShowPromo(where, true);
}

// --- popup templates -------------------------------------------------------------------

void IAPManager::PreloadHandlePopupInScreen(EScreenName screen) {
    std::vector<std::string> names;
    for (const PopupPackRef& ref : PopupRefs)
        if (std::find(ref.preloadInScreens.begin(), ref.preloadInScreens.end(), screen) != ref.preloadInScreens.end())
            names.push_back(ref.Name);
    PreloadHandlePopup(names);
}

void IAPManager::PreloadPopupCacheHandle() {
    std::vector<std::string> names;
    for (const PopupPackRef& ref : PopupRefs)
        if (ref.isCacheHandle) names.push_back(ref.Name);
    PreloadHandlePopup(names);
}

void IAPManager::PreloadHandlePopup(const std::vector<std::string>& popupNames) {
    for (const std::string& name : popupNames) {
        // A name already in the map is not requested again, whether its load is running, done or
        // failed. A second request would overwrite the handle needed to release the first.
        if (popupPreloadHandles.contains(name)) continue;
        const PopupPackRef* ref = FindPopupRef(name);
        if (!ref) {
            engine::Log::Error("IAP: no pack popup is named " + name);
            continue;
        }
        engine::Log::Info("IAP: PreloadHandlePopup_" + name);
        popupPreloadHandles[name] = engine::Addressables::LoadAssetAsync<engine::Prefab>(ref->Reference);
    }
}

void IAPManager::ReleaseAllHandlePopups() {
    engine::Log::Info("IAP: ReleaseAllHandlePopups");
    for (auto it = popupPreloadHandles.begin(); it != popupPreloadHandles.end();) {
        const PopupPackRef* ref = FindPopupRef(it->first);
        // Templates marked isCacheHandle outlive this call. A handle whose name is no longer in
        // PopupRefs has no such mark and is released like the others.
        if (ref && ref->isCacheHandle) {
            ++it;
            continue;
        }
        if (it->second.IsValid()) {
            engine::Log::Info("IAP: ReleaseAllHandlePopups_" + it->first);
            engine::Addressables::Release(it->second);
        }
        // The entry goes even when its handle was invalid, so a later preload can request the name
        // again. erase returns the next iterator, as the old one is no longer usable.
        it = popupPreloadHandles.erase(it);
    }
}

// --- purchases handed back -------------------------------------------------------------

DB_Pack* IAPManager::FindPackOfSku(const std::string& sku, std::int32_t& optionIndex) {
    for (DB_Pack& pack : dbPack->allPackData) {
        if (!RefreshConfig(pack)) continue;
        const std::vector<GroupPackData>& options = pack.groupData();
        for (std::size_t i = 0; i < options.size(); ++i) {
            // Both ids of an option lead to the same index. An empty saleSku means there is no
            // sale price, so it is kept from matching an empty id.
            if (options[i].sku == sku || (!options[i].saleSku.empty() && options[i].saleSku == sku)) {
                optionIndex = static_cast<std::int32_t>(i);
                return &pack;
            }
        }
    }
    return nullptr;
}

void IAPManager::OnPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                                      const PurchaseCallback&) {
    std::int32_t index = 0;
    DB_Pack* pack = FindPackOfSku(catalogueId, index);
    if (!pack) {
        engine::Log::Error("IAP: no pack sells the handed-back catalogue id " + catalogueId);
        return;
    }
    PackPurchase purchase;
    purchase.type = pack->type;
    purchase.idx = index;
    // The goods come from the option as configured now. The index fits, because FindPackOfSku
    // found it in this same refreshed list.
    purchase.gifts = pack->groupData()[static_cast<std::size_t>(index)].gifts;
    // Keeps the id that was really bought, which may be the option's sale id.
    purchase.sku = catalogueId;
    purchase.where = where;
    purchase.iapManager = this;
    // Completed as the popup of the pack would have completed it.
    PackPurchaseRoads::Complete(pack->prefabDir, purchase);
}
