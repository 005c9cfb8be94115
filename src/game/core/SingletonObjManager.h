#pragma once
// The registry of plain-object singletons: SingletonObj<T> asks it for an
// existing T before it constructs one. It lives in the scene as a framework
// manager.

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/ISingletonObj.h"
#include "core/Singleton.h"

namespace master {

class SingletonObjManager : public Singleton<SingletonObjManager> {
    COMPONENT(master, SingletonObjManager)
public:
    SingletonObjManager();

    std::vector<std::shared_ptr<ISingletonObj>> listSingleton;

    // The first entry, in list order, whose run-time type is exactly T (a
    // subclass of T does not count); null when none is.
    template <typename T>
    std::shared_ptr<T> checkHasSingleton() const {
        for (const std::shared_ptr<ISingletonObj>& entry : listSingleton)
            if (entry && typeid(*entry) == typeid(T)) return std::static_pointer_cast<T>(entry);
        return nullptr;
    }

    // Whether the object is a T (subclasses included).
    template <typename T>
    static bool isOfType(const ISingletonObj* obj) {
        return dynamic_cast<const T*>(obj) != nullptr;
    }
};

} // namespace master
