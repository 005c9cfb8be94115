#pragma once
// Base of the components that save a level from the level creator. The
// creator mode is dormant in this game: nothing is saved.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Qorvane::CreatorMode {

class BaseSaver : public engine::Component {
    COMPONENT(Qorvane::CreatorMode, BaseSaver)
public:
    ~BaseSaver() override = 0;

    virtual std::optional<std::string> GetLevelSaveDataAsJson() const { return std::nullopt; }
    void CopyLevelDataJsonToClipboard() {}
};

inline BaseSaver::~BaseSaver() = default;

} // namespace Qorvane::CreatorMode
