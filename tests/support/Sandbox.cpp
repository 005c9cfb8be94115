#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "core/GameStatics.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"

namespace {

// A new, empty folder under the system's temporary folder.
std::filesystem::path MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ropegame-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder from " + pattern);
    return pattern;
}

} // namespace

Sandbox::Sandbox(Options options)
    : root_(MakeRoot()), persistent_(root_ / "persistent"), savedDataPath_(engine::Application::dataPath()) {
    std::filesystem::create_directories(persistent_);
    engine::Application::SetPersistentDataPath(persistent_.string());
    ResetStatics();
    if (options.androidDevice) device_.emplace();
    Launch();
}

Sandbox::~Sandbox() {
    Quit();
    device_.reset();
    engine::Application::SetDataPath(savedDataPath_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path Sandbox::prefsFile() const { return persistent_ / engine::PlayerPrefs::kFileName; }

void Sandbox::Launch() {
    if (engine_) return;
    // The store opens its file in the data folder on first use.
    engine::PlayerPrefs::Close();
    engine_.emplace();
}

void Sandbox::Quit() {
    if (!engine_) return;
    engine::DOTween::KillAll();
    engine_.reset();
    ResetStatics();
    engine::PlayerPrefs::Close();
}

void Sandbox::Wipe() {
    std::error_code ec;
    std::filesystem::remove_all(persistent_, ec);
    std::filesystem::create_directories(persistent_);
}

void Sandbox::ResetStatics() {
    ResetGameStatics();
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::SystemInfo::Reset();
    engine::AudioSettings::SetBackend(nullptr);
    engine::Addressables::SetRemotePath("");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}
