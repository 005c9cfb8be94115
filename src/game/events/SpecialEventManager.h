#pragma once
// The seasonal switches: whether the Halloween and the Christmas (Noel)
// period is on (its configured window contains now) and switched on in the
// configuration, and the seasonal occurrences the player has already taken
// part in (the preference "list_event_played", decimal ids joined by ",").
//
// Main thread only.

#include <string>

#include "core/Singleton.h"
#include "engine/event/Event.h"

namespace Vornic {

class SpecialEventManager : public ::Singleton<SpecialEventManager> {
    COMPONENT(Vornic, SpecialEventManager)
public:
    static constexpr const char* kKeyListEventPlayed = "list_event_played";

    // The Halloween record's start < now < its end (both strict).
    bool IsHalloweenTime() const;
    // The Halloween record's switch is above 0 (no time check).
    bool IsHalloweenActive() const;
    // The Noel record's start < now < its end (both strict).
    bool IsNoelTime() const;
    // The Noel record's switch is above 0 (no time check).
    bool IsNoelActive() const;
    // A season is in its window and switched on.
    bool isEventActive() const;

    // The id is in the played list. A list that does not read as ids reads
    // as empty (logged).
    static bool IsEventPlayed(int id);
    // Adds the id to the played list once.
    static void SaveEventPlayed(int id);

    static std::string listEventPlayed();
    static void listEventPlayed(const std::string& value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The seasonal switches are not synchronised with the server.
    engine::EventToken sendToken_{};
    engine::EventToken receivedToken_{};
};

} // namespace Vornic
