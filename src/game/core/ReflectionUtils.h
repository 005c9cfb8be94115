#pragma once
// The members of a class and of the classes it is made from, as the classes
// describe them (ReflectedType): for a factory or a tool that walks a class
// without knowing it.

#include <vector>

#include "core/ReflectedType.h"

class ReflectionUtils {
public:
    ReflectionUtils() = delete;

    // The members the class declares, then those of the class it is made
    // from, and so on up, public and not, static and not, each once; none
    // for a null class.
    static std::vector<ReflectedMember> GetAllFields(const ReflectedType* type);
    static std::vector<ReflectedMember> GetAllProperties(const ReflectedType* type);
    static std::vector<ReflectedMember> GetAllMethods(const ReflectedType* type);
    // The constructors the class itself declares (not those of its bases).
    static std::vector<ReflectedMember> GetAllConstructors(const ReflectedType* type);
};
