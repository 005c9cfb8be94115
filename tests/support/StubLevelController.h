#pragma once
// A level controller with do-nothing operations, for tests of the base and
// of the parts that only need a controller to hang on.

#include "board/controllers/AbsLevelController.h"
#include "engine/core/GameObject.h"

class StubLevelController : public Vornic::AbsLevelController {
    COMPONENT(, StubLevelController)
public:
    void Initialize() override {}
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
