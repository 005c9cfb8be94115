#pragma once
// The game's list of concrete classes behind an interface. Each class is
// registered once, with its class name, a way to make a fresh instance and,
// when the class describes itself, its description (ReflectedType); the
// factories build their product tables from this list, in the order the
// classes were registered.

#include "core/ReflectedType.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace master {

template <typename TInterface>
class TypeRegistry {
public:
    using Create = std::function<std::unique_ptr<TInterface>()>;

    struct Entry {
        std::string name; // the class name
        Create create;    // makes a new instance with its default constructor
        // What the class tells of its members; null when it does not describe itself.
        const ReflectedType* type = nullptr;
    };

    TypeRegistry() = delete;

    // Adds a class; a second class under a name already listed is refused.
    static bool Register(std::string name, Create create, const ReflectedType* type = nullptr) {
        for (const Entry& entry : Storage()) {
            if (entry.name == name) {
                engine::Log::Warning("TypeRegistry: " + name + " is already registered");
                return false;
            }
        }
        Storage().push_back(Entry{std::move(name), std::move(create), type});
        return true;
    }

    template <typename TImpl>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<TInterface, TImpl>, "the class must implement the interface");
        static_assert(!std::is_abstract_v<TImpl>, "only concrete classes are listed");
        static_assert(std::is_default_constructible_v<TImpl>, "the class needs a parameterless constructor");
        return Register(
            std::move(name), [] { return std::unique_ptr<TInterface>(std::make_unique<TImpl>()); },
            ReflectedTypeOf<TImpl>());
    }

    static const std::vector<Entry>& Entries() { return Storage(); }

private:
    static std::vector<Entry>& Storage() {
        static std::vector<Entry> entries;
        return entries;
    }
};

} // namespace master
