#pragma once
// How one fetch of the A/B-test configuration ended.

namespace zentrik::sdk {

enum class FetchRemoteConfigResult { Fetching = 0, Success = 1, Faild = 2, Exception = 3 };

// The result's name, as the analytics record carries it.
constexpr const char* FetchRemoteConfigResultName(FetchRemoteConfigResult result) {
    switch (result) {
    case FetchRemoteConfigResult::Fetching: return "Fetching";
    case FetchRemoteConfigResult::Success: return "Success";
    case FetchRemoteConfigResult::Faild: return "Faild";
    case FetchRemoteConfigResult::Exception: return "Exception";
    }
    return "Fetching";
}

} // namespace zentrik::sdk
