#pragma once
// What the two ropes of several strands share: the strands carry the
// physics and the pull-out, the rope answers for the whole. A kind decides
// how its knots are made from the level record and which knot sits at a
// pin; the strands are then strung between the knots at their ends.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/knots/KnotBase.h"
#include "board/ropes/CompoundStrands.h"
#include "board/ropes/AbsRope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DB_Rope;
class DB_Pin;

namespace Vornic {

class Rope;

class CompoundRope : public AbsRope {
    COMPONENT(Vornic, CompoundRope)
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
    // (knots the kind cannot make, a strand that does not end on two knots)
    // leaves the rope inactive with one log line.
    void Initialize(int index, AbsLevelController* controller, const DB_Rope& data, const engine::Material* material,
                    const glm::vec4& color) final;
    void OnSelect() override {}
    void OnUnselect() override {}
    void ResetColor() override;
    // The compound goes inactive at once (the win check counts it gone) and
    // every strand is pulled.
    void PullBack() override;
    void Disappear() override;
    int GetTotalRope() override { return static_cast<int>(activeRopes_.size()); }
    // The strands keep the play record; the whole keeps none.
    std::vector<DataTrackingRopeAction> GetDataTrackingRopeAction() override { return {}; }
    // Every strand changes its skin; the rope's own skin id stays.
    void ChangeSkin(int skinId) override;
    // Keys hang on strand 0.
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

protected:
    // Makes knots_ from the record; the reason it cannot, or nothing.
    virtual std::optional<std::string> BuildKnots(const DB_Rope& data) = 0;
    // The knot at the record's pin, or null.
    virtual KnotBase* KnotAt(int pin) const = 0;
    // The knots of a strand, first two at its ends; the reason it cannot be
    // built when fewer than two are found. By default the knots of the pins
    // at its ends, in pin order.
    virtual std::optional<std::string> StrandKnots(const DB_Rope& data, int strand, std::vector<KnotBase*>& knots);
    // The pin records a strand's own record takes: by default those at its ends.
    virtual std::vector<const DB_Pin*> StrandPinsOf(const DB_Rope& data, int strand);
    // Runs after each strand is built.
    virtual void OnStrandBuilt(int /*strand*/, Rope& /*rope*/) {}
    // The look of strand `strand`: by default the rope's colour id, skin and colour.
    virtual CompoundStrands::StrandLook StrandLookOf(const DB_Rope& data, int strand, const glm::vec4& color);
    // Runs once every strand is built and the rope is active.
    virtual void OnBuilt() {}
    // Strand 0, or null.
    AbsRope* FirstStrand() const { return activeRopes_.empty() ? nullptr : activeRopes_.front().get(); }

    std::vector<engine::Ref<AbsRope>> activeRopes_;
    std::vector<engine::Ref<KnotBase>> knots_;
    std::shared_ptr<const DB_Rope> data_;
    // The material the builder gave, for every strand.
    const engine::Material* material_ = nullptr;

private:
    int index_ = 0;
    bool isActive_ = false;
    bool isSelected_ = false;
    int colorIndex_ = 0;
    glm::vec4 ropeColor_{1.0f};
};

} // namespace Vornic
