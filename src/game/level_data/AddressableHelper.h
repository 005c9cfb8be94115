#pragma once
// Small awaitable helpers over the addressable assets.

#include <string>

#include "engine/loop/Task.h"

class AddressableHelper {
public:
    AddressableHelper() = delete;

    // Fetches a label's content into the device cache; false without a
    // network or when the download failed.
    static engine::Task<bool> CheckDownloadDependencies(std::string label);
};
