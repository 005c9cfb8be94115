/*
 * A level controller whose steps are mostly empty: loading completes at once, selection is always
 * allowed, and objects and points share the controller's own transform as parent.
 */
#pragma once
// The level controller of the classic mode.

#include "board/controllers/AbsLevelController.h"

namespace Vornic {

class LevelController : public AbsLevelController {
    COMPONENT(Vornic, LevelController)
public:
    void Initialize() override {}
    // onDone runs inside this call, before it returns; an empty function is skipped.
    void LoadLevel(int, std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    void StartLevel() override {}
    void StartLevelFirst() override {}
    void Deactive() override {}
    void Clear() override {}
    bool CanHandleSelect() override { return true; }
    void DecreaseMoveCount() override {}
    void OnFinishLevel(bool, const std::string&, float, ELoseBy) override {}
    void Revive(float) override {}
    void BonusTime(int, bool) override {}
    engine::Transform* ObjectHolder() override { return transform(); }
    engine::Transform* PointHolder() override { return transform(); }
};

} // namespace Vornic
