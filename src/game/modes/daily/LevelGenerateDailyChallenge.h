#pragma once
// The board builder of a daily-challenge level: the classic build, with
// three differences. Every hole takes the colour its level file gives it
// (idColorHolder, one colour id per hole in hole order; -1 or missing: no
// colour); only single, compound and buddy ropes (kinds 0 and 1) are built,
// one per frame; and a buddy rope is white.
//
// When the equipped rope skin's material fails to load, the build falls back
// to the default rope skin's material (with the warning), so the board is
// never reported ready with holes and no ropes while the default one loads.

#include "board/building/LevelGenerate.h"

namespace Vornic {

class LevelGenerateDailyChallenge : public LevelGenerate {
    COMPONENT(Vornic, LevelGenerateDailyChallenge)
public:
    // The rope skin a new player wears.
    static constexpr int kDefaultRopeSkinId = 0;
    // The rope kinds of this mode: single or compound, and buddy.
    static constexpr int kRopeTypeSingle = 0;
    static constexpr int kRopeTypeBuddy = 1;
    // A hole without a colour shows white.
    static constexpr glm::vec4 kUncolouredHole{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kBuddyColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void OnHolesLaidOut(const DB_Level& levelData) override;
    int RopesPerFrameOfMode() const override { return 1; }
    bool BuildsRopeType(int ropeType) const override;
    glm::vec4 RopeColorOf(int ropeType, const glm::vec4& palette) const override;
    engine::AssetReference FallbackRopeMaterial() const override;
    const char* MaterialFailedText() const override { return "Load material failed: "; }
};

} // namespace Vornic
