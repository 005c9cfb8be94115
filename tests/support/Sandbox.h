#pragma once
// One test's own device and launch of the game:
//   - a fresh folder under the system's temporary folder, removed at the end,
//     holding the persistent data folder (Application::persistentDataPath);
//   - the preference store on "prefs.db" in that data folder, opened there on
//     first use as in the game (a test that never reads a preference pays
//     nothing for it);
//   - the manual clock installed as the wall clock (2026-01-01 00:00 UTC);
//   - an engine, running from the start;
//   - every static the game keeps back at its start value (ResetGameStatics),
//     with the engine's device state (screen, input, system information,
//     audio output, addressable store, reachability, tweens) and the clips,
//     skeletons and animator controllers a test registered, before the test
//     and again after it.
// Optionally it also holds the simulated Android device, made before the
// engine and gone after it. At the end the built-in data path is back where
// it was, and the persistent folder points at an idle folder of the test
// program until the next sandbox.
//
// A fixture derives from SandboxTest; a test without a fixture declares a
// Sandbox. Quit() ends the launch (scenes, engine, statics, preferences);
// Launch() starts the next one on the same device; Wipe() empties the device.
// The engine of each launch lives at the same place, so engine() and the
// fixture's engine_ stay valid across launches.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "platform/android/AndroidSimulation.h"
#include "tests/support/TempFolder.h"

class Sandbox {
public:
    struct Options {
        // Hold the simulated Android device for the whole sandbox.
        bool androidDevice = false;
    };

    Sandbox() : Sandbox(Options{}) {}
    explicit Sandbox(Options options);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // The test's temporary folder; everything the test writes goes inside.
    const std::filesystem::path& root() const { return root_.path(); }
    // The persistent data folder, inside root().
    const std::filesystem::path& persistentPath() const { return persistent_; }
    // The preference file of this device.
    std::filesystem::path prefsFile() const;

    // The engine of the current launch.
    engine::Engine& engine() { return *engine_; }
    bool running() const { return engine_.has_value(); }

    platform::android::AndroidSimulation& device() { return *device_; }

    // Ends the launch: the tweens, the scenes and the engine go, every static
    // the game keeps is back at its start value, the preferences are closed.
    void Quit();
    // Starts the next launch on the same device (after Quit): a new engine
    // in the place of the last one.
    void Launch();
    void Relaunch() {
        Quit();
        Launch();
    }
    // Empties the persistent data folder (between launches): a new device.
    void Wipe();

    engine::ManualClock clock;

private:
    static void ResetStatics();

    TempFolder root_;
    std::filesystem::path persistent_;
    std::string savedDataPath_;
    engine::ScopedClock installedClock_{clock};
    std::optional<platform::android::AndroidSimulation> device_;
    std::optional<engine::Engine> engine_;
};

// The base of a fixture that runs in a sandbox: sandbox, and its engine and
// clock under the names fixtures use.
class SandboxTest : public ::testing::Test {
protected:
    SandboxTest() : SandboxTest(Sandbox::Options{}) {}
    explicit SandboxTest(Sandbox::Options options) : sandbox(options) {}

    Sandbox sandbox;
    engine::Engine& engine_ = sandbox.engine();
    engine::ManualClock& clock = sandbox.clock;
};
