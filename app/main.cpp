// ropegame: the rope-puzzle game.
//
// The executable checks the persistent folder (a folder it can write, made
// when missing; otherwise it refuses to start with a clear message), removes
// the temporary files of writes a kill cut short, opens the preference store
// there and loads the start scene: its splash bar loads the game scene
// behind it and hands over, and the game scene starts the game (a new player
// in level 1, a returning one on the main menu). It runs the frames and
// reports what it did.
//
// With a display (and without --headless) the frames are shown in a window
// whose mouse is the touch; closing it pauses the game, lets it save and
// quits; its sounds play on the audio device. Without one the game runs
// headless (and silent) and says so. --screenshot saves
// the last frame drawn as a PNG file, in a window or headless.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FramePacer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/FramePicture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "flow/GameManager.h"
#include "flow/GameSetup.h"
#include "flow/MainScreenUI.h"
#include "flow/SplashScene.h"
#include "flow/SwipePanel.h"
#include "meta/BuildingManager.h"
#include "online/OnlineSettings.h"
#include "online/RankingAPI.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/services/SimulatedRemoteConfig.h"

namespace {

// Frames a headless run lasts when --frames is not given; a window runs
// until it is closed.
constexpr int kDefaultFrames = 120;
// Each frame counts one display refresh of a 60 Hz screen.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Exit status for a command line that cannot be used.
constexpr int kUsageError = 2;
// Exit status when the asked-for screenshot could not be written.
constexpr int kScreenshotError = 1;
// Exit status when the data folder cannot keep the player's data: the game
// does not start rather than lose the player's progress without a word.
constexpr int kDataFolderError = 3;
// A window frame never counts more real time than this (seconds), so a
// stall (a dragged window) does not leap the game ahead.
constexpr float kMaxWindowFrameSeconds = 0.1f;
// How often a minimised window looks for its return.
constexpr Uint32 kBackgroundPollMilliseconds = 50;

// Where the game stands: a level in play, the main menu on its page, or
// nothing started yet (the splash still runs).
std::string GameStanding() {
    if (engine::FindObjectOfType<GameManager>() == nullptr) return "not started";
    if (GameManager::GameState != EGameState::NONE)
        return "level " + std::to_string(GameManager::CurrentLevel) + " " +
               (GameManager::GameState == EGameState::PAUSE ? "paused" : "in play");
    if (const MainScreenUI* menu = engine::FindObjectOfType<MainScreenUI>()) {
        const int page = menu->swipePanel ? menu->swipePanel->CurrentIndex() : -1;
        return page == MainScreenUI::kHomePanel ? "main menu, home tab" : "main menu, page " + std::to_string(page);
    }
    return "starting";
}

struct Options {
    std::string dataDir;
    bool headless = false;
    bool homeBuilding = false;
    std::optional<int> frames;
    std::string screenshot;
    bool help = false;
    std::string ingestionKey;
    // The remote configuration's JSON file or address; empty: offline.
    std::string remoteConfig;
    // Server settings to set, with their addresses.
    std::vector<std::pair<std::string*, std::string>> servers;
};

// The server addresses the command line can give, each with its setting.
struct ServerOption {
    const char* name;
    std::string* setting;
    const char* help;
};

const std::vector<ServerOption>& ServerOptions() {
    static const std::vector<ServerOption> options{
        {"--ranking-server", &RankingAPI::baseUrl, "the ranking server's base address"},
        {"--log-server", &OnlineSettings::logServer, "the event-log service's base address"},
        {"--game-server", &OnlineSettings::gameServer, "the game server's base address"},
        {"--time-page", &OnlineSettings::timePage, "a page whose \"date\" header gives the network time"},
        {"--probe-page", &OnlineSettings::probePage, "a page answering HEAD or GET for the connectivity check"},
        {"--ingestion-server", &OnlineSettings::ingestionServer, "the analytics ingestion service's base address"},
        {"--ab-test-server", &OnlineSettings::abTestServer, "the A/B-test configuration server's base address"},
        {"--asset-server", &OnlineSettings::assetServer,
         "the asset server (https://): the remote catalogue of the level bundles"},
        {"--socket-server", &OnlineSettings::socketServer,
         "the real-time game server (wss://host:port): login and profile updates"},
    };
    return options;
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: ropegame [options]\n"
                 "  --data-dir DIR  keep the player's data (preferences, saves) in DIR\n"
                 "  --headless      run without a window\n"
                 "  --frames N      run N frames, then quit (headless default %d; a window runs until closed)\n"
                 "  --screenshot F  write the last frame drawn to the PNG file F\n"
                 "  --home-building turn home building on (off by default)\n"
                 "  --help          show this text\n",
                 kDefaultFrames);
    std::fprintf(out, "Servers (none unless given; nothing is sent to a server that is not set):\n");
    for (const ServerOption& option : ServerOptions()) std::fprintf(out, "  %s URL  %s\n", option.name, option.help);
    std::fprintf(out, "  --ingestion-key KEY  the API key of the analytics ingestion service\n");
    std::fprintf(out, "  --remote-config FILE|URL  the remote configuration: one JSON object (none: offline)\n");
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
        } else if (arg == "--home-building") {
            options.homeBuilding = true;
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
        } else if (arg == "--screenshot") {
            auto file = value();
            if (!file) return std::nullopt;
            if (file->empty()) {
                std::fprintf(stderr, "ropegame: --screenshot needs a file name\n");
                return std::nullopt;
            }
            options.screenshot = std::string(*file);
        } else if (arg == "--ingestion-key") {
            auto key = value();
            if (!key) return std::nullopt;
            options.ingestionKey = std::string(*key);
        } else if (arg == "--remote-config") {
            auto source = value();
            if (!source) return std::nullopt;
            if (source->empty()) {
                std::fprintf(stderr, "ropegame: --remote-config needs a file name or an address\n");
                return std::nullopt;
            }
            options.remoteConfig = std::string(*source);
        } else if (auto server = std::find_if(ServerOptions().begin(), ServerOptions().end(),
                                              [arg](const ServerOption& o) { return arg == o.name; });
                   server != ServerOptions().end()) {
            auto address = value();
            if (!address) return std::nullopt;
            if (!address->starts_with("https://") && !address->starts_with("http://")) {
                std::fprintf(stderr, "ropegame: %s needs an http:// or https:// address\n", server->name);
                return std::nullopt;
            }
            // Assets are only ever fetched over https.
            if (server->setting == &OnlineSettings::assetServer && !address->starts_with("https://")) {
                std::fprintf(stderr, "ropegame: %s needs an https:// address\n", server->name);
                return std::nullopt;
            }
            options.servers.emplace_back(server->setting, std::string(*address));
        } else {
            std::fprintf(stderr, "ropegame: unknown option \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(stderr);
        return kUsageError;
    }
    if (options->help) {
        PrintUsage(stdout);
        return 0;
    }

    for (const auto& [setting, address] : options->servers) *setting = address;
    OnlineSettings::ingestionApiKey = options->ingestionKey;
    BuildingManager::modeBuildingOn = options->homeBuilding;
    if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
    const std::string persistent = engine::Application::persistentDataPath();
    if (const std::optional<std::string> problem = engine::PrepareDataFolder(persistent)) {
        std::fprintf(stderr, "ropegame: the data folder \"%s\" cannot keep the player's data: %s\n",
                     persistent.c_str(), problem->c_str());
        return kDataFolderError;
    }
    engine::RemoveUnfinishedWrites(persistent);
    engine::PlayerPrefs::Open((std::filesystem::path(persistent) / engine::PlayerPrefs::kFileName).string());

    std::unique_ptr<engine::Window> window;
    if (!options->headless) {
        if (engine::Window::DisplayAvailable()) window = engine::Window::Open("ropegame");
        if (!window) std::printf("ropegame: no display; running headless\n");
    }
    const bool headless = !window;
    // In a window the game is heard: its sounds go to the audio device.
    if (window) engine::AudioSettings::SetBackend(std::make_unique<engine::SdlAudioBackend>());
    const int frameLimit = options->frames.value_or(headless ? kDefaultFrames : -1);

    // Frames are drawn in software for the window and for a screenshot;
    // otherwise nothing is drawn.
    std::unique_ptr<engine::Renderer> renderer;
    engine::SdlRenderer* drawing = nullptr;
    if (window || !options->screenshot.empty()) {
        auto sdl = std::make_unique<engine::SdlRenderer>();
        drawing = sdl.get();
        renderer = std::move(sdl);
        // The game's screenshots read what the window shows.
        engine::InstallFrameDrawer([drawing](engine::SceneManager&) { return drawing->FramePng(); });
    } else {
        renderer = std::make_unique<engine::NullRenderer>();
    }

    int framesRun = 0;
    double gameSeconds = 0.0;
    std::vector<std::string> scenesLoaded;
    std::string activeScene;
    std::string standing;
    bool gameSceneReady = false;
    bool windowClosed = false;
    // The remote-configuration service; it outlives the game that reads it.
    platform::services::SimulatedRemoteConfig remoteConfig;
    remoteConfig.SetSource(options->remoteConfig);
    platform::services::RemoteConfig::Install(&remoteConfig);
    {
        // The phone the game runs on: its host activity and the maker's
        // plugin classes (device facts, clock).
        platform::android::AndroidSimulation device;
        engine::Engine engine;
        engine::AttachRenderer(engine, *renderer);
        engine::SceneManager& scenes = engine.sceneManager();
        scenes.sceneLoaded.Subscribe([&](engine::Scene* scene) { scenesLoaded.push_back(scene->name()); });
        SplashScene::RegisterScenes(scenes);
        scenes.LoadScene(SplashScene::kSplashSceneIndex);

        Uint64 lastTicks = SDL_GetPerformanceCounter();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        engine::FramePacer pacer(kFrameSeconds);
        while ((frameLimit < 0 || framesRun < frameLimit) && !engine.quitRequested()) {
            float dt = kFrameSeconds;
            if (window) {
                window->PumpEvents();
                if (window->quitRequested()) {
                    // Closing the window is the player leaving: the game
                    // pauses (and saves), then quits.
                    windowClosed = true;
                    engine.SendApplicationPause(true);
                    engine.Quit();
                    break;
                }
                // A minimised window is the phone's app in the background:
                // the game hears it leave and come back (the plugin then
                // asks for a resume ad), and no frame runs meanwhile.
                for (const engine::WindowEvents::AppChange change : window->TakeAppChanges()) {
                    engine::SendAppChange(engine, change);
                    if (change == engine::WindowEvents::AppChange::Foreground) device.gameUtil().AppCameToForeground();
                }
                if (window->inBackground()) {
                    SDL_Delay(kBackgroundPollMilliseconds);
                    lastTicks = SDL_GetPerformanceCounter();
                    continue;
                }
                const Uint64 now = SDL_GetPerformanceCounter();
                dt = std::min(kMaxWindowFrameSeconds, static_cast<float>(static_cast<double>(now - lastTicks) / ticksPerSecond));
                lastTicks = now;
            }
            engine.Step(dt);
            ++framesRun;
            if (window) {
                window->Present(drawing->surface());
                // Keep to the display's pace rather than spin.
                const double wait =
                    pacer.WaitAfterFrame(static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond);
                if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
            }
        }

        gameSeconds = engine.time().time;
        if (engine::Scene* active = scenes.GetActiveScene()) activeScene = active->name();
        gameSceneReady = activeScene == SplashScene::kGameSceneName;
        standing = GameStanding();
    }
    platform::services::RemoteConfig::Install(nullptr);
    engine::InstallFrameDrawer({});
    engine::PlayerPrefs::Close();
    engine::AudioSettings::SetBackend(nullptr);

    bool screenshotWritten = true;
    if (!options->screenshot.empty()) {
        screenshotWritten = renderer->SaveScreenshot(options->screenshot);
        if (screenshotWritten) std::printf("screenshot: %s\n", options->screenshot.c_str());
    }
    renderer.reset();
    window.reset();

    std::string loaded;
    for (const std::string& name : scenesLoaded) loaded += (loaded.empty() ? "" : ", ") + name;
    std::printf("ropegame: ran %d frames (%.2f s of game time)%s\n", framesRun, gameSeconds,
                headless ? ", headless" : windowClosed ? ", window closed" : ", in a window");
    std::printf("scenes loaded: %s (active: %s)%s\n", loaded.empty() ? "none" : loaded.c_str(), activeScene.c_str(),
                gameSceneReady ? "" : "; the game scene was still loading");
    std::printf("game: %s\n", standing.c_str());
    std::printf("persistent folder: %s\n", persistent.c_str());
    return screenshotWritten ? 0 : kScreenshotError;
}
