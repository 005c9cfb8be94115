/*
 * Answers Java calls on a native listener from a table of functions keyed by method name.
 * Subclasses fill the table through DeclareMethod, and Invoke finds the entry, checks the
 * arguments if types were declared, and runs the function on the calling thread.
 */
#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidJavaException.h"

namespace platform::android {

AndroidJavaProxy::AndroidJavaProxy(std::string javaInterface) : interface_(std::move(javaInterface)) {}

void AndroidJavaProxy::DeclareMethod(std::string name, Method method) {
    // One entry is kept per name: declaring it again, with either overload, replaces the earlier
    // function, so Java overloads cannot coexist.
    methods_[std::move(name)] = Declared{std::nullopt, std::move(method)};
}

void AndroidJavaProxy::DeclareMethod(std::string name, std::vector<JType> params, Method method) {
    methods_[std::move(name)] = Declared{std::move(params), std::move(method)};
}

namespace {

// Types must match exactly, with no widening: an Int argument fails for a Long parameter. Only
// nulls are looser: a null Object is accepted for a String parameter, but not for an Int one.
bool ArgumentsMatch(const std::vector<JType>& params, const std::vector<JValue>& args) {
    if (params.size() != args.size()) return false;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (args[i].type() == params[i]) continue;
        if (args[i].isNull() && IsReference(params[i])) continue;
        return false;
    }
    return true;
}

std::vector<JType> TypesOf(const std::vector<JValue>& args) {
    std::vector<JType> types;
    types.reserve(args.size());
    for (const JValue& a : args) types.push_back(a.type());
    return types;
}

} // namespace

bool AndroidJavaProxy::HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

JValue AndroidJavaProxy::Invoke(std::string_view method, const std::vector<JValue>& args) {
    auto it = methods_.find(method);
    if (it == methods_.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError", interface_, std::string(method),
                                   "no method with name='" + std::string(method) + "' in proxy of " + interface_);
    const Declared& declared = it->second;
    // A method declared without types skips this check, so its function must inspect the arguments
    // itself.
    if (declared.params && !ArgumentsMatch(*declared.params, args))
        throw AndroidJavaException("java.lang.NoSuchMethodError", interface_, std::string(method),
                                   "no method with name='" + std::string(method) + "' signature='" +
                                       MethodDescriptor(TypesOf(args), JType::Void) + "' in proxy of " + interface_);
    return declared.method(args);
}

} // namespace platform::android
