#pragma once
// A device with the plugin's simulated ad objects and a callback queue in
// the scene, for the plugin bridges' tests: the listener a bridge's proxy
// gave its Java object, plugin callbacks made on the object's own thread,
// and a thread-safe record of what the bridges' events delivered.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/android/JavaInstance.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "plugin_bridge/PluginEvents.h"
#include "tests/support/Sandbox.h"

namespace plugin_bridge_world {

using platform::android::JValue;
using Args = std::vector<JValue>;

inline std::string Text(const zentrik::sdk::PluginText& text) { return text ? *text : std::string("null"); }

// What the events delivered, in order, with the thread each came on.
class Heard {
public:
    void Add(std::string line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(std::move(line));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
        threads_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::thread::id> threads_;
};

class PluginBridgeWorld : public SandboxTest {
protected:
    PluginBridgeWorld() : SandboxTest(Sandbox::Options{.androidDevice = true}) {
        queueObject = engine::GameObject::Create("AdsProcessCB");
        queueObject->AddComponent<zentrik::sdk::AdsProcessCB>();
    }

    // The listener the n-th object of the class was made with.
    static std::shared_ptr<platform::android::JavaInstance> ListenerOf(platform::android::SimulatedAdObject& ads,
                                                                       std::size_t n = 0) {
        const auto made = ads.java().CallsOf("<init>");
        if (made.size() <= n) return nullptr;
        return made[n].args.at(1).AsObject();
    }

    // The plugin calls the listener on its own thread; the text of what it
    // raised back to the plugin, or empty.
    static std::string PluginCalls(platform::android::SimulatedAdObject& ads,
                                   const std::shared_ptr<platform::android::JavaInstance>& listener,
                                   const std::string& method, Args args) {
        std::string error;
        ads.pluginThread().Post([&] {
            try {
                listener->Call(method, args);
            } catch (const std::exception& e) {
                error = e.what();
            }
        });
        ads.pluginThread().WaitIdle();
        return error;
    }

    platform::android::AndroidSimulation& device = sandbox.device();
    engine::GameObject* queueObject = nullptr;
    Heard heard;
};

} // namespace plugin_bridge_world
