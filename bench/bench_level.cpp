// The whole frame of a classic level in play, headless: rope physics, the
// free-rope detection, touch input, the countdown and the tweens, on the
// shipped level with the most ropes. Two phases are timed:
//   still   the board lying as built with the clock running (nobody plays);
//   playing the automatic player dragging knots until the level is won.
// Prints the milliseconds per frame of each (target: 1 ms or less on one core)
// and, for the still phase, the share of solver steps that rebuilt the list
// of particles near each other from scratch or binned some particles again
// (a board at rest should need neither).
// Options: --still-frames N (default 600) and --still-only (skip the playing
// phase, for profiling the resting frame).

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "board/controllers/LevelController.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/rope/RopeSolver.h"
#include "flow/GameScene.h"
#include "level_data/DB_Level.pb.h"
#include "flow/GameSetup.h"
#include "level_data/DataLevelExtractor.h"
#include "tools/autoplay/LevelRun.h"

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv) {
    int stillFrames = 600;
    bool stillOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--still-frames") == 0 && i + 1 < argc) stillFrames = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--still-only") == 0) stillOnly = true;
    }
    if (stillFrames <= 0) stillFrames = 600;
    GameSetup::Register();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::PlayerPrefs::Open((dir / engine::PlayerPrefs::kFileName).string());
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);

    int ropes = 0;
    int level = 1;
    double stillMs = 0.0, playMs = 0.0;
    int playFrames = 0;
    int stillSteps = 0, stillBuilds = 0, stillUpdates = 0;
    long long stillRebinned = 0;
    int particles = 0;
    auto printStill = [&] {
        std::printf("bench_level: level %d, %d ropes, %d particles\n", level, ropes, particles);
        std::printf("  still:   %d frames, %.3f ms per frame; of %d steps, %d rebuilt the pair list, %d binned "
                    "particles again (%.1f %%, %.2f particles a step)\n",
                    stillFrames, stillMs / stillFrames, stillSteps, stillBuilds, stillUpdates,
                    stillSteps ? 100.0 * stillUpdates / stillSteps : 0.0,
                    stillSteps ? double(stillRebinned) / stillSteps : 0.0);
    };
    bool won = false;
    {
        engine::Engine engine;
        level = autoplay::LargestShippedLevel(ropes);
        GameScene::Board board = GameScene::BuildBoard();
        autoplay::LevelRun run(engine, board);
        if (!run.Start(level)) {
            std::fprintf(stderr, "bench_level: level %d did not build\n", level);
            return 1;
        }
        board.controller->StartTime();

        const engine::RopeSolver* solver = board.controller->ropeSolver.get();
        const int steps0 = solver ? solver->stepCount() : 0, builds0 = solver ? solver->pairListBuilds() : 0;
        const int updates0 = solver ? solver->pairListUpdates() : 0;
        const long long rebinned0 = solver ? solver->rebinnedParticles() : 0;
        auto t0 = Clock::now();
        run.Idle(static_cast<float>(stillFrames) * autoplay::AutoPlayer::kFrame);
        stillMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (solver) {
            stillSteps = solver->stepCount() - steps0;
            stillBuilds = solver->pairListBuilds() - builds0;
            stillUpdates = solver->pairListUpdates() - updates0;
            stillRebinned = solver->rebinnedParticles() - rebinned0;
            particles = static_cast<int>(solver->simplices().size());
        }
        if (stillOnly) {
            run.Clear();
            printStill();
            engine::PlayerPrefs::Close();
            std::filesystem::remove_all(dir);
            return 0;
        }

        int frames = 0;
        autoplay::AutoPlayer::Hooks hooks = run.Hooks();
        auto step = hooks.step;
        // Only the game's frames are timed, not the player's thinking.
        hooks.step = [&frames, &playMs, step](float dt) {
            ++frames;
            const auto start = Clock::now();
            step(dt);
            playMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        autoplay::AutoPlayer player(*board.controller, hooks);
        const autoplay::PlayResult result = player.Play(600.0f);
        playFrames = frames;
        won = result.outcome == autoplay::Outcome::Won;
        run.Clear();
    }
    printStill();
    std::printf("  playing: %d frames, %.3f ms per frame (%s)\n", playFrames, playFrames ? playMs / playFrames : 0.0,
                won ? "won" : "not won");
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    return 0;
}
