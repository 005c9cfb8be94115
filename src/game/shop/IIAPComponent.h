#pragma once
// A pack component: the rules of some pack kinds beyond the scheduler's own
// (the seasons, the level chain, the weekend, the pacing counters). The
// scheduler creates one of each and hands itself over.

class AbsIAPManager;

class IIAPComponent {
public:
    virtual ~IIAPComponent() = default;
    virtual void Initialized(AbsIAPManager* iapManager) = 0;
};
