/*
 * Runs the popups and screens listed in two tables of prefab references. Preloading fills one map
 * of load handles for popups and one for screens, and a window can be built only from a template
 * whose handle has finished loading. Live popups gather in a list, while screens replace one
 * another through CurrentScreen. When a window announces its end, the manager drops its records
 * first and then destroys the object. Calls into a window may destroy it, so refs are checked
 * again around them.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/core/Transform.h"
#include "flow/GameManager.h"
#include "flow/SplashLoadingCtr.h"
#include "sdk/SdkUtil.h"
#include "ui/SafeAreaFolding.h"

namespace {

// Canvas scaler match: 1 follows the screen's height (tablets), 0 its width.
constexpr float kMatchHeight = 1.0f;
constexpr float kMatchWidth = 0.0f;

// Popups stack in sibling order: the last child of the holder is on top.
void ReachesTop(PopupUI* popup) { popup->transform()->SetAsLastSibling(); }

} // namespace

void UIManager::Initialize() {
    // One match value is chosen per run of Initialize and given to every scaler in the list; empty
    // entries are skipped.
    const float match = zentrik::sdk::SdkUtil::isiPad() ? kMatchHeight : kMatchWidth;
    for (const engine::Ref<engine::CanvasScaler>& scaler : canvasScaler)
        if (scaler) scaler->set_matchWidthOrHeight(match);
    if (blockerUI) blockerUI->SetActive(false);

    // Subscribed once for the manager's life (a second Initialize replaces the
    // subscriptions rather than doubling them).
    engine::Ref<UIManager> self(this);
    // The handlers hold a ref to the manager and test it, so an event arriving after the manager
    // is gone does nothing.
    popupDestroyed_ = {PopupUI::OnDestroyPopup, [self](PopupUI* popup) {
                           if (self) self->OnPopupDestroyed(popup);
                       }};
    screenDestroyed_ = {ScreenUI::OnDestroyScreen, [self](ScreenUI* screen) {
                            if (self) self->OnDestroyScreen(screen);
                        }};
    gamePaused_ = {GameManager::OnPause, [self] {
                       if (self) self->Pause();
                   }};
    gameResumed_ = {GameManager::OnResume, [self] {
                        if (self) self->Resume();
                    }};
}

void UIManager::OnDestroy() {
    // The events belong to other classes and can outlive the manager, so each subscription is
    // given up here.
    popupDestroyed_.Reset();
    screenDestroyed_.Reset();
    gamePaused_.Reset();
    gameResumed_.Reset();
}

// --- events of the windows -------------------------------------------------

void UIManager::OnPopupDestroyed(PopupUI* popup) {
    // The popup may be null or already dead; its game object and name are read only when it is
    // alive.
    const bool exists = popup && popup->IsAlive();
    if (exists) {
        auto cached = ListPopupCached.find(popup->gameObject()->name());
        // The pointers are compared because another popup may by now be cached under the same
        // name, and that entry must stay.
        if (cached != ListPopupCached.end() && cached->second.get() == popup) ListPopupCached.erase(cached);
    }
    // This runs for a null popup too, and then sweeps out the entries whose popup no longer
    // exists.
    std::erase_if(listPopupExist, [popup](const engine::Ref<PopupUI>& live) { return live.get() == popup; });
    // Destruction comes last, since the cache look-up above still needs the object's name.
    if (exists) engine::Object::Destroy(popup->gameObject());
}

void UIManager::OnDestroyScreen(ScreenUI* screen) {
    // A null or dead screen changes nothing, CurrentScreen included.
    if (!screen || !screen->IsAlive()) return;
    auto cached = ListScreenCached.find(screen->gameObject()->name());
    if (cached != ListScreenCached.end() && cached->second.get() == screen) ListScreenCached.erase(cached);
    CurrentScreen.reset();
    engine::Object::Destroy(screen->gameObject());
}

// --- table look-ups ----------------------------------------------------------

const PopupRef* UIManager::FindPopupRef(std::string_view name) const {
    // The first row with the name wins. The pointer leads into the table itself, so it holds only
    // as long as PopupRefs is not changed.
    auto row = std::find_if(PopupRefs.begin(), PopupRefs.end(), [name](const PopupRef& r) { return r.PopupName == name; });
    return row == PopupRefs.end() ? nullptr : &*row;
}

const ScreenRef* UIManager::FindScreenRef(std::string_view name) const {
    // Works like the popup look-up: first match, or null for an unknown name.
    auto row = std::find_if(ScreenRefs.begin(), ScreenRefs.end(), [name](const ScreenRef& r) { return r.Name == name; });
    return row == ScreenRefs.end() ? nullptr : &*row;
}

// Returns the map's own entry, or null when there is none or its load failed. A handle that is
// still loading counts as live, so callers that need the asset must check the status themselves.
UIManager::Handle* UIManager::LiveHandle(std::map<std::string, Handle, std::less<>>& handles, std::string_view name) {
    auto found = handles.find(name);
    if (found == handles.end()) return nullptr;
    // After a true result the entry may have been erased, so found must not be used again.
    if (DropIfFailed(handles, found->first, found->second)) return nullptr;
    return &found->second;
}

bool UIManager::DropIfFailed(std::map<std::string, Handle, std::less<>>& handles, const std::string& name,
                             const Handle& handle) {
    // True means that this handle failed, whether or not the map still held it; pending and
    // finished loads are left alone.
    if (handle.Status() != engine::AsyncOperationStatus::Failed) return false;
    // A failed load would otherwise block every later load of the name.
    const std::string key = name;
    auto found = handles.find(key);
    // While a caller waited, the entry may have been removed or replaced by a newer load. Only the
    // entry holding this same handle is released, so a newer load survives and the failed one is
    // not released twice.
    if (found == handles.end() || !(found->second == handle)) return true;
    engine::Log::Warning("UIManager: the template of " + key + " failed to load; it is dropped and loaded anew when asked");
    engine::Addressables::Release(found->second);
    handles.erase(found);
    return true;
}

// The handle is taken by value, so the coroutine keeps its own copy even if the map entry goes
// away while it is suspended.
engine::Routine UIManager::AwaitHandle(Handle handle) {
    // An invalid handle counts as finished, so the end of the wait does not mean success; callers
    // check the result.
    engine::WaitUntil finished([handle] { return !handle.IsValid() || handle.IsDone(); });
    co_await finished;
}

const engine::Prefab* UIManager::LoadedTemplate(std::map<std::string, Handle, std::less<>>& handles,
                                                std::string_view name) {
    Handle* handle = LiveHandle(handles, name);
    // Null stands for never requested, failed and still loading alike. Nothing here waits for the
    // load.
    if (!handle || handle->Status() != engine::AsyncOperationStatus::Succeeded) return nullptr;
    return handle->Asset<engine::Prefab>();
}

// --- preloading --------------------------------------------------------------

void UIManager::PreloadUI(std::function<void()> onDone) { StartCoroutine(PreloadUIRoutine(std::move(onDone))); }

engine::Routine UIManager::PreloadUIRoutine(std::function<void()> onDone) {
    std::vector<std::string> popups;
    for (const PopupRef& row : PopupRefs)
        if (row.isCacheHandle) popups.push_back(row.PopupName);
    // Popup loads are only started here, while the screens below are awaited. The routine can
    // therefore report completion with popups still loading.
    if (!popups.empty()) PreloadHandlePopup(popups);

    std::vector<std::string> screens;
    for (const ScreenRef& row : ScreenRefs)
        if (row.isCacheHandle) screens.push_back(row.Name);
    if (!screens.empty()) {
        engine::Routine screensLoaded = PreloadHandleScreenAsync(std::move(screens));
        co_await screensLoaded;
    }

    // Reached even when some screens failed, since PreloadHandleScreenAsync carries on past them.
    // The flag is lowered before onDone runs, so the callback already sees it as false.
    SplashLoadingCtr::WaitUIState = false;
    if (onDone) onDone();
    // Logged after the callback, so the line shows the flag as onDone left it.
    engine::Log::Info(std::string("Check Done UI ") + (SplashLoadingCtr::WaitUIState ? "True" : "False"));
}

void UIManager::PreloadHandlePopupInScreen(EScreenName screen) {
    std::vector<std::string> names;
    for (const PopupRef& row : PopupRefs)
        if (std::find(row.preloadInScreens.begin(), row.preloadInScreens.end(), screen) != row.preloadInScreens.end())
            names.push_back(row.PopupName);
    PreloadHandlePopup(names);
}

void UIManager::PreloadHandlePopup(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name that is loading or loaded is left alone. A failed one is dropped by LiveHandle
        // and requested again in this same pass.
        if (LiveHandle(popupPreloadHandles, name)) continue;
        const PopupRef* row = FindPopupRef(name);
        // A name without a table row is skipped without a message.
        if (!row) continue;
        engine::Log::Info("Preloading popup " + name);
        popupPreloadHandles[name] = engine::Addressables::LoadAssetAsync<engine::Prefab>(row->Reference);
    }
}

// Starts the loads and returns at once; PreloadHandleScreenAsync is the variant that waits for
// them.
void UIManager::PreloadHandleScreen(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (LiveHandle(screenPreloadHandles, name)) continue;
        const ScreenRef* row = FindScreenRef(name);
        if (!row) continue;
        screenPreloadHandles[name] = engine::Addressables::LoadAssetAsync<engine::Prefab>(row->Reference);
    }
}

engine::Routine UIManager::PreloadHandleScreenAsync(std::vector<std::string> names) {
    // One name at a time: the next load is requested only when the one before has finished or
    // failed. The names are held by value because the loop lives on across suspensions.
    for (const std::string& name : names) {
        Handle handle;
        if (Handle* loading = LiveHandle(screenPreloadHandles, name)) {
            // Joins a load already under way instead of starting a second one. The handle is
            // copied because the map may change during the wait.
            handle = *loading;
        } else if (const ScreenRef* row = FindScreenRef(name)) {
            engine::Log::Info("UIManager: PreloadHandleScreen_" + name);
            handle = engine::Addressables::LoadAssetAsync<engine::Prefab>(row->Reference);
            screenPreloadHandles[name] = handle;
        } else {
            engine::Log::Warning("Không tìm thấy AssetReference cho screen " + name);
            continue;
        }
        engine::Routine loaded = AwaitHandle(handle);
        co_await loaded;
        // A failed load leaves the map, so a later request starts afresh, and the loop goes on
        // with the next name.
        DropIfFailed(screenPreloadHandles, name, handle);
    }
}

void UIManager::PreloadScreenCacheHandle() {
    std::vector<std::string> names;
    for (const ScreenRef& row : ScreenRefs)
        if (row.isCacheHandle) names.push_back(row.Name);
    PreloadHandleScreen(names);
}

engine::Routine UIManager::PreloadScreenCacheHandleAsync() {
    std::vector<std::string> names;
    for (const ScreenRef& row : ScreenRefs)
        if (row.isCacheHandle) names.push_back(row.Name);
    engine::Routine loaded = PreloadHandleScreenAsync(std::move(names));
    co_await loaded;
}

engine::Routine UIManager::PreSpawnPopupAsync(std::vector<std::string> names) {
    for (const std::string& name : names) {
        if (PopupUI* cached = CachedPopup(name)) {
            // A popup that is already cached is not built again; it only preloads its assets and
            // is marked as cached.
            cached->PreloadAssets();
            cached->isCache = true;
            continue;
        }
        const PopupRef* row = FindPopupRef(name);
        if (!row) continue;
        Handle handle;
        if (Handle* loading = LiveHandle(popupPreloadHandles, name)) {
            handle = *loading;
        } else {
            handle = engine::Addressables::LoadAssetAsync<engine::Prefab>(row->Reference);
            // Stored before the wait, so other requests for this name in the meantime find the
            // running load.
            popupPreloadHandles[name] = handle;
        }
        engine::Routine loaded = AwaitHandle(handle);
        co_await loaded;

        // The handle is the local copy, so this works even if the map entry was removed during the
        // wait.
        const engine::Prefab* prefab = handle.Asset<engine::Prefab>();
        if (!prefab) {
            // The names after a failed one wait for the next pre-spawn.
            engine::Log::Error("UIManager: pre-spawning stopped at " + name + ", whose template did not load");
            DropIfFailed(popupPreloadHandles, name, handle);
            co_return;
        }
        engine::GameObject* root = engine::Instantiate(*prefab, popupHolder.get());
        PopupUI* popup = root ? root->GetComponent<PopupUI>() : nullptr;
        if (!popup) {
            engine::Log::Error("UIManager: the template of " + name + " makes no popup; pre-spawning stopped");
            // The object was already placed in the holder, so it has to be destroyed when it turns
            // out to have no popup.
            if (root) engine::Object::Destroy(root);
            co_return;
        }
        // Hidden straight after it is made, so that a popup built in advance does not show.
        root->SetActive(false);
        popup->PreloadAssets();
        popup->isCache = true;
        // The object's name must equal the cache key, because OnPopupDestroyed and ClearPopupCache
        // find the cache entry through that name.
        root->set_name(name);
        // Only the cache learns of the popup; it is not shown, so it does not enter
        // listPopupExist.
        ListPopupCached[name] = popup;
    }
}

void UIManager::ReleaseAllHandlePopups() {
    // Handles to keep are gathered in a second map, so nothing is erased from the map being
    // walked.
    std::map<std::string, Handle, std::less<>> kept;
    for (auto& [name, handle] : popupPreloadHandles) {
        const PopupRef* row = FindPopupRef(name);
        // Only rows flagged isCacheHandle keep their handle. A name that has no row in the table
        // is released like the unflagged ones.
        if (row && row->isCacheHandle) {
            kept.emplace(name, handle);
            continue;
        }
        if (handle.IsValid()) engine::Addressables::Release(handle);
    }
    popupPreloadHandles = std::move(kept);
}

void UIManager::ReleaseAllHandleScreens() {
    std::map<std::string, Handle, std::less<>> kept;
    for (auto& [name, handle] : screenPreloadHandles) {
        const ScreenRef* row = FindScreenRef(name);
        if (row && row->isCacheHandle) {
            kept.emplace(name, handle);
            continue;
        }
        engine::Log::Info("UIManager: ReleaseAllHandleScreens_" + name);
        if (handle.IsValid()) engine::Addressables::Release(handle);
    }
    // Replaces the whole map, so the released handles disappear from it together and a later
    // request loads them anew.
    screenPreloadHandles = std::move(kept);
}

// --- showing -----------------------------------------------------------------

PopupUI* UIManager::CachedPopup(std::string_view key) const {
    auto found = ListPopupCached.find(key);
    // Null means either no entry or an entry whose popup has since been destroyed.
    return found == ListPopupCached.end() ? nullptr : found->second.get();
}

ScreenUI* UIManager::CachedScreen(std::string_view key) const {
    auto found = ListScreenCached.find(key);
    return found == ListScreenCached.end() ? nullptr : found->second.get();
}

PopupUI* UIManager::LivePopupNamed(std::string_view key) const {
    // Popups are appended as they are shown, so the oldest live one wins when two share a name.
    // Entries whose popup is gone are passed over.
    for (const engine::Ref<PopupUI>& popup : listPopupExist)
        if (popup && popup->gameObject()->name() == key) return popup.get();
    return nullptr;
}

void UIManager::RememberLive(PopupUI* popup) {
    auto known = std::find_if(listPopupExist.begin(), listPopupExist.end(),
                              [popup](const engine::Ref<PopupUI>& live) { return live.get() == popup; });
    // Adds the popup only when it is not listed yet, so showing a cached popup repeatedly leaves a
    // single entry.
    if (known == listPopupExist.end()) listPopupExist.emplace_back(popup);
}

PopupUI* UIManager::ShowExisting(PopupUI* popup, std::function<void()> onClose) {
    // Show runs the popup's own code, which may destroy it. The ref notices that, and the caller
    // then gets null instead of a dead pointer.
    engine::Ref<PopupUI> kept(popup);
    popup->Show(std::move(onClose));
    if (kept) ReachesTop(popup);
    return kept.get();
}

PopupUI* UIManager::BuildPopup(std::string_view key, std::function<void()> onClose,
                               PopupUI* (*take)(engine::GameObject* root)) {
    const engine::Prefab* prefab = LoadedTemplate(popupPreloadHandles, key);
    if (!prefab) return nullptr;
    engine::GameObject* root = engine::Instantiate(*prefab, popupHolder.get());
    if (!root) return nullptr;
    // The take function picks the expected popup class from the new object and gives null when the
    // template does not carry it.
    PopupUI* popup = take(root);
    if (!popup) {
        engine::Log::Error("UIManager: the template of " + std::string(key) + " makes no popup of that class");
        engine::Object::Destroy(root);
        return nullptr;
    }
    root->set_name(std::string(key));
    if (popup->isCache) ListPopupCached[std::string(key)] = popup;
    // Entered before Setup runs, so a popup that closes itself during its own setup is found and
    // removed by OnPopupDestroyed.
    listPopupExist.emplace_back(popup);
    engine::Ref<PopupUI> kept(popup);
    // Setup, asset preload and Show run in this order, and each step is skipped once an earlier
    // one has destroyed the popup. It moves to the top last, above the popups already in the
    // holder.
    popup->Setup();
    if (kept) popup->PreloadAssets();
    if (kept) popup->Show(std::move(onClose));
    if (kept) ReachesTop(popup);
    return kept.get();
}

ScreenUI* UIManager::SwitchScreen(std::string_view key, ScreenUI* (*take)(engine::GameObject* root)) {
    // Find what will be shown before the current screen goes, so a screen that
    // cannot be shown never leaves the interface without one.
    engine::Ref<ScreenUI> next = CachedScreen(key);
    // Noted now because only a newly built screen is cached and initialized below; a cached one
    // has been through that already.
    const bool reused = static_cast<bool>(next);
    if (!reused) {
        const engine::Prefab* prefab = LoadedTemplate(screenPreloadHandles, key);
        if (!prefab) {
            engine::Log::Warning("Không tìm thấy popup " + std::string(key) + " trong cache hoặc preload handle!");
            return nullptr;
        }
        engine::GameObject* root = engine::Instantiate(*prefab, screenHolder.get());
        if (!root) return nullptr;
        next = take(root);
        if (!next) {
            engine::Log::Error("UIManager: the template of " + std::string(key) + " makes no screen of that class");
            engine::Object::Destroy(root);
            return nullptr;
        }
        // The name is the cache key as well, and OnDestroyScreen uses it to find the entry.
        root->set_name(std::string(key));
    }

    // When the current screen is asked for again from the cache, current and next are the same
    // object: it is deactivated here and activated again below.
    if (ScreenUI* current = CurrentScreen.get()) current->Deactive();
    // Deactivating runs screen code that may have destroyed the next screen, for instance when
    // both are the same one.
    if (!next) return nullptr;

    if (!reused) {
        if (next->isCache) ListScreenCached[std::string(key)] = next;
        next->Initialize(this);
        if (!next) return nullptr;
    }
    // Set before Active, so code that runs during activation already sees the new screen as the
    // current one.
    CurrentScreen = next;
    next->Active();
    if (!next) return nullptr;
    next->transform()->SetAsLastSibling();
    return next.get();
}

// --- the rest ----------------------------------------------------------------

void UIManager::ClearPopupCache(PopupUI* popup) {
    // Forgets the popup without destroying it, unlike OnPopupDestroyed. The list is cleaned even
    // for a null or dead popup; the cache needs a live one to read its name.
    std::erase_if(listPopupExist, [popup](const engine::Ref<PopupUI>& live) { return live.get() == popup; });
    if (!popup || !popup->IsAlive()) return;
    auto cached = ListPopupCached.find(popup->gameObject()->name());
    if (cached != ListPopupCached.end() && cached->second.get() == popup) ListPopupCached.erase(cached);
}

void UIManager::NotifyContent(const std::string& content, const std::string& key, int number) {
    if (notifyPanel) notifyPanel->ShowNotify(content, key, number);
}

void UIManager::NotifyContent2(const std::string& content, const std::string& key, const std::string& argument) {
    if (notifyPanel) notifyPanel->ShowNotify(content, key, argument);
}

void UIManager::Transition(float duration, std::function<void()> onLoad, std::function<void()> onComplete) {
    if (transitionUI) {
        transitionUI->Transition(duration, std::move(onLoad), std::move(onComplete));
        return;
    }
    // Without a transition cover the load and its completion still run, at once.
    if (onLoad) onLoad();
    if (onComplete) onComplete();
}

void UIManager::SetBlockUI(bool block) {
    if (blockerUI) blockerUI->SetActive(block);
}

glm::vec2 UIManager::GetCanvasSize() { return SafeAreaFolding::Instance()->GetScreenSize(); }

std::string UIManager::PascalToSnake(const std::string& text) {
    if (text.empty()) return text;
    // Splits a run of capitals before its last one when a lower-case letter follows: HTTPServer
    // becomes HTTP_Server. The patterns are static, so they are compiled only once.
    static const std::regex acronym("([A-Z]+)([A-Z][a-z])");
    // Splits where a lower-case letter or digit meets a capital: PopupShop becomes Popup_Shop.
    static const std::regex wordStart("([a-z0-9])([A-Z])");
    // Takes back the split after a two-letter word: NoAdsPack is first No_Ads_Pack, then
    // NoAds_Pack, and ends as noads_pack.
    static const std::regex rejoin("([A-Z])([a-z])_([A-Z])");
    std::string snake = std::regex_replace(text, acronym, "$1_$2");
    snake = std::regex_replace(snake, wordStart, "$1_$2");
    snake = std::regex_replace(snake, rejoin, "$1$2$3");
    // Lower-casing must come last, since all three patterns tell words apart by their capitals.
    std::transform(snake.begin(), snake.end(), snake.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return snake;
}
