/*
 * Dispatches simulated Java calls against tables of constructors, overloads, static fields and
 * scripts, all guarded by one mutex. Construct and Invoke work in the same order: find a match by
 * argument types, record the call, apply the script, then run the native function. That function
 * is copied out and run only after the lock is released, so it may call back into the same class.
 * Declarations and scripts can therefore change between calls, and a call already past the locked
 * part keeps the function it copied.
 */
#include "platform/android/SimulatedJavaClass.h"

#include <stdexcept>
#include <thread>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaInstance.h"

namespace platform::android {

SimulatedJavaClass::SimulatedJavaClass(std::string name) : name_(std::move(name)) {}

void SimulatedJavaClass::AddConstructor(std::vector<JType> params, Init init) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Order matters: Construct takes the first constructor that matches, so a later one with the
    // same parameters is never reached.
    constructors_.push_back(Constructor{std::move(params), std::move(init)});
}

void SimulatedJavaClass::AddMethod(std::string method, std::vector<JType> params, JType returns, Body body) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A repeated name adds an overload and replaces nothing. Equal keys of a multimap keep their
    // insertion order, so of two identical signatures the one declared first is used.
    methods_.emplace(std::move(method), Overload{std::move(params), returns, false, std::move(body)});
}

void SimulatedJavaClass::AddStaticMethod(std::string method, std::vector<JType> params, JType returns, Body body) {
    std::lock_guard<std::mutex> lock(mutex_);
    methods_.emplace(std::move(method), Overload{std::move(params), returns, true, std::move(body)});
}

void SimulatedJavaClass::SetStaticField(const std::string& field, JValue value) {
    std::lock_guard<std::mutex> lock(mutex_);
    staticFields_[field] = std::move(value);
}

JValue SimulatedJavaClass::GetStaticField(const std::string& field) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = staticFields_.find(field);
    if (it == staticFields_.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError", name_, field,
                                   "no static field with name='" + field + "' in class " + name_);
    return it->second;
}

void SimulatedJavaClass::SetResult(const std::string& method, JValue value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the result is set; an exception scripted earlier for this method stays and still takes
    // precedence in Invoke until ClearScript.
    scripts_[method].result = std::move(value);
}

void SimulatedJavaClass::SetThrow(const std::string& method, std::string message, std::string javaException) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The pair is stored as (class, message), the reverse of the parameter order.
    scripts_[method].thrown = std::make_pair(std::move(javaException), std::move(message));
}

void SimulatedJavaClass::ClearScript(const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_.erase(method);
}

std::vector<JavaCall> SimulatedJavaClass::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the caller can walk it while other threads go on recording.
    return calls_;
}

std::vector<JavaCall> SimulatedJavaClass::CallsOf(std::string_view method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<JavaCall> out;
    for (const JavaCall& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

int SimulatedJavaClass::CallCount(std::string_view method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const JavaCall& c : calls_)
        if (c.method == method) ++n;
    return n;
}

void SimulatedJavaClass::ClearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// Types must be equal, with no widening: an Int argument does not match a Long parameter. Only a
// null reference is flexible, so a null String fits an Object parameter while a non-null one does
// not.
bool SimulatedJavaClass::Matches(const std::vector<JType>& params, const std::vector<JValue>& args) {
    if (params.size() != args.size()) return false;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const JValue& a = args[i];
        if (a.type() == params[i]) continue;
        // A null reference converts to any reference parameter.
        if (a.isNull() && IsReference(params[i])) continue;
        return false;
    }
    return true;
}

std::vector<JType> SimulatedJavaClass::TypesOf(const std::vector<JValue>& args) {
    std::vector<JType> types;
    types.reserve(args.size());
    for (const JValue& a : args) types.push_back(a.type());
    return types;
}

// Takes no lock itself: the caller must already hold mutex_, which is not recursive. The thread id
// is that of the calling thread.
void SimulatedJavaClass::Record(std::string_view method, const std::vector<JValue>& args, bool isStatic) {
    calls_.push_back(JavaCall{std::string(method), args, isStatic, std::this_thread::get_id()});
}

std::shared_ptr<JavaInstance> SimulatedJavaClass::Construct(const std::vector<JValue>& args) {
    Init init;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Points into constructors_, where a push_back may move the elements, so it is valid only
        // while the lock is held.
        const Constructor* found = nullptr;
        for (const Constructor& c : constructors_)
            if (Matches(c.params, args)) {
                found = &c;
                break;
            }
        if (!found)
            throw AndroidJavaException("java.lang.NoSuchMethodError", name_, kConstructorName,
                                       "no constructor with signature='" + MethodDescriptor(TypesOf(args), JType::Void) +
                                           "' in class " + name_);
        // Recorded after the match but before the script: a call that ends in a scripted exception
        // is counted, one without a matching constructor is not.
        Record(kConstructorName, args, false);
        if (auto it = scripts_.find(kConstructorName); it != scripts_.end() && it->second.thrown)
            throw AndroidJavaException(it->second.thrown->first, name_, kConstructorName, it->second.thrown->second);
        init = found->init;
    }
    // shared_from_this needs this class to be owned by a shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    auto instance = std::make_shared<JavaInstance>(shared_from_this(), name_);
    if (init) init(*instance, args);
    return instance;
}

JValue SimulatedJavaClass::Invoke(JavaInstance* self, std::string_view method, bool isStatic, JType returns,
                                  const std::vector<JValue>& args) {
    Body body;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Overload* found = nullptr;
        // The transparent comparator std::less<> lets the string_view be looked up without
        // building a std::string.
        auto [first, last] = methods_.equal_range(method);
        for (auto it = first; it != last; ++it) {
            const Overload& o = it->second;
            // The return type is part of the match, as in a JNI signature: asking for a Long from
            // a method declared to return Int finds nothing.
            if (o.isStatic == isStatic && o.returns == returns && Matches(o.params, args)) {
                found = &o;
                break;
            }
        }
        if (!found)
            throw AndroidJavaException("java.lang.NoSuchMethodError", name_, std::string(method),
                                       std::string("no ") + (isStatic ? "static " : "") + "method with name='" +
                                           std::string(method) + "' signature='" +
                                           MethodDescriptor(TypesOf(args), returns) + "' in class " + name_);
        Record(method, args, isStatic);
        // Scripts are keyed by name alone but are reached only after an overload has matched, so a
        // scripted method must still be declared.
        if (auto it = scripts_.find(method); it != scripts_.end()) {
            const Script& s = it->second;
            if (s.thrown) throw AndroidJavaException(s.thrown->first, name_, std::string(method), s.thrown->second);
            if (s.result) {
                const JValue& r = *s.result;
                // SetResult does not know the return type, so a mismatch surfaces here, at the
                // call. It is a std::logic_error because the script is at fault, not the simulated
                // Java code. A null passes for any reference return type.
                if (r.type() != returns && !(r.isNull() && IsReference(returns)))
                    throw std::logic_error("scripted result of " + name_ + "." + std::string(method) +
                                           " is not of its return type " + std::string(Descriptor(returns)));
                return r;
            }
        }
        body = found->body;
    }
    // A method declared with an empty body is still matched, recorded and scriptable; it just
    // answers the default of its return type.
    if (!body) return JValue::Default(returns);
    return body(self, args);
}

} // namespace platform::android
