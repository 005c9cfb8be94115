/*
 * Turns an addressable download into an awaitable yes or no: without a network it answers false at
 * once, otherwise it waits until the handle is done.
 */
#include "level_data/AddressableHelper.h"

#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "engine/loop/Routine.h"

engine::Task<bool> AddressableHelper::CheckDownloadDependencies(std::string label) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) co_return false;
    // The download handle is given back however the wait ends.
    struct ReleaseOnExit {
        engine::AddressablesHandle handle;
        ~ReleaseOnExit() {
            if (handle.IsValid()) engine::Addressables::Release(handle);
        }
    } download{engine::Addressables::DownloadDependenciesAsync(label)};
    const engine::AddressablesHandle handle = download.handle;
    engine::WaitUntil finished([handle] { return !handle.IsValid() || handle.IsDone(); });
    co_await finished;
    // The status is read before the local holder is destroyed, so the handle is still held when
    // its result is taken.
    co_return handle.Status() == engine::AsyncOperationStatus::Succeeded;
}
