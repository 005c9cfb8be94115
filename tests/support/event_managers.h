#pragma once
// Timed events for tests. NullEventManager answers "no" in every slot of
// the event contract (not active, nothing to join, no popup, no assets); a
// test's event derives from it and answers the slots it scripts.
// ScriptedEvent is such an event whose state the test sets and whose join
// popup waits for the test to close it.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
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

class ScriptedEvent : public engine::Component, public NullEventManager {
    COMPONENT(, ScriptedEvent)
public:
    EEventConfig kind = EEventConfig::Event_Golden;
    bool canStart = false;
    bool active = false;
    bool joined = false;
    bool hasPopup = true;
    int starts = 0;
    // Where the kinds of the opened join popups and their close actions go.
    std::vector<std::string>* opened = nullptr;
    std::vector<std::function<void()>>* pending = nullptr;

    bool IsEventActive() override { return active; }
    bool HasPlayerJoinedEvent() override { return joined; }
    bool CanActiveEvent() override { return canStart; }
    void ActiveEvent() override {
        ++starts;
        active = true;
    }
    void ShowPopupJoin(std::function<void()> onClose) override {
        opened->push_back(engine::EnumToString(kind));
        pending->push_back(std::move(onClose));
    }
    bool HasPopupJoinEvent() override { return hasPopup; }
    EEventConfig GetEventName() override { return kind; }
};
