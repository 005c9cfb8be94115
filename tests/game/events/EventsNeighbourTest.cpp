// The seasonal switches and the list of driven event managers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/EventController.h"
#include "events/IEventManager.h"
#include "events/SpecialEventManager.h"

namespace {

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("events-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(root_);
        engine::Application::SetPersistentDataPath(root_.string());
        engine::PlayerPrefs::Open((root_ / engine::PlayerPrefs::kFileName).string());
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    engine::Engine engine_;
};

class FakeEvent : public engine::Component, public EventGame::IEventManager {
    COMPONENT(, FakeEvent)
public:
    EEventConfig GetEventName() override { return EEventConfig{}; }
    std::optional<std::string> GetAssetLabelReference() override { return std::nullopt; }
    std::vector<std::string> GetPopupsCache() override { return {}; }
    bool IsCachePopup() override { return false; }
};

} // namespace

TEST_F(EventsTest, SeasonalSwitchesFollowTheConfigurationWithoutTimeCheck) {
    ConfigManager* config = ConfigManager::Instance();
    auto* seasons = engine::GameObject::Create("Seasons")->AddComponent<Vornic::SpecialEventManager>();
    EXPECT_TRUE(seasons->IsHalloweenActive()); // the built-in seasons are switched on

    EventHalloweenConfig halloween;
    halloween.active = 0;
    EventNoelConfig noel;
    noel.active = 2;
    noel.startTime = noel.endTime = 0; // long over: still on
    config->specialEventConfig.eventHalloweenConfig = halloween;
    config->specialEventConfig.eventNoelConfig = noel;
    EXPECT_FALSE(seasons->IsHalloweenActive());
    EXPECT_TRUE(seasons->IsNoelActive());
    engine::Object::DestroyImmediate(config->gameObject());
}

TEST_F(EventsTest, ControllerCollectsActiveManagersBeneathItInSceneOrder) {
    engine::GameObject* hub = engine::GameObject::Create("Events");
    engine::GameObject* first = engine::GameObject::Create("First", hub->transform());
    engine::GameObject* off = engine::GameObject::Create("Off", hub->transform());
    engine::GameObject* second = engine::GameObject::Create("Second", hub->transform());
    auto* a = first->AddComponent<FakeEvent>();
    off->AddComponent<FakeEvent>();
    off->SetActive(false);
    auto* b = second->AddComponent<FakeEvent>();
    auto* controller = hub->AddComponent<EventController>();
    EXPECT_EQ(controller->EventManagers(), (std::vector<EventGame::IEventManager*>{a, b}));
    engine::Object::DestroyImmediate(hub);
}
