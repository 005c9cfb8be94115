// autoplay: plays classic levels the way a person does and says how each went.
//
//   autoplay --levels 1-20 [--data-dir DIR] [--max-seconds S]
//
// One line per level (won or lost, moves, simulated seconds), then a
// summary line. Exits with 1 when a level is not won, 2 on bad arguments.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameScene.h"
#include "flow/GameSetup.h"
#include "tools/autoplay/LevelRun.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: autoplay --levels FIRST[-LAST] [--data-dir DIR] [--max-seconds S]\n"
                 "  --levels       the classic levels to play, e.g. 1-20 or 7\n"
                 "  --data-dir     keep the player's data in DIR (default: a fresh temporary folder)\n"
                 "  --max-seconds  simulated seconds a level may take (default 600)\n");
}

bool ParseRange(const std::string& text, int& first, int& last) {
    try {
        const auto dash = text.find('-');
        std::size_t used = 0;
        first = std::stoi(text.substr(0, dash), &used);
        if (used != (dash == std::string::npos ? text.size() : dash)) return false;
        last = first;
        if (dash != std::string::npos) {
            const std::string tail = text.substr(dash + 1);
            last = std::stoi(tail, &used);
            if (used != tail.size()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return first >= 1 && last >= first;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    int first = 0, last = 0;
    std::string dataDir;
    float maxSeconds = 600.0f;
    bool haveLevels = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--levels" && hasValue) {
            if (!ParseRange(argv[++i], first, last)) {
                Usage();
                return 2;
            }
            haveLevels = true;
        } else if (arg == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--max-seconds" && hasValue) {
            maxSeconds = std::strtof(argv[++i], nullptr);
            if (!(maxSeconds > 0.0f)) {
                Usage();
                return 2;
            }
        } else {
            Usage();
            return 2;
        }
    }
    if (!haveLevels) {
        Usage();
        return 2;
    }
    if (dataDir.empty()) {
        dataDir = (std::filesystem::temp_directory_path() / ("autoplay-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dataDir);
    }
    std::filesystem::create_directories(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::PlayerPrefs::Open((std::filesystem::path(dataDir) / engine::PlayerPrefs::kFileName).string());

    int won = 0, played = 0, moves = 0;
    float seconds = 0.0f;
    {
        engine::Engine engine;
        GameScene::Board board = GameScene::BuildBoard();
        autoplay::LevelRun run(engine, board);
        for (int level = first; level <= last; ++level) {
            ++played;
            if (!run.Start(level)) {
                std::printf("level %d: not built\n", level);
                run.Clear();
                continue;
            }
            const autoplay::PlayResult result = run.Play(maxSeconds);
            std::printf("level %d: %s, %d moves, %.1f s\n", level, autoplay::OutcomeName(result.outcome), result.moves,
                        result.seconds);
            std::fflush(stdout);
            if (result.outcome == autoplay::Outcome::Won) ++won;
            moves += result.moves;
            seconds += result.seconds;
            run.Clear();
        }
    }
    std::printf("autoplay: %d of %d levels won, %d moves, %.1f simulated s\n", won, played, moves, seconds);
    engine::PlayerPrefs::Close();
    return won == played ? 0 : 1;
}
