/*
 * Gathers members by following baseType links upwards, calling one ReflectedType getter, passed as
 * a member pointer, on each class. Constructors skip that walk.
 */
#include "core/ReflectionUtils.h"

#include <algorithm>

namespace {

template <typename Declared>
std::vector<ReflectedMember> WalkUp(const ReflectedType* type, Declared declared) {
    std::vector<ReflectedMember> all;
    for (const ReflectedType* at = type; at; at = at->baseType()) {
        // Equality includes declaringType, so a base member with the same name is kept; only
        // identical entries of one class collapse.
        for (ReflectedMember& member : (at->*declared)())
            if (std::find(all.begin(), all.end(), member) == all.end()) all.push_back(std::move(member));
    }
    return all;
}

} // namespace

std::vector<ReflectedMember> ReflectionUtils::GetAllFields(const ReflectedType* type) {
    return WalkUp(type, &ReflectedType::fields);
}

std::vector<ReflectedMember> ReflectionUtils::GetAllProperties(const ReflectedType* type) {
    return WalkUp(type, &ReflectedType::properties);
}

std::vector<ReflectedMember> ReflectionUtils::GetAllMethods(const ReflectedType* type) {
    return WalkUp(type, &ReflectedType::methods);
}

std::vector<ReflectedMember> ReflectionUtils::GetAllConstructors(const ReflectedType* type) {
    // The walk ends at once on null, but this direct call needs its own check.
    return type ? type->constructors() : std::vector<ReflectedMember>{};
}
