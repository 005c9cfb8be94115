#pragma once
// The contract of a timed event that the event controller drives: whether it
// runs and the player joined it, starting it for the player, its join popup,
// its identifier and icon, its timing record, and what the asset loader asks
// of it (the label of its downloadable assets, the popups to create ahead of
// use and whether to create them). Members in slot order.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "events/EEventConfig.h"
#include "events/EventDataConfig.h"

namespace EventGame {

class IEventManager {
public:
    virtual ~IEventManager() = default;

    // The event is unlocked and the player's current occurrence runs.
    virtual bool IsEventActive() = 0;
    // The player already joined (or there is nothing to join); a joined
    // event gets no join popup.
    virtual bool HasPlayerJoinedEvent() = 0;
    // The player joined the previous occurrence.
    virtual bool HasPlayerJoinedPreviousEvent() = 0;
    // The event may start for the player now.
    virtual bool CanActiveEvent() = 0;
    // Starts the event for the player.
    virtual void ActiveEvent() = 0;
    // Opens the join popup; onClose must run exactly once when it closes.
    virtual void ShowPopupJoin(std::function<void()> onClose) = 0;
    // The event has a join popup at all.
    virtual bool HasPopupJoinEvent() = 0;
    // The kind this manager currently represents; its name forms the
    // "has_download_assets" preference key.
    virtual EEventConfig GetEventName() = 0;
    // The event's icon; an empty sprite when it has none.
    virtual engine::Sprite GetEventIcon() = 0;
    // The event takes point multipliers.
    virtual bool CanMultiPointEvent() = 0;
    // The label of the event's downloadable assets; none when every asset is
    // built in.
    virtual std::optional<std::string> GetAssetLabelReference() = 0;
    // The timing record in force for the event.
    virtual EventDataConfig GetEventDataConfig() = 0;
    // Class names of the popups to create once the assets are ready.
    virtual std::vector<std::string> GetPopupsCache() = 0;
    // Whether GetPopupsCache is to be used.
    virtual bool IsCachePopup() = 0;
};

} // namespace EventGame
