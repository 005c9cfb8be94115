#pragma once
// Base of the data assets that hold one level-creator record.

#include <optional>
#include <string>

namespace Qorvane::CreatorMode {

class BaseCreatorData {
public:
    virtual ~BaseCreatorData() = default;

    virtual void SetDataFromJson(const std::string& json) = 0;
    virtual std::optional<std::string> GetDataAsJson() const = 0;
    // The creator mode is dormant: nothing reaches the clipboard.
    void CopyDataJsonToClipboard() {}
};

} // namespace Qorvane::CreatorMode
