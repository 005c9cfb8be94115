#pragma once
// A Java class of the simulated device: its constructors, its static and
// instance methods (each a native function over boxed arguments) and its
// static fields. Registered in the JavaClassRegistry, it is what
// AndroidJavaObject / AndroidJavaClass reach by class name.
//
// Every call is recorded, and tests can script a method by name: the value it
// returns, or a Java exception it throws. A call whose argument types match
// no overload raises java.lang.NoSuchMethodError, as a JNI look-up does.
//
// Thread-safe: calls may come from any thread.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JType.h"
#include "platform/android/JValue.h"
#include "platform/android/JavaCall.h"

namespace platform::android {

class JavaInstance;

class SimulatedJavaClass : public std::enable_shared_from_this<SimulatedJavaClass> {
public:
    // self is null for a static method.
    using Body = std::function<JValue(JavaInstance* self, const std::vector<JValue>& args)>;
    using Init = std::function<void(JavaInstance& self, const std::vector<JValue>& args)>;

    static constexpr const char* kConstructorName = "<init>";
    static constexpr const char* kDefaultThrowable = "java.lang.RuntimeException";

    explicit SimulatedJavaClass(std::string name);
    virtual ~SimulatedJavaClass() = default;
    SimulatedJavaClass(const SimulatedJavaClass&) = delete;
    SimulatedJavaClass& operator=(const SimulatedJavaClass&) = delete;

    const std::string& name() const { return name_; }

    // Declaring the class.
    void AddConstructor(std::vector<JType> params, Init init = {});
    void AddMethod(std::string method, std::vector<JType> params, JType returns, Body body);
    void AddStaticMethod(std::string method, std::vector<JType> params, JType returns, Body body);
    void SetStaticField(const std::string& field, JValue value);
    // Raises java.lang.NoSuchFieldError when the class has no such field.
    JValue GetStaticField(const std::string& field) const;

    // Scripting, by method name (every overload): the value returned instead
    // of the body's, or an exception thrown before the body runs.
    void SetResult(const std::string& method, JValue value);
    void SetThrow(const std::string& method, std::string message, std::string javaException = kDefaultThrowable);
    void ClearScript(const std::string& method);

    // The calls made so far, in order (constructors as "<init>").
    std::vector<JavaCall> Calls() const;
    std::vector<JavaCall> CallsOf(std::string_view method) const;
    int CallCount(std::string_view method) const;
    void ClearCalls();

    // The interop's entry points.
    std::shared_ptr<JavaInstance> Construct(const std::vector<JValue>& args);
    JValue Invoke(JavaInstance* self, std::string_view method, bool isStatic, JType returns,
                  const std::vector<JValue>& args);

private:
    struct Overload {
        std::vector<JType> params;
        JType returns;
        bool isStatic;
        Body body;
    };
    struct Constructor {
        std::vector<JType> params;
        Init init;
    };
    struct Script {
        std::optional<JValue> result;
        std::optional<std::pair<std::string, std::string>> thrown;  // (exception class, message)
    };

    static bool Matches(const std::vector<JType>& params, const std::vector<JValue>& args);
    static std::vector<JType> TypesOf(const std::vector<JValue>& args);
    void Record(std::string_view method, const std::vector<JValue>& args, bool isStatic);

    std::string name_;
    mutable std::mutex mutex_;
    std::multimap<std::string, Overload, std::less<>> methods_;
    std::vector<Constructor> constructors_;
    std::map<std::string, JValue> staticFields_;
    std::map<std::string, Script, std::less<>> scripts_;
    std::vector<JavaCall> calls_;
};

} // namespace platform::android
