#pragma once
// Base of the records a level creator saves.

#include <memory>
#include <optional>
#include <string>

namespace Qorvane::CreatorMode {

class BaseCreatorSaveData {
public:
    virtual ~BaseCreatorSaveData() = default;

    virtual std::shared_ptr<BaseCreatorSaveData> Clone() const = 0;
    virtual std::optional<std::string> ToJson() const = 0;
};

} // namespace Qorvane::CreatorMode
