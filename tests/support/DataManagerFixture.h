#pragma once
// A fresh device for the player state: the sandbox (its own persistent
// folder and preferences, the manual clock, the simulated phone), the game
// clock, and a DataManager (with its DataUserManager child) created on
// demand, created again for the next launch.

#include <cstdint>

#include "core/DataManager.h"
#include "core/ZkTime.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "platform/android/AndroidSimulation.h"
#include "core/DataUserManager.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "economy/HeartManager.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameRes.h"
#include "tests/support/Sandbox.h"

class DataManagerTest : public SandboxTest {
protected:
    DataManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
    }

    void TearDown() override { Relaunch(); }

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

    DataManager* data_ = nullptr;
};
