/*
 * Lets a test decide what a rope answers to the knot and count what the knot asked of it. SetUp()
 * fixes the static rope limits and builds a knot without rope or model; the test then adds those
 * with AddRope() and GiveModel() and lets time pass with Frames(). The fake's public fields are
 * the link between both sides: the test writes maxLength, the knot's calls raise the counters.
 */
#pragma once
// A board with one knot on a hole and fake ropes whose far ends are plain
// anchors: enough to drag the knot, clamp it and drop it again.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/knots/Knot.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/DOTween.h"
#include "tests/support/BoardWorld.h"

// A rope that only remembers what the knot asked of it.
class FakeRope : public Vornic::AbsRope {
    COMPONENT(, FakeRope)
public:
    // The answer CheckMaxLength() gives; the test sets it, as no real length is measured.
    bool maxLength = false;
    // The counters are never reset here, so a later step has to compare with the count before it.
    int selects = 0;
    int unselects = 0;
    int resets = 0;
    int colorIndex = 0;
    glm::vec4 color{0.2f, 0.4f, 0.6f, 1.0f};

    // Ignores the level data; AddRope() supplies the attachments instead.
    void Initialize(int, Vornic::AbsLevelController*, const DB_Rope&, const engine::Material*,
                    const glm::vec4&) override {}
    void OnSelect() override { ++selects; }
    void OnUnselect() override { ++unselects; }
    void ResetColor() override { ++resets; }
    bool CheckMaxLength() override { return maxLength; }
    void PullBack() override {}
    void Disappear() override {}
    int GetTotalRope() override { return 1; }
    std::vector<DataTrackingRopeAction> GetDataTrackingRopeAction() override { return {}; }
    void ChangeSkin(int) override {}
    void EnableHighlight(bool, float) override {}
    std::vector<Vornic::KnotBase*> Knots() override { return {}; }
    int Index() const override { return 0; }
    void Index(int) override {}
    bool IsActive() const override { return true; }
    // Ignored: the rope stays active and unselected whatever is set. Only the colour and its index
    // are stored.
    void IsActive(bool) override {}
    bool IsSelected() const override { return false; }
    void IsSelected(bool) override {}
    int ColorIndex() const override { return colorIndex; }
    void ColorIndex(int value) override { colorIndex = value; }
    glm::vec4 RopeColor() const override { return color; }
    void RopeColor(const glm::vec4& value) override { color = value; }
    Vornic::AbsRope* ParentRope() const override { return nullptr; }
    void ParentRope(Vornic::AbsRope*) override {}
};

class KnotWorld : public BoardWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        BoardWorld::SetUp();
        // Both limits are static and outlive a test, and a single ring board sets RADIUS to 4.4,
        // so each test starts by setting them again.
        Vornic::AbsRope::RADIUS = 3.2f;
        Vornic::AbsRope::MAX_LENGTH = 5.0f;
        engine::GameObject* go = engine::GameObject::Create("Knot");
        knot_ = go->AddComponent<Vornic::Knot>();
        knot_->modelHolder = engine::GameObject::Create("ModelHolder", go->transform())->transform();
    }

    // A rope from the knot to an anchor at `anchorAt`.
    FakeRope* AddRope(const glm::vec3& anchorAt) {
        engine::GameObject* go = engine::GameObject::Create("Rope");
        auto* rope = go->AddComponent<FakeRope>();
        engine::Transform* anchor = engine::GameObject::Create("Anchor")->transform();
        anchor->set_position(anchorAt);
        // The ends are listed before the knot receives the rope, so Initialize() never sees one
        // without attachments. The knot is the first end and the anchor the second.
        rope->ListAttachments({knot_->transform(), anchor});
        knot_->Initialize(rope, nullptr);
        return rope;
    }

    // A model with a collider among its children, shown as the knot's model.
    engine::GameObject* GiveModel() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        auto* col = engine::GameObject::Create("Collider", model->transform())->AddComponent<engine::SphereCollider>();
        knot_->SetModel(model, col);
        return model;
    }

    // Runs at 60 frames a second, so Frames(30) is half a second.
    void Frames(int n) { engine_.RunFrames(n, kFrame); }
    glm::vec3 KnotAt() const { return knot_->transform()->position(); }

    Vornic::Knot* knot_ = nullptr;
};
