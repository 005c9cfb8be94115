#pragma once
// A fresh device for the player state: an empty persistent folder with its
// own preference file, one engine, and a DataManager (with its
// DataUserManager child) created on demand, created again for the next launch.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "core/ZkTime.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "platform/android/AndroidSimulation.h"
#include "core/DataUserManager.h"
#include "core/SaveLoadUtil.h"
#include "economy/HeartManager.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameRes.h"

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("datamgr-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        engine::Application::SetPersistentDataPath((root_ / "data").string());
        engine::PlayerPrefs::Open((root_ / engine::PlayerPrefs::kFileName).string());
        ResetStatics();
        engine::SystemInfo::Reset();
        clock.Set(kNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
    }

    void TearDown() override {
        Relaunch();
        for (const char* file : {"data_user.ssv", "user_profile.ssv"}) master::SaveLoadUtil::DeleteFile(file);
        ResetStatics();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(root_);
        engine::SystemInfo::Reset();
    }

    static void ResetStatics() {
        zentrik::sdk::GameRes::lvCommon = -1;
        HeartManager::infinityEndTime = 0;
        DataManager::userDicDataPref.clear();
        DataManager::CountBuyBooster.clear();
    }

    // The manager of this launch, created on first use.
    DataManager& Data() {
        if (!data_) {
            engine::GameObject* holder = engine::GameObject::Create("DataManager");
            engine::GameObject* child = engine::GameObject::Create("DataUserManager");
            child->transform()->SetParent(holder->transform());
            child->AddComponent<master::DataUserManager>();
            data_ = holder->AddComponent<DataManager>();
        }
        return *data_;
    }

    // Ends this launch's manager; the next Data() is the next launch's.
    void Relaunch() {
        if (data_) engine::Object::DestroyImmediate(data_->gameObject());
        data_ = nullptr;
    }

    // 2026-06-01 00:00 UTC.
    static constexpr std::int64_t kNow = 1'780'272'000'000;

    std::filesystem::path root_;
    engine::ManualClock clock;
    engine::ScopedClock installed{clock};
    platform::android::AndroidSimulation device;
    engine::Engine engine_;
    DataManager* data_ = nullptr;
};
