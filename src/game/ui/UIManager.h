#pragma once
// The owner of the game scene's interface: one current full screen and any
// number of popups stacked above it (the last child of the popup holder is on
// top), plus the loading overlay, the toast line, the input blocker and the
// canvas scalers.
//
// Screens and popups are object templates loaded through the addressable
// assets, addressed by their component's class name. Templates are loaded
// ahead of need: the kept ones once at start-up (PreloadUI), the others in
// the lists of the menu and level contexts, and released again when the game
// moves between them. Showing never loads: ShowPopup and ShowScreen build at
// most one instance from a template that has already finished loading, and
// reuse the instances marked for caching.
//
// A template whose load failed is dropped from its handle map (with a
// warning) the next time any operation looks for it, so a later preload of
// that name loads it again.
//
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Singleton.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "mechanics/tutorials/UITutorial.h"
#include "ui/EScreenName.h"
#include "ui/NotifyPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupUI.h"
#include "ui/ScreenRef.h"
#include "ui/ScreenUI.h"
#include "ui/TransitionUI.h"

class UIManager : public Singleton<UIManager> {
    COMPONENT(, UIManager)
public:
    using Handle = engine::AddressablesHandle;

    // The tables of the windows the game has, set up with the scene.
    std::vector<PopupRef> PopupRefs;
    std::vector<ScreenRef> ScreenRefs;
    // The visible area of the interface.
    engine::Ref<engine::RectTransform> RectView;
    // The root canvas of the interface.
    engine::Ref<engine::Canvas> canvas;
    // Full-screen input blocker: inactive unless a caller blocks input.
    engine::Ref<engine::GameObject> blockerUI;
    engine::Ref<Vornic::TransitionUI> transitionUI;
    engine::Ref<engine::RectTransform> screenHolder;
    engine::Ref<engine::RectTransform> popupHolder;
    engine::Ref<NotifyPanel> notifyPanel;
    std::vector<engine::Ref<engine::CanvasScaler>> canvasScaler;
    // Live popups in the order they were first shown; hidden kept popups stay.
    std::vector<engine::Ref<PopupUI>> listPopupExist;
    engine::Ref<::UITutorial> UITutorial;
    engine::Ref<ScreenUI> CurrentScreen;
    // Kept instances by class name.
    std::map<std::string, engine::Ref<PopupUI>, std::less<>> ListPopupCached;
    std::map<std::string, engine::Ref<ScreenUI>, std::less<>> ListScreenCached;
    // Templates being loaded or loaded, by class name.
    std::map<std::string, Handle, std::less<>> popupPreloadHandles;
    std::map<std::string, Handle, std::less<>> screenPreloadHandles;

    // Canvas set-up and the handlers of the window events.
    virtual void Initialize();

    // Loads every kept template, waits for the kept screens, then lets the
    // splash go on and runs onDone. Runs as a routine of the manager.
    void PreloadUI(std::function<void()> onDone = {});

    void PreloadHandlePopupInScreen(EScreenName screen);
    void PreloadHandlePopup(const std::vector<std::string>& names);
    void PreloadHandleScreen(const std::vector<std::string>& names);
    // Completes when every named screen template has finished loading.
    engine::Routine PreloadHandleScreenAsync(std::vector<std::string> names);
    void PreloadScreenCacheHandle();
    engine::Routine PreloadScreenCacheHandleAsync();
    // Makes each named popup hidden and kept, ready for its first show.
    engine::Routine PreSpawnPopupAsync(std::vector<std::string> names);

    // Release every loaded template whose row is not kept.
    void ReleaseAllHandlePopups();
    void ReleaseAllHandleScreens();

    // The shown popup of class T on top of the others, or null when its
    // template has not finished loading.
    template <typename T>
    T* ShowPopup(std::function<void()> onClose = {});
    // The new current screen of class T, or null (the current screen stays)
    // when T can be neither reused nor built.
    template <typename T>
    T* ShowScreen();

    template <typename T>
    T* GetPopup() const;
    template <typename T>
    T* GetPopupActive() const;
    template <typename T>
    T* GetScreen() const;
    template <typename T>
    T* GetScreenActive() const {
        return GetScreen<T>();
    }

    // Forgets the popup without destroying it.
    void ClearPopupCache(PopupUI* popup);

    void NotifyContent(const std::string& content, const std::string& key, int number);
    void NotifyContent2(const std::string& content, const std::string& key, const std::string& argument);
    void Transition(float duration, std::function<void()> onLoad, std::function<void()> onComplete);
    void SetBlockUI(bool block);
    // The root canvas's size in canvas units, as the safe-area fitter on it
    // reports it.
    glm::vec2 GetCanvasSize();

    static std::string PascalToSnake(const std::string& text);

    void Pause() {}
    void Resume() {}
    void LogQuitGame() {}

protected:
    void OnDestroy() override;

private:
    void OnPopupDestroyed(PopupUI* popup);
    void OnDestroyScreen(ScreenUI* screen);

    engine::Routine PreloadUIRoutine(std::function<void()> onDone);

    const PopupRef* FindPopupRef(std::string_view name) const;
    const ScreenRef* FindScreenRef(std::string_view name) const;
    // The map's handle for name, after dropping one whose load failed; null
    // when there is none.
    Handle* LiveHandle(std::map<std::string, Handle, std::less<>>& handles, std::string_view name);
    // Drops the handle of name when it is still the given one and its load
    // failed; true when the load failed.
    bool DropIfFailed(std::map<std::string, Handle, std::less<>>& handles, const std::string& name,
                      const Handle& handle);
    static engine::Routine AwaitHandle(Handle handle);

    // The template a finished load of name made, or null.
    const engine::Prefab* LoadedTemplate(std::map<std::string, Handle, std::less<>>& handles,
                                         std::string_view name);
    PopupUI* CachedPopup(std::string_view key) const;
    ScreenUI* CachedScreen(std::string_view key) const;
    PopupUI* LivePopupNamed(std::string_view key) const;
    void RememberLive(PopupUI* popup);
    // Shows a found or new popup on top; the shared steps of ShowPopup.
    PopupUI* ShowExisting(PopupUI* popup, std::function<void()> onClose);
    // take answers the new instance's component of the asked class.
    PopupUI* BuildPopup(std::string_view key, std::function<void()> onClose,
                        PopupUI* (*take)(engine::GameObject* root));
    ScreenUI* SwitchScreen(std::string_view key, ScreenUI* (*take)(engine::GameObject* root));

    engine::ScopedSubscription<PopupUI*> popupDestroyed_;
    engine::ScopedSubscription<ScreenUI*> screenDestroyed_;
    engine::ScopedSubscription<> gamePaused_;
    engine::ScopedSubscription<> gameResumed_;
};

template <typename T>
T* UIManager::ShowPopup(std::function<void()> onClose) {
    const std::string_view key = T::StaticTypeName();
    PopupUI* popup = CachedPopup(key);
    if (popup) {
        RememberLive(popup);
    } else {
        popup = LivePopupNamed(key);
    }
    if (popup) return dynamic_cast<T*>(ShowExisting(popup, std::move(onClose)));
    return static_cast<T*>(BuildPopup(key, std::move(onClose), [](engine::GameObject* root) -> PopupUI* {
        return root->GetComponent<T>();
    }));
}

template <typename T>
T* UIManager::ShowScreen() {
    ScreenUI* screen = SwitchScreen(T::StaticTypeName(), [](engine::GameObject* root) -> ScreenUI* {
        return root->GetComponent<T>();
    });
    return dynamic_cast<T*>(screen);
}

template <typename T>
T* UIManager::GetPopup() const {
    for (const engine::Ref<PopupUI>& popup : listPopupExist)
        if (T* found = dynamic_cast<T*>(popup.get())) return found;
    return nullptr;
}

template <typename T>
T* UIManager::GetPopupActive() const {
    for (const engine::Ref<PopupUI>& popup : listPopupExist) {
        T* found = dynamic_cast<T*>(popup.get());
        if (found && found->gameObject()->activeInHierarchy()) return found;
    }
    return nullptr;
}

template <typename T>
T* UIManager::GetScreen() const {
    ScreenUI* screen = CurrentScreen.get();
    return screen ? screen->GetComponent<T>() : nullptr;
}
