#pragma once
// A rope of several strands that meet at shared knots: one knot per pin of
// the level record, each strand strung between the two pins at its ends.
// It acts as one rope on the board: the strands carry the physics and the
// pull-out, the rope answers for the whole.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DB_Rope;

namespace Vornic {

class MultiRope : public AbsRope {
    COMPONENT(Vornic, MultiRope)
public:
    // Template values.
    engine::Prefab knotTemplate;
    engine::Ref<engine::Transform> knotHolder;
    engine::Prefab ropeTemplate;

    std::vector<engine::Ref<AbsRope>> ActiveRopes() const { return activeRopes_; }
    void ActiveRopes(std::vector<engine::Ref<AbsRope>> value) { activeRopes_ = std::move(value); }
    // The level record the rope was built from (null before Initialize).
    const DB_Rope* data() const { return data_.get(); }

    // Builds the knots and the strands. A record it cannot be built from
    // (a strand that does not end on two pins) leaves the rope inactive
    // with one log line.
    void Initialize(int index, AbsLevelController* controller, const DB_Rope& data, const engine::Material* material,
                    const glm::vec4& color) override;
    void OnSelect() override {}
    void OnUnselect() override {}
    void ResetColor() override;
    // True while any strand is stretched to the limit.
    bool CheckMaxLength() override;
    void PullBack() override;
    void Disappear() override;
    int GetTotalRope() override { return static_cast<int>(activeRopes_.size()); }
    KeyObject* GetKeyItem() const override;
    void SetKeyItem(KeyObject* key) override;
    void EnableHighlight(bool on, float maxWidth) override;
    std::vector<KnotBase*> Knots() override;
    int Index() const override { return index_; }
    void Index(int value) override { index_ = value; }
    bool IsActive() const override { return isActive_; }
    void IsActive(bool value) override { isActive_ = value; }
    bool IsSelected() const override { return isSelected_; }
    void IsSelected(bool value) override { isSelected_ = value; }
    int ColorIndex() const override { return colorIndex_; }
    void ColorIndex(int value) override { colorIndex_ = value; }
    glm::vec4 RopeColor() const override { return ropeColor_; }
    void RopeColor(const glm::vec4& value) override { ropeColor_ = value; }
    // A compound rope has no parent; nothing sets it.
    AbsRope* ParentRope() const override { return parentRope_.get(); }
    void ParentRope(AbsRope* value) override { parentRope_ = value; }
    // Strand 0's physics rope.
    engine::RopeActor* PhysicsRope() const override;

private:

    std::vector<engine::Ref<AbsRope>> activeRopes_;
    std::vector<engine::Ref<KnotBase>> knots_;
    std::shared_ptr<const DB_Rope> data_;
    int index_ = 0;
    bool isActive_ = false;
    bool isSelected_ = false;
    int colorIndex_ = 0;
    glm::vec4 ropeColor_{1.0f};
    engine::Ref<AbsRope> parentRope_;
};

} // namespace Vornic
