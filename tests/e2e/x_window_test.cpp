// The game in a real X window: a virtual X server (Xvfb) is started, the
// game opens its window on it, the X server's own mouse (xdotool) drags level
// 1's taught knot to its hole, the level is won, and the game saves the
// frame its window showed last. Skipped, with a line saying so, where Xvfb
// or xdotool is not installed (tools/setup.sh installs both).
//
// Where the knot and the hole lie in the window is found first by the same
// game run headless on a screen of the window's size. This test talks to
// outside programs, so it waits on the wall clock, in short polls with
// limits, never on a fixed guess of how fast the machine is.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "mechanics/tutorials/UITutorial.h"
#include "core/DataManager.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "flow/GameManager.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

extern char** environ;

namespace {

using XClock = std::chrono::steady_clock;

constexpr int kXWidth = engine::Window::kDefaultWidth;
constexpr int kXHeight = engine::Window::kDefaultHeight;
// How long the X server and the window may take to appear, and the game to quit.
constexpr auto kXAppearLimit = std::chrono::seconds(20);
constexpr auto kXQuitLimit = std::chrono::seconds(20);
// The drag is tried up to this many times, this far apart, until the level
// has ended (the board may still be loading at the first try on a busy
// machine, or under a sanitizer).
constexpr int kXDragTries = 10;
constexpr auto kXBetweenTries = std::chrono::seconds(4);
// The line the game logs when a level ends.
constexpr const char* kXLevelEnded = "LevelController: play time";

std::optional<std::string> XOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

// A child process started with the given extra environment; stopped (by
// its id) when the handle goes.
class XProcess {
public:
    XProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, const std::string& log) {
        std::vector<std::string> env = extraEnv;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~XProcess() { Stop(); }
    XProcess(const XProcess&) = delete;
    XProcess& operator=(const XProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() {
        if (pid_ <= 0 || exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return !exited_;
    }
    // Asks the child to end (SIGTERM, which the game takes as its window
    // closing) and waits up to the limit; true when it ended.
    bool Stop(std::chrono::seconds limit = kXQuitLimit) {
        if (!running()) return true;
        kill(pid_, SIGTERM);
        const auto until = XClock::now() + limit;
        while (running() && XClock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            exited_ = true;
            return false;
        }
        return true;
    }
    int exitCode() const { return exitCode_; }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
};

// Polls until the condition holds or the limit passes.
template <typename Condition>
bool XWaitFor(Condition condition, std::chrono::seconds limit) {
    const auto until = XClock::now() + limit;
    while (!condition()) {
        if (XClock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string XOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

std::string XSlurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class XWindowTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // The taught knot and its hole of a new player's level 1, in window pixels.
    bool FindTheTaughtMove(glm::ivec2& knot, glm::ivec2& hole) {
        FreshDevice();
        // The screen the window gives the game (a fresh device resets it).
        engine::Screen::SetResolution(kXWidth, kXHeight, false);
        StartApp();
        if (!RunThroughSplash()) return false;
        engine_.RunFrames(120, kDt);
        pack_offers::CloseAll(engine_, kDt);
        Vornic::LevelController* controller = ReadyBoard();
        if (!controller) return false;
        const int rope = GameManager::IsUseNewTut ? UITutorial::kStartRopeNew : UITutorial::kStartRopeOld;
        const int target = GameManager::IsUseNewTut ? UITutorial::kStartHoleNew : UITutorial::kStartHoleOld;
        Vornic::KnotBase* taught = controller->listRope[static_cast<std::size_t>(rope)]->Knots()[UITutorial::kStartKnot];
        Vornic::PinPoint* to = controller->listPoint[static_cast<std::size_t>(target)].get();
        const engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
        auto pixel = [camera](const glm::vec3& world) {
            const glm::vec3 s = camera->WorldToScreenPoint(world);
            return glm::ivec2(static_cast<int>(s.x), kXHeight - static_cast<int>(s.y));
        };
        knot = pixel(taught->transform()->position());
        hole = pixel(to->transform()->position());
        StopApp();
        return true;
    }
};

TEST_F(XWindowTest, AKnotDraggedWithTheXServersMouseWinsLevelOneInARealWindow) {
    const std::optional<std::string> xvfb = XOnPath("Xvfb");
    const std::optional<std::string> xdotool = XOnPath("xdotool");
    if (!xvfb || !xdotool) GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/setup.sh installs them): no real X window";

    glm::ivec2 knot{0}, hole{0};
    ASSERT_TRUE(FindTheTaughtMove(knot, hole));
    std::printf("x window: drag from (%d, %d) to (%d, %d)\n", knot.x, knot.y, hole.x, hole.y);
    sandbox.Wipe();  // the real game starts on a fresh device in the same folder

    // A display number nobody uses.
    int display = 90 + static_cast<int>(getpid() % 100);
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display))) ++display;
    const std::string name = ":" + std::to_string(display);
    const std::filesystem::path logs = sandbox.root();
    XProcess server({*xvfb, name, "-screen", "0", "600x1000x24", "-nolisten", "tcp"}, {}, (logs / "xvfb.log").string());
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(XWaitFor([&] { return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display)); },
                        kXAppearLimit))
        << XSlurp(logs / "xvfb.log");

    const std::filesystem::path shot = logs / "x_window.png";
    const std::string persistent = (sandbox.root() / "persistent").string();
    XProcess game({ROPEGAME_EXE, "--data-dir", persistent, "--screenshot", shot.string()},
               // No sound card in CI; and in a sanitizer build the X
               // libraries' own leaks are not the game's (the headless app
               // tests check the game's).
               {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, (logs / "game.log").string());
    ASSERT_TRUE(game.started());
    const std::string x = "DISPLAY=" + name + " '" + *xdotool + "' ";
    std::string window;
    ASSERT_TRUE(XWaitFor([&] {
        window = XOutput(x + "search --onlyvisible --name ropegame 2>/dev/null | head -1");
        return !window.empty() || !game.running();
    }, kXAppearLimit));
    ASSERT_FALSE(window.empty()) << XSlurp(logs / "game.log");

    // Press on the knot, carry it over the board in steps, let go on the hole.
    std::ostringstream drag;
    drag << x << "mousemove --window " << window << ' ' << knot.x << ' ' << knot.y << " mousedown 1 sleep 0.4";
    for (int i = 1; i <= 10; ++i) {
        const glm::ivec2 at = knot + (hole - knot) * i / 10;
        drag << " mousemove --window " << window << ' ' << at.x << ' ' << at.y << " sleep 0.08";
    }
    drag << " sleep 0.5 mouseup 1";
    auto ended = [&] { return XSlurp(logs / "game.log").find(kXLevelEnded) != std::string::npos; };
    std::this_thread::sleep_for(kXBetweenTries);
    for (int t = 0; t < kXDragTries && game.running() && !ended(); ++t) {
        ASSERT_EQ(std::system(drag.str().c_str()), 0);
        XWaitFor([&] { return ended() || !game.running(); }, kXBetweenTries);
    }
    EXPECT_TRUE(ended()) << "the level did not end";
    // The win screen comes in.
    std::this_thread::sleep_for(kXBetweenTries);
    ASSERT_TRUE(game.running()) << XSlurp(logs / "game.log");
    ASSERT_TRUE(game.Stop());  // as the window's close button: the game saves and quits
    const std::string out = XSlurp(logs / "game.log");
    EXPECT_EQ(game.exitCode(), 0) << out;
    EXPECT_NE(out.find(", window closed"), std::string::npos) << out;
    EXPECT_EQ(out.find("Clip not found"), std::string::npos) << out;

    // The window's last frame was saved, at the window's size.
    ASSERT_TRUE(std::filesystem::exists(shot)) << out;
    EXPECT_GT(std::filesystem::file_size(shot), 5000u);
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                   std::filesystem::copy_options::overwrite_existing);

    // Level 1 was won: the player's saved level is past it.
    sandbox.Launch();
    EXPECT_GE(DataManager::Level(), 2) << out;
}

} // namespace
