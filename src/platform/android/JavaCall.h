#pragma once
// One call that reached a simulated Java class, as the class recorded it.

#include <string>
#include <thread>
#include <vector>

#include "platform/android/JValue.h"

namespace platform::android {

struct JavaCall {
    std::string method;          // "<init>" for a constructor
    std::vector<JValue> args;
    bool isStatic = false;
    std::thread::id thread;      // the thread that made the call
};

} // namespace platform::android
