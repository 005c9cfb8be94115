#pragma once
// The home page's round race buttons: each opens the round race popup and,
// each time it is enabled, hides itself below the race's unlock level,
// outside its season's window or switch, or while the first race runs.
// BtnEventRace2 and BtnEventRace2Halloween follow the Halloween season,
// BtnEventRace2Noel the Noel one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Vornic {

class BtnEventRace2Base : public engine::Component {
    COMPONENT(Vornic, BtnEventRace2Base)
public:
    engine::Ref<engine::Button> btn;

    virtual void OnClick();

protected:
    void Start() override;
    void OnEnable() override;
    // The season's window is open, and its switch is on.
    virtual bool SeasonTime() const;
    virtual bool SeasonActive() const;
    // Whether the first race is joined, undecided and in time.
    static bool FirstRaceRunning();
    static bool BelowUnlockLevel();
};

class BtnEventRace2 : public BtnEventRace2Base {
    COMPONENT(Vornic, BtnEventRace2)
public:
    void OnClick() override;

protected:
    void OnEnable() override;
};

class BtnEventRace2Halloween : public BtnEventRace2Base {
    COMPONENT(Vornic, BtnEventRace2Halloween)
};

class BtnEventRace2Noel : public BtnEventRace2Base {
    COMPONENT(Vornic, BtnEventRace2Noel)

protected:
    bool SeasonTime() const override;
    bool SeasonActive() const override;
};

} // namespace Vornic
