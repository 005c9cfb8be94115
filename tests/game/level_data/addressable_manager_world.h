#pragma once
// A small world for the addressable-asset tests: an engine, preferences in a
// fresh folder, a folder standing in for the remote asset store (served at
// the built-in catalogue location), a UI manager with a popup holder, and
// timed events that name the popups they keep.

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "events/EventController.h"
#include "tests/support/event_managers.h"
#include "level_data/AddressableManager.h"
#include "online/OnlineSettings.h"
#include "tests/support/Sandbox.h"
#include "ui/PopupUI.h"
#include "ui/UIManager.h"

namespace addrtest {

// Every popup's ReleasedAssets and destruction, as "Class.Call".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> calls;
    return calls;
}

template <typename Self>
class JournalPopup : public PopupUI {
public:
    void ReleasedAssets() override { Journal().push_back(std::string(Self::StaticTypeName()) + ".ReleasedAssets"); }
    void PreloadAssets() override { Journal().push_back(std::string(Self::StaticTypeName()) + ".PreloadAssets"); }
};
class RacePopup : public JournalPopup<RacePopup> {
    COMPONENT(, RacePopup)
};
class RaceInfoPopup : public JournalPopup<RaceInfoPopup> {
    COMPONENT(, RaceInfoPopup)
};
class GoldenPopup : public JournalPopup<GoldenPopup> {
    COMPONENT(, GoldenPopup)
};

// A timed event as the asset manager sees it.
class FakeEvent : public engine::Component, public NullEventManager {
    COMPONENT(, FakeEvent)
public:
    EEventConfig kind = EEventConfig::Event_Sky_Race;
    bool cachePopup = true;
    std::optional<std::string> label = "event_art";
    std::vector<std::string> popupNames;

    EEventConfig GetEventName() override { return kind; }
    std::optional<std::string> GetAssetLabelReference() override { return label; }
    std::vector<std::string> GetPopupsCache() override { return popupNames; }
    bool IsCachePopup() override { return cachePopup; }
};

// What a FakeEvent is made with.
struct EventSpec {
    EEventConfig kind = EEventConfig::Event_Sky_Race;
    std::vector<std::string> popupNames;
    bool cachePopup = true;
    std::optional<std::string> label = "event_art";
};

// Runs a routine to its end under a component of its own.
class RoutineHost : public engine::Component {
    COMPONENT(, RoutineHost)
public:
    bool finished = false;
    void Run(engine::Routine routine) {
        finished = false;
        StartCoroutine(Wrap(std::move(routine)));
    }

private:
    engine::Routine Wrap(engine::Routine routine) {
        co_await routine;
        finished = true;
    }
};

template <typename T>
void RegisterPopup(const std::string& key) {
    engine::Prefabs::Register({key, [](engine::Transform* parent) {
                                   engine::GameObject* go = engine::GameObject::Create("built", parent);
                                   go->AddComponent<T>();
                                   return go;
                               }});
}

// The asset server the tests' game is given.
inline const std::string kAssetServer = "https://assets.ropegame.example/catalog";

class AddressableWorld : public SandboxTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(remote());
        engine::Addressables::SetRemotePath(remote().string());
        // The game was given this asset server: the built-in catalogue location.
        OnlineSettings::assetServer = kAssetServer;
        engine::Addressables::SetRemoteLoadPath(kAssetServer);
        Journal().clear();
        baseHandles_ = engine::Addressables::LiveHandleCount();
    }

    void TearDown() override {
        for (const engine::Ref<engine::GameObject>& go : owned_)
            if (go) engine::Object::DestroyImmediate(go.get());
        engine_.Step();
    }

    std::filesystem::path remote() const { return root_ / "remote"; }

    const std::filesystem::path root_ = sandbox.root();

    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The manager on its own object; its creation runs the catalogue redirect.
    AddressableManager* MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("AddressableManager");
        owned_.push_back(go);
        return go->AddComponent<AddressableManager>();
    }

    // A UI manager whose popup table holds the three event popups.
    UIManager* MakeUI() {
        RegisterPopup<RacePopup>("tpl_race");
        RegisterPopup<RaceInfoPopup>("tpl_race_info");
        RegisterPopup<GoldenPopup>("tpl_golden");
        engine::GameObject* go = engine::GameObject::Create("UIManager");
        owned_.push_back(go);
        UIManager* ui = go->AddComponent<UIManager>();
        engine::GameObject* holder =
            engine::GameObject::CreateWith<engine::RectTransform>("PopupHolder", go->transform());
        ui->popupHolder = static_cast<engine::RectTransform*>(holder->transform());
        ui->PopupRefs = {
            {"RacePopup", engine::AssetReference("tpl_race"), true, {}},
            {"RaceInfoPopup", engine::AssetReference("tpl_race_info"), true, {}},
            {"GoldenPopup", engine::AssetReference("tpl_golden"), true, {}},
        };
        return ui;
    }

    // An event hub over the given events (created before the hub collects them).
    EventController* MakeEvents(const std::vector<EventSpec>& events) {
        engine::GameObject* go = engine::GameObject::Create("EventController");
        owned_.push_back(go);
        for (const EventSpec& e : events) {
            FakeEvent* added = engine::GameObject::Create("event", go->transform())->AddComponent<FakeEvent>();
            added->kind = e.kind;
            added->cachePopup = e.cachePopup;
            added->label = e.label;
            added->popupNames = e.popupNames;
        }
        return go->AddComponent<EventController>();
    }

    RoutineHost* Host() {
        engine::GameObject* go = engine::GameObject::Create("Host");
        owned_.push_back(go);
        return go->AddComponent<RoutineHost>();
    }

    std::vector<engine::Ref<engine::GameObject>> owned_;
    std::size_t baseHandles_ = 0;
};

} // namespace addrtest
