#pragma once
// One level played on the board half of the game scene: loads the level
// through the classic controller (or a daily-challenge day through the daily
// controller the game instantiates for it), starts it, lets the automatic
// player (or nobody) play it, and reports how it ended.

#include <functional>
#include <optional>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/NullLevelScreens.h"
#include "engine/core/Ref.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "flow/GameScene.h"
#include "tools/autoplay/AutoPlayer.h"

namespace engine {
class Engine;
}

namespace autoplay {

class LevelRun {
public:
    // Longest a level may take to build (frames).
    static constexpr int kMaxBuildFrames = 1200;

    LevelRun(engine::Engine& engine, GameScene::Board& board);
    ~LevelRun();

    // Answers the revive offer: revive with these seconds, or decline
    // (std::nullopt, the default).
    std::function<std::optional<float>(ELoseBy)> reviveAnswer;
    // Revive offers seen so far.
    int reviveOffers = 0;

    // Loads and starts the level; false when it could not be built.
    bool Start(int level);
    // The same for the level of a daily-challenge day, on a daily controller
    // made from the game's template.
    bool StartDaily(int day);
    // The level's end: won (true) or lost (false), none while it runs.
    std::optional<bool> Finished() const;
    // Plays the started level with the automatic player.
    PlayResult Play(float maxSeconds);
    // Steps the game for this many simulated seconds (nobody playing).
    void Idle(float seconds);
    // Clears the board for the next level.
    void Clear();

    AutoPlayer::Hooks Hooks();

private:
    // The board runs without the in-level screen and without the flow
    // around it: the controller acts as if its screen were shown, and a
    // loss is the end of the run.
    class Screens final : public Vornic::NullLevelScreens {
    public:
        explicit Screens(LevelRun& run) : run_(run) {}
        bool ShowIngameScreen() override { return true; }
        void ShowRevivePopup(ELoseBy cause, std::function<void(bool revived, float seconds)> result) override;
        void OnLose() override { run_.lost_ = true; }

    private:
        LevelRun& run_;
    };

    // The controller playing: the daily one, else the classic one.
    Vornic::AbsLevelController& Active() const;
    // Loads and starts a level on the active controller.
    bool LoadAndStart(int level, const char* what);

    engine::Engine& engine_;
    GameScene::Board& board_;
    // The daily controller while a daily level is played, else none.
    engine::Ref<Vornic::LevelControllerDailyChallenge> daily_;
    Screens screens_{*this};
    bool lost_ = false;
};

// The shipped classic level (of the first `lastLevel`) with the most ropes,
// and its rope count; level 1 when none loads.
int LargestShippedLevel(int& ropes, int lastLevel = 60);

} // namespace autoplay
