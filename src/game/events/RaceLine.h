#pragma once
// One lane of the round race panel: the racer with its avatar, its boat (or
// train) along the lane from the start mark towards the finish mark by the
// share of the round's levels done, and the rank badge of a top-three
// finisher. The first showing brings the racer in after its delay; later
// showings move the boat from the start to its place.

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class DataUserEventRace;
class RaceBoat;

namespace Vornic {

class RacePlayer;

class RaceLine : public engine::Component {
    COMPONENT(Vornic, RaceLine)
public:
    static constexpr float kOffLaneX = -1000.0f;
    static constexpr float kScaleInSeconds = 0.6f;
    static constexpr float kEnterSeconds = 1.0f;
    // Move time: sqrt(points) x kMovePerRootPoint + kMoveBase seconds.
    static constexpr float kMovePerRootPoint = 0.3f;
    static constexpr float kMoveBase = 0.2f;

    engine::Ref<RacePlayer> racePlayer;
    engine::Ref<RaceBoat> raceBoat;
    engine::Ref<engine::RectTransform> startPos;
    engine::Ref<engine::RectTransform> endPos;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::GameObject> rankImgGO;
    std::vector<engine::Sprite> rankSprites;
    int currentPoint = 0;
    int maxPoint = 0;

    RacePlayer* GetRacePlayer() const { return racePlayer.get(); }
    RaceBoat* GetRaceBoat() const { return raceBoat.get(); }

    void Initialize(const DataUserEventRace& entry, bool isPlayer, int point, int max, int rank, bool isFirst,
                    float timeDelay);
    // The boat's move time for a lane showing point levels done.
    static float MoveSeconds(int point);

protected:
    void OnDestroy() override;

private:
    void ShowRank(int rank);
    engine::Routine Animate(int point, int max, int rank, bool isFirst, float timeDelay);
};

} // namespace Vornic
