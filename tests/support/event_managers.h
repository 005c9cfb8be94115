#pragma once
// A timed event for tests: every slot of the event contract answers "no"
// (not active, nothing to join, no popup, no assets); a test's event derives
// from it and answers the slots it scripts.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/IEventManager.h"

class NullEventManager : public EventGame::IEventManager {
public:
    bool IsEventActive() override { return false; }
    bool HasPlayerJoinedEvent() override { return false; }
    bool HasPlayerJoinedPreviousEvent() override { return true; }
    bool CanActiveEvent() override { return false; }
    void ActiveEvent() override {}
    void ShowPopupJoin(std::function<void()> onClose) override {
        if (onClose) onClose();
    }
    bool HasPopupJoinEvent() override { return false; }
    EEventConfig GetEventName() override { return EEventConfig{}; }
    engine::Sprite GetEventIcon() override { return {}; }
    bool CanMultiPointEvent() override { return false; }
    std::optional<std::string> GetAssetLabelReference() override { return std::nullopt; }
    EventDataConfig GetEventDataConfig() override { return {}; }
    std::vector<std::string> GetPopupsCache() override { return {}; }
    bool IsCachePopup() override { return false; }
};
