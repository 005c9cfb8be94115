#include "tests/support/Sandbox.h"

#include <system_error>

#include "core/GameStatics.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"

namespace {

// Where the persistent folder points between sandboxes, so that a test
// without one never writes into the folder of a finished sandbox (nor into
// the player's own data folder); removed when the test program ends.
const TempFolder& IdleFolder() {
    static const TempFolder folder("ropegame-idle-");
    return folder;
}

} // namespace

Sandbox::Sandbox(Options options)
    : persistent_(root_.path() / "persistent"), savedDataPath_(engine::Application::dataPath()) {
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
    engine::Application::SetPersistentDataPath(IdleFolder().path().string());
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
    engine_->sceneManager().UnloadAll();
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
    engine::AudioClip::ClearRegistered();
    engine::SkeletonData::ClearRegistered();
    engine::AnimatorController::ClearRegistered();
    engine::DOTween::defaultEaseType = engine::Ease::OutQuad;
    engine::Addressables::SetRemotePath("");
    engine::Addressables::SetRemoteLoadPath("");
    engine::Addressables::ClearRemoteHosts();
    engine::Addressables::SetInternalIdTransformFunc({});
    // The labels a start downloaded stay in its data folder, as on a phone;
    // only the memory of them goes.
    engine::Addressables::SetCachePath("");
    engine::Addressables::ClearBundleCache();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}
