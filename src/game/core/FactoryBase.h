#pragma once
// Base of the factories that look a strategy object up by key: each derived
// factory fills `dic` in its constructor with one instance of every class of
// its product interface.

#include <map>
#include <memory>

namespace master {

template <typename TEnum, typename TInterface>
class FactoryBase {
public:
    virtual ~FactoryBase() = default;
    FactoryBase(const FactoryBase&) = delete;
    FactoryBase& operator=(const FactoryBase&) = delete;

    // The object registered under the key, or nullptr.
    TInterface* GetObj(const TEnum& type) const {
        auto found = dic.find(type);
        return found == dic.end() ? nullptr : found->second.get();
    }

protected:
    FactoryBase() = default;

    std::map<TEnum, std::unique_ptr<TInterface>> dic;
};

} // namespace master
