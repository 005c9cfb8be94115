#pragma once
// The contract of a timed event that the event controller drives. So far it
// holds what the asset loader asks of every event: its identifier, whether it
// keeps its popups created between levels, the label of its downloadable
// assets and the popups to create ahead of use.

#include <optional>
#include <string>
#include <vector>

#include "events/EEventConfig.h"

namespace EventGame {

class IEventManager {
public:
    virtual ~IEventManager() = default;

    // The kind this manager currently represents; its name forms the
    // "has_download_assets" preference key.
    virtual EEventConfig GetEventName() = 0;
    // The label of the event's downloadable assets; none when every asset is
    // built in.
    virtual std::optional<std::string> GetAssetLabelReference() = 0;
    // Class names of the popups to create once the assets are ready.
    virtual std::vector<std::string> GetPopupsCache() = 0;
    // Whether GetPopupsCache is to be used.
    virtual bool IsCachePopup() = 0;
};

} // namespace EventGame
