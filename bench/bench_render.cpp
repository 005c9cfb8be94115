// The software renderer's frame on a phone-sized 1080 x 1920 screen, drawn
// headless as a screenshot is. Two scenes are timed:
//   app     the game as the app starts it for a new player: level 1 in play
//           with the in-level screen over the board;
//   largest the shipped level with the most ropes, its board alone;
//   effects the same board with particle effects running all the while:
//           sparkles and blasts over the board, and on a canvas above it
//           the win screen's confetti and a chest's burst.
// Each is drawn in runs of frames; the best and the median run are printed
// in milliseconds per frame (target: 4 ms or less). Saving one screenshot
// is timed on its own.
//
// Heap allocations are counted too (the global operator new of this
// program): per frame drawn, and per game step of the largest level lying
// idle (the whole frame loop: physics, hooks, routines, tweens), which
// reuses its buffers and should make none.
//
// With --window the largest level is shown in a window instead (a display
// is needed) for --seconds seconds (default 5), and the frames per second it
// held are printed.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "board/controllers/LevelController.h"
#include "core/GameStatics.h"
#include "CountedAllocations.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/UiBuilder.h"
#include "ui/EffectLooks.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FramePacer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/GameSetup.h"
#include "flow/SplashScene.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "platform/android/AndroidSimulation.h"
#include "tools/autoplay/LevelRun.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kFrame = 1.0f / 60.0f;
// Runs of frames per scene, and frames per run.
constexpr int kRuns = 7;
constexpr int kFramesPerRun = 20;
// Frames the app may take to reach the first level.
constexpr int kMaxStartFrames = 1200;

struct Figures {
    double best = 0.0;
    double median = 0.0;
    // Heap allocations per frame: drawing it, and stepping the game to it.
    double drawAllocations = 0.0;
    double stepAllocations = 0.0;
};

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Steps the game between frames (untimed) and times the drawing alone.
Figures TimeFrames(engine::Engine& engine, engine::SdlRenderer& renderer) {
    std::vector<double> runs;
    runs.reserve(kRuns);
    long stepAllocations = 0, drawAllocations = 0;
    for (int r = 0; r < kRuns; ++r) {
        double ms = 0.0;
        for (int f = 0; f < kFramesPerRun; ++f) {
            const long before = bench::Allocations();
            engine.Step(kFrame);
            const long stepped = bench::Allocations();
            const auto start = Clock::now();
            renderer.Render(engine.sceneManager());
            ms += Ms(start);
            // The first run warms the buffers up; the rest count.
            if (r > 0) {
                stepAllocations += stepped - before;
                drawAllocations += bench::Allocations() - stepped;
            }
        }
        runs.push_back(ms / kFramesPerRun);
    }
    std::sort(runs.begin(), runs.end());
    const double counted = static_cast<double>((kRuns - 1) * kFramesPerRun);
    return {runs.front(), runs[runs.size() / 2], static_cast<double>(drawAllocations) / counted,
            static_cast<double>(stepAllocations) / counted};
}

bool StartApp(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.sceneManager();
    SplashScene::RegisterScenes(scenes);
    scenes.LoadScene(SplashScene::kSplashSceneIndex);
    const bool playing = engine.RunUntil([] { return GameManager::GameState == EGameState::RUNNING; },
                                         kMaxStartFrames, kFrame);
    engine.RunFrames(30, kFrame);
    return playing;
}

// Looping effects over the board and on a canvas above it, as many as a
// win over a busy board shows at once.
void AddRunningEffects() {
    constexpr int kBoardEffects = 6;
    for (int i = 0; i < kBoardEffects; ++i) {
        engine::GameObject* go = engine::GameObject::Create("BenchBoardFx" + std::to_string(i));
        go->transform()->set_position({static_cast<float>(i % 3) * 2.0f - 2.0f, 0.5f, static_cast<float>(i / 3) * 3.0f - 1.5f});
        auto* fx = go->AddComponent<engine::ParticleSystem>();
        if (i % 2 == 0) EffectLooks::BoardBlast(*fx, EffectLooks::kGold, false);
        else EffectLooks::BoardSparkle(*fx, EffectLooks::kStar, false);
        fx->loop = true;
        fx->Play();
    }
    engine::ui::Node canvas = engine::ui::Canvas("BenchFxCanvas", {1080.0f, 1920.0f});
    for (int side = 0; side < 2; ++side) {
        auto* confetti = engine::ui::Node(canvas, side == 0 ? "ConfettiLeft" : "ConfettiRight")
                             .Rect({0.5f, 0.75f}, {200.0f, 200.0f}, {side == 0 ? -360.0f : 360.0f, 0.0f})
                             .go()
                             ->AddComponent<engine::ParticleSystem>();
        EffectLooks::WinConfetti(*confetti, EffectLooks::kGold, {1.0f, 0.4f, 0.65f, 1.0f});
        confetti->loop = true;
        confetti->Play();
    }
    auto* chest = engine::ui::Node(canvas, "ChestBurst").Rect({0.5f, 0.4f}, {10.0f, 10.0f}).go()->AddComponent<engine::ParticleSystem>();
    EffectLooks::ChestBurst(*chest);
    chest->loop = true;
    chest->Play();
}

int ShowInWindow(float seconds) {
    std::unique_ptr<engine::Window> window;
    if (engine::Window::DisplayAvailable()) window = engine::Window::Open("bench_render");
    if (!window) {
        std::fprintf(stderr, "bench_render: no window could be opened\n");
        return 1;
    }
    engine::SdlRenderer renderer;
    engine::Engine engine;
    int ropes = 0;
    const int level = autoplay::LargestShippedLevel(ropes);
    GameScene::Board board = GameScene::BuildBoard();
    autoplay::LevelRun run(engine, board);
    if (!run.Start(level)) return 1;
    board.controller->StartTime();
    engine::FramePacer pacer(kFrame);
    int frames = 0;
    double stepMs = 0.0, drawMs = 0.0, presentMs = 0.0;
    const auto start = Clock::now();
    while (Ms(start) < seconds * 1000.0 && !window->quitRequested()) {
        const auto frameStart = Clock::now();
        window->PumpEvents();
        engine.Step(kFrame);
        const auto drawStart = Clock::now();
        stepMs += std::chrono::duration<double, std::milli>(drawStart - frameStart).count();
        renderer.Render(engine.sceneManager());
        const auto presentStart = Clock::now();
        drawMs += std::chrono::duration<double, std::milli>(presentStart - drawStart).count();
        window->Present(renderer.surface());
        presentMs += Ms(presentStart);
        ++frames;
        // Keep to a 60 Hz display's pace, as the app does.
        const double wait = pacer.WaitAfterFrame(Ms(start) / 1000.0);
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    const double wall = Ms(start) / 1000.0;
    const double n = frames > 0 ? frames : 1;
    std::printf("bench_render: window %dx%d, level %d (%d ropes): %.1f frames per second; ms per frame: "
                "step %.2f, draw %.2f, present %.2f\n",
                engine::Screen::width(), engine::Screen::height(), level, ropes, frames / wall, stepMs / n,
                drawMs / n, presentMs / n);
    run.Clear();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    bool window = false;
    float seconds = 5.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--window") {
            window = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::max(0.5f, static_cast<float>(std::atof(argv[++i])));
        } else {
            std::fprintf(stderr, "usage: bench_render [--window [--seconds S]]\n");
            return 2;
        }
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::PlayerPrefs::Open((dir / engine::PlayerPrefs::kFileName).string());
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);

    int status = 0;
    if (window) {
        status = ShowInWindow(seconds);
    } else {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        Figures app, largest, effects;
        double screenshotMs = 0.0;
        int level = 1, ropes = 0;
        {
            platform::android::AndroidSimulation device;
            engine::Engine engine;
            engine::SdlRenderer renderer;
            if (!StartApp(engine)) {
                std::fprintf(stderr, "bench_render: the app did not reach level 1\n");
                status = 1;
            } else {
                app = TimeFrames(engine, renderer);
                const auto start = Clock::now();
                renderer.SaveScreenshot((dir / "frame.png").string());
                screenshotMs = Ms(start);
            }
            engine.sceneManager().UnloadAll();
        }
        // The new player's state (a tutorial due) must not choose the
        // largest level's file.
        ResetGameStatics();
        {
            engine::Engine engine;
            engine::SdlRenderer renderer;
            level = autoplay::LargestShippedLevel(ropes);
            GameScene::Board board = GameScene::BuildBoard();
            autoplay::LevelRun run(engine, board);
            if (run.Start(level)) {
                board.controller->StartTime();
                largest = TimeFrames(engine, renderer);
                AddRunningEffects();
                effects = TimeFrames(engine, renderer);
            } else {
                std::fprintf(stderr, "bench_render: level %d did not build\n", level);
                status = 1;
            }
            run.Clear();
        }
        std::printf("bench_render: %dx%d, ms per frame drawn (best / median of %d runs of %d frames)\n", kWidth,
                    kHeight, kRuns, kFramesPerRun);
        std::printf("  app, level 1 with its screen: %.2f / %.2f\n", app.best, app.median);
        std::printf("  largest level %d (%d ropes):  %.2f / %.2f\n", level, ropes, largest.best, largest.median);
        std::printf("  the same with effects running:  %.2f / %.2f\n", effects.best, effects.median);
        std::printf("  heap allocations per frame: drawn %.1f (app) / %.1f (largest) / %.1f (effects); largest level "
                    "idle, game step %.1f; with effects %.1f\n",
                    app.drawAllocations, largest.drawAllocations, effects.drawAllocations, largest.stepAllocations,
                    effects.stepAllocations);
        std::printf("  one screenshot saved: %.1f ms\n", screenshotMs);
    }
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    return status;
}
