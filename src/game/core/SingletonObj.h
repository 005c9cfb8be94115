#pragma once
// Framework singleton for a plain object (no scene object): the one T of the
// run, taken from the singleton registry when it holds one, else constructed
// with T's parameterless constructor. It is released only when the game's
// statics are reset for a fresh launch.

#include <memory>

#include "core/ISingletonObj.h"
#include "core/SingletonObjManager.h"

namespace master {

template <typename T>
class SingletonObj : public ISingletonObj {
public:
    static T* Instance() {
        if (!_instance) {
            // Without a registry in the scene the look-up logs that it is
            // missing and the object is constructed all the same.
            if (SingletonObjManager* registry = SingletonObjManager::Instance())
                _instance = registry->checkHasSingleton<T>();
            if (!_instance) _instance = std::make_shared<T>();
        }
        return _instance.get();
    }

    // Forgets the instance; the next Instance() looks again.
    static void ResetInstance() { _instance.reset(); }

protected:
    static inline std::shared_ptr<T> _instance;
};

} // namespace master
