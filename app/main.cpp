// ropegame: the rope-puzzle game.
//
// For now the executable brings the engine up the way the game will: it
// opens the preference store in the persistent folder, loads the boot scene,
// loads the game scene in the background with its activation held until the
// load is ready, runs a fixed number of frames and reports what it did.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/BootLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr int kBootScene = 0;
constexpr int kGameScene = 1;
// Frames a run lasts when --frames is not given.
constexpr int kDefaultFrames = 120;
// Each frame counts one display refresh of a 60 Hz screen.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Exit status for a command line that cannot be used.
constexpr int kUsageError = 2;

struct Options {
    std::string dataDir;
    bool headless = false;
    int frames = kDefaultFrames;
    bool help = false;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: ropegame [options]\n"
                 "  --data-dir DIR  keep the player's data (preferences, saves) in DIR\n"
                 "  --headless      run without a window\n"
                 "  --frames N      run N frames, then quit (default %d)\n"
                 "  --help          show this text\n",
                 kDefaultFrames);
}

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The options, or nullopt after one line saying what is wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ropegame: %s needs a value\n", argv[i]);
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            auto dir = value();
            if (!dir) return std::nullopt;
            if (dir->empty()) {
                std::fprintf(stderr, "ropegame: --data-dir needs a folder name\n");
                return std::nullopt;
            }
            options.dataDir = std::string(*dir);
        } else if (arg == "--frames") {
            auto text = value();
            if (!text) return std::nullopt;
            std::optional<int> frames = ParseCount(*text);
            if (!frames) {
                std::fprintf(stderr, "ropegame: --frames needs a whole number of 0 or more, not \"%.*s\"\n",
                             static_cast<int>(text->size()), text->data());
                return std::nullopt;
            }
            options.frames = *frames;
        } else {
            std::fprintf(stderr, "ropegame: unknown option \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(kBootScene, "Boot", [](engine::Scene&) {
        engine::GameObject::Create("Boot")->AddComponent<BootLogger>();
    });
    scenes.RegisterScene(kGameScene, "Game", [](engine::Scene&) {});
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(stderr);
        return kUsageError;
    }
    if (options->help) {
        PrintUsage(stdout);
        return 0;
    }

    if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
    const std::string persistent = engine::Application::persistentDataPath();
    engine::PlayerPrefs::Open((std::filesystem::path(persistent) / engine::PlayerPrefs::kFileName).string());

    if (!options->headless) engine::Log::Info("No window exists yet; running without one");

    int framesRun = 0;
    double gameSeconds = 0.0;
    std::vector<std::string> scenesLoaded;
    std::string activeScene;
    bool gameSceneReady = false;
    {
        engine::Engine engine;
        engine::SceneManager& scenes = engine.sceneManager();
        scenes.sceneLoaded.Subscribe([&](engine::Scene* scene) { scenesLoaded.push_back(scene->name()); });
        RegisterScenes(scenes);

        scenes.LoadScene(kBootScene);
        std::shared_ptr<engine::AsyncOperation> gameLoad = scenes.LoadSceneAsync(kGameScene);
        if (gameLoad) gameLoad->allowSceneActivation = false;

        while (framesRun < options->frames && !engine.quitRequested()) {
            engine.Step(kFrameSeconds);
            ++framesRun;
            if (gameLoad && !gameLoad->allowSceneActivation &&
                gameLoad->progress() >= engine::SceneManager::kHeldProgress)
                gameLoad->allowSceneActivation = true;
        }

        gameSceneReady = gameLoad && gameLoad->isDone();
        gameSeconds = engine.time().time;
        if (engine::Scene* active = scenes.GetActiveScene()) activeScene = active->name();
    }
    engine::PlayerPrefs::Close();

    std::string loaded;
    for (const std::string& name : scenesLoaded) loaded += (loaded.empty() ? "" : ", ") + name;
    std::printf("ropegame: ran %d frames (%.2f s of game time)%s\n", framesRun, gameSeconds,
                options->headless ? ", headless" : ", no window yet");
    std::printf("scenes loaded: %s (active: %s)%s\n", loaded.empty() ? "none" : loaded.c_str(), activeScene.c_str(),
                gameSceneReady ? "" : "; the game scene was still loading");
    std::printf("persistent folder: %s\n", persistent.c_str());
    return 0;
}
