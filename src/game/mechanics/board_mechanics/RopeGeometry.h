#pragma once
// A geometry rope: a figure of ordinary sub-ropes whose ends meet at shaped
// knots. Each pin of the level record is one shaped knot, its shape chosen
// by the pin's shape id from the shape table; each sub-rope end must lie on
// an attachment point of a knot. The figure leaves the board as a whole.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ropes/CompoundRope.h"
#include "mechanics/board_mechanics/DataGeometryKnotSO.h"

class KnotGeometry;

class RopeGeometry : public Vornic::CompoundRope {
    COMPONENT(, RopeGeometry)
public:
    // A sub-rope end belongs to an attachment point this close on x and on z (board units).
    static constexpr float kEndReach = 0.2f;
    // The rope type of a geometry rope in the level file.
    static constexpr int kRopeType = 3;

    // Template value: the shape table.
    std::shared_ptr<const DataGeometryKnotSO> _dataMechanicSO;

    // The shape id of a pin: its IDGeometry for a geometry rope's pin with a mechanic record, else 0.
    static int ShapeIdOf(const DB_Rope& data, const DB_Pin& pin);
    // True when the two points differ by at most kEndReach on x and on z.
    static bool IsSame(const glm::vec3& a, const glm::vec3& b);

    bool CheckMaxLength() override;
    Vornic::AbsRope* ParentRope() const override { return parentRope_.get(); }
    void ParentRope(Vornic::AbsRope* value) override { parentRope_ = value; }
    std::vector<KnotGeometry*> GeometryKnots() const;
    // Any knot of the rope has a shape that keeps the flip board off.
    bool BlocksFlipBoard() const;

protected:
    // One shaped knot per pin; a pin whose shape id has no shape is refused.
    std::optional<std::string> BuildKnots(const DB_Rope& data) override;
    Vornic::KnotBase* KnotAt(int pin) const override;
    // The knots whose attachment points the strand's two ends lie on.
    std::optional<std::string> StrandKnots(const DB_Rope& data, int strand, std::vector<Vornic::KnotBase*>& knots) override;
    // The pin records of those two knots.
    std::vector<const DB_Pin*> StrandPinsOf(const DB_Rope& data, int strand) override;
    void OnStrandBuilt(int strand, Vornic::Rope& rope) override;
    // Each knot takes the holes under its selection points.
    void OnBuilt() override;

private:
    // The (knot, point) pairs of each strand's two ends.
    std::vector<std::vector<KnotAttachment>> strandEnds_;
    engine::Ref<Vornic::AbsRope> parentRope_;
};
