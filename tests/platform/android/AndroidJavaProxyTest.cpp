// A native listener given to a plugin object: the plugin keeps it and calls
// it back by method name from its own thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/PluginThread.h"
#include "platform/android/SimulatedJavaClass.h"

using namespace platform::android;

namespace {

// Passes a native listener to a simulated Java plugin class and checks which calls come back, with
// what arguments and on which thread. The listener declares its callbacks by name and logs them
// under a mutex; the plugin class stores it in a field when constructed, and its load method posts
// the callbacks to a PluginThread. A test therefore has to wait for that thread to go idle before
// it reads the log. A second path skips the plugin and calls the listener straight through its
// Java view, to see how an undeclared name is reported.
constexpr const char* kInterface = "test.sim.IFListener";
constexpr const char* kPluginClass = "test.sim.AdObject";

struct Heard {
    std::string method;
    std::vector<JValue> args;
    std::thread::id thread;
};

class Listener : public AndroidJavaProxy {
public:
    Listener() : AndroidJavaProxy(kInterface) {
        // The handlers capture a bare this, so they are valid only while this listener lives.
        DeclareMethod("onLoaded", [this](const std::vector<JValue>& a) { return Note("onLoaded", a); });
        DeclareMethod("onPaid", [this](const std::vector<JValue>& a) { return Note("onPaid", a); });
    }
    std::vector<Heard> heard() {
        // Returns a copy made under the lock, so the caller can walk it while the plugin thread
        // may still be adding entries.
        std::lock_guard<std::mutex> lock(mutex);
        return log;
    }

private:
    JValue Note(const char* method, const std::vector<JValue>& a) {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back({method, a, std::this_thread::get_id()});
        return JValue();
    }
    std::mutex mutex;
    std::vector<Heard> log;
};

// A plugin object made with (activity-like object, listener) that answers a
// load later on its own thread, as the ad plugins do.
class PluginWithListener {
public:
    PluginWithListener() : javaClass(std::make_shared<SimulatedJavaClass>(kPluginClass)), thread("AdObject") {
        javaClass->AddConstructor({JType::Object}, [](JavaInstance& self, const std::vector<JValue>& a) {
            self.SetField("listener", a[0]);
        });
        javaClass->AddMethod("load", {JType::String}, JType::Void, [this](JavaInstance* self, const std::vector<JValue>& a) {
            // The listener and the placement are taken out here, on the caller's thread, because
            // the posted task may run after load has returned, when self and the argument list can
            // no longer be relied on.
            std::shared_ptr<JavaInstance> listener = self->GetField("listener").AsObject();
            const std::string placement = a[0].AsString().value_or("");
            thread.Post([listener, placement] {
                listener->Call("onLoaded", {JValue(4), JValue(placement), JValue::Null(JType::String)});
                listener->Call("onPaid", {JValue(4), JValue(std::int64_t{1250})});
            });
            return JValue();
        });
        JavaClassRegistry::Register(javaClass);
    }
    ~PluginWithListener() {
        // Stopped before the class is unregistered and the members go, so no posted callback
        // outlives the plugin.
        thread.Stop();
        JavaClassRegistry::Unregister(kPluginClass);
    }
    std::shared_ptr<SimulatedJavaClass> javaClass;
    PluginThread thread;
};

TEST(AndroidJavaProxy, ThePluginCallsTheListenerByNameOnItsOwnThread) {
    PluginWithListener plugin;
    auto listener = std::make_shared<Listener>();
    {
        // The inner scope releases this object before the live reference count is checked at the
        // end of the test.
        AndroidJavaObject ads(kPluginClass, listener);
        ads.Call("load", "full_default");
        plugin.thread.WaitIdle();
    }

    const auto heard = listener->heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].method, "onLoaded");
    EXPECT_EQ(heard[0].args, (std::vector<JValue>{JValue(4), JValue("full_default"), JValue::Null(JType::String)}));
    EXPECT_EQ(heard[1].args[1].AsLong(), 1250);
    EXPECT_NE(heard[0].thread, std::this_thread::get_id());
    EXPECT_EQ(heard[0].thread, heard[1].thread);

    // What the plugin holds is the proxy itself, seen as its interface.
    const auto construct = plugin.javaClass->CallsOf(SimulatedJavaClass::kConstructorName);
    ASSERT_EQ(construct.size(), 1u);
    std::shared_ptr<JavaInstance> held = construct[0].args[0].AsObject();
    EXPECT_EQ(held->className(), kInterface);
    EXPECT_EQ(held->proxy().get(), listener.get());
    // held is still alive at this point, so a count of zero also shows that a plain JavaInstance
    // pointer is not counted.
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);
}

TEST(AndroidJavaProxy, AMethodTheProxyLacksRaisesToTheJavaCaller) {
    auto listener = std::make_shared<Listener>();
    EXPECT_TRUE(listener->HasMethod("onLoaded"));
    // The cast to the base pointer hands the value over as a proxy; the instance that comes out
    // forwards its calls to this same listener.
    std::shared_ptr<JavaInstance> asJava = JValue(std::static_pointer_cast<AndroidJavaProxy>(listener)).AsObject();
    try {
        asJava->Call("onDesTroyAd", {JValue(4)});
        // Reached only if nothing was thrown; FAIL ends the test there.
        FAIL() << "expected NoSuchMethodError";
    } catch (const AndroidJavaException& e) {
        EXPECT_EQ(e.javaException(), "java.lang.NoSuchMethodError");
        EXPECT_EQ(e.javaClass(), kInterface);
        EXPECT_EQ(e.member(), "onDesTroyAd");
    }
    EXPECT_TRUE(listener->heard().empty());
}

} // namespace
