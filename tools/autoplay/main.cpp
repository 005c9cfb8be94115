// autoplay: plays classic levels the way a person does and says how each went.
//
//   autoplay --levels 1-20 [--data-dir DIR] [--max-seconds S] [--tutorial New|Old] [--daily]
//   autoplay --help
//
// With --tutorial the numbers are tutorial ids, played on that set's
// tutorial level files; with --daily they are days of the daily challenge,
// each played on its own colour-sorted board.
//
// One line per level (won or lost, moves, simulated seconds), then a
// summary line. Exits with 1 when a level is not won, 2 on bad arguments
// (with a line naming what is wrong).

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/device/Application.h"
#include "engine/io/DataFolder.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/GameSetup.h"
#include "tools/autoplay/LevelRun.h"

namespace {

constexpr int kExitNotAllWon = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: autoplay --levels FIRST[-LAST] [--data-dir DIR] [--max-seconds S] [--tutorial New|Old] [--daily]\n"
                 "  --levels       the classic levels to play, e.g. 1-20 or 7\n"
                 "  --tutorial     play the tutorial level files of that set; --levels names tutorial ids\n"
                 "  --daily        play daily-challenge days; --levels names the days\n"
                 "  --data-dir     keep the player's data in DIR (default: a fresh temporary folder)\n"
                 "  --max-seconds  simulated seconds a level may take (default 600)\n"
                 "  --help         show this text\n");
}

// One line saying what is wrong with the command line, then the usage.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "autoplay: %s\n", problem.c_str());
    PrintUsage(stderr);
    // Returned rather than exited with, so main can report a problem and leave in one statement.
    return kExitUsage;
}

std::optional<int> ParseLevel(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so the end check
    // refuses "7x". Empty text and numbers too large for an int come back as an error code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// What is wrong with the range, or nothing (first and last set).
std::optional<std::string> ParseRange(std::string_view text, int& first, int& last) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    const std::size_t dash = text.find('-');
    // Without a dash, substr takes the whole text and both ends are the same level: "7" plays 7 to
    // 7. The split is at the first dash, so "-5" has an empty first number and is refused, while
    // "1--5" reads as 1 and -5 and fails the order check below.
    const std::optional<int> from = ParseLevel(text.substr(0, dash));
    const std::optional<int> to = dash == std::string_view::npos ? from : ParseLevel(text.substr(dash + 1));
    if (!from || !to) return "--levels takes FIRST or FIRST-LAST in whole numbers, not " + quoted;
    if (*from < 1) return "--levels " + quoted + ": levels start at 1";
    if (*to < *from)
        return "--levels " + quoted + ": the last level (" + std::to_string(*to) + ") comes before the first (" +
               std::to_string(*from) + ")";
    // Written only after all checks have passed, so a refused range leaves the caller's values as
    // they were.
    first = *from;
    last = *to;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    int first = 0, last = 0;
    std::string dataDir;
    float maxSeconds = 600.0f;
    bool haveLevels = false;
    std::string tutorialSet;
    bool daily = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help ends the run as soon as it is reached; arguments after it are not looked at, but a
        // bad one before it is reported first.
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        }
        if (arg == "--daily") {
            daily = true;
            continue;
        }
        // Refusing unknown names here means the last branch below can only be --max-seconds. A new
        // option that takes a value must be added to this test and given its own branch.
        if (arg != "--levels" && arg != "--data-dir" && arg != "--max-seconds" && arg != "--tutorial")
            return Usage("unknown argument \"" + arg + "\"");
        if (i + 1 >= argc) return Usage(arg + " needs a value");
        // The next argument is taken as the value whatever it looks like, so "--levels --daily" is
        // reported as a bad range.
        const std::string value = argv[++i];
        if (arg == "--levels") {
            if (const std::optional<std::string> problem = ParseRange(value, first, last)) return Usage(*problem);
            haveLevels = true;
        } else if (arg == "--tutorial") {
            if (value != "New" && value != "Old") return Usage("--tutorial takes New or Old, not \"" + value + "\"");
            tutorialSet = value;
        } else if (arg == "--data-dir") {
            if (value.empty()) return Usage("--data-dir needs a folder name");
            dataDir = value;
        } else {
            char* end = nullptr;
            maxSeconds = std::strtof(value.c_str(), &end);
            // strtof stops at the first character it cannot use, so "5s" leaves text at end and is
            // refused. It also accepts "inf" and "nan" and turns an overflowing number into
            // infinity, which is why the value must be finite as well as positive.
            if (value.empty() || *end != '\0' || !std::isfinite(maxSeconds) || !(maxSeconds > 0.0f))
                return Usage("--max-seconds needs a number of seconds above 0, not \"" + value + "\"");
        }
    }
    // Checked after the loop, so the options may come in any order.
    if (!haveLevels) return Usage("--levels is needed");
    if (daily && !tutorialSet.empty()) return Usage("--daily and --tutorial cannot be given together");
    if (dataDir.empty()) {
        // The process id keeps runs going on at the same time in separate folders. Removing the
        // folder first drops data left by an earlier process with the same id; a folder given with
        // --data-dir is not emptied here.
        dataDir = (std::filesystem::temp_directory_path() / ("autoplay-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dataDir);
    }
    if (const std::optional<std::string> problem = engine::PrepareDataFolder(dataDir))
        return Usage("--data-dir \"" + dataDir + "\" cannot keep the player's data: " + *problem);
    engine::Application::SetPersistentDataPath(dataDir);
    // Opened before the engine and the board exist, so the player's data is already in the chosen
    // folder when they are set up.
    engine::PlayerPrefs::Open((std::filesystem::path(dataDir) / engine::PlayerPrefs::kFileName).string());

    int won = 0, played = 0, moves = 0;
    float seconds = 0.0f;
    {
        // The enclosing block destroys the run, the board and the engine, in that order, before
        // PlayerPrefs::Close() below, so the preferences stay open through their teardown.
        engine::Engine engine;
        GameScene::Board board = GameScene::BuildBoard();
        autoplay::LevelRun run(engine, board);
        for (int level = first; level <= last; ++level) {
            ++played;
            if (!tutorialSet.empty()) {
                // The tutorial choice is static game state and has to be in place before Start
                // loads the level; Start itself sets just the mode and the level number.
                GameManager::CurrentTutorial = static_cast<std::int8_t>(level);
                GameManager::IsLoadLevelTutorial = true;
                GameManager::IsUseNewTut = tutorialSet == "New";
            }
            const char* what = daily ? "day" : tutorialSet.empty() ? "level" : "tutorial";
            if (!(daily ? run.StartDaily(level) : run.Start(level))) {
                std::printf("%s %d: not built\n", what, level);
                // A level that fails to build is cleared too, so nothing of it, such as a daily
                // controller, reaches the next one. It already counts as played: with one of 20
                // levels not built, at most 19 of 20 are won and the exit code is 1.
                run.Clear();
                continue;
            }
            const autoplay::PlayResult result = run.Play(maxSeconds);
            std::printf("%s %d: %s, %d moves, %.1f s\n", what, level, autoplay::OutcomeName(result.outcome), result.moves,
                        result.seconds);
            // Output to a pipe or file is buffered in blocks; flushing shows each result as soon
            // as its level ends.
            std::fflush(stdout);
            if (result.outcome == autoplay::Outcome::Won) ++won;
            // Moves and seconds are summed for levels that were not won as well.
            moves += result.moves;
            seconds += result.seconds;
            run.Clear();
        }
    }
    std::printf("autoplay: %d of %d levels won, %d moves, %.1f simulated s\n", won, played, moves, seconds);
    engine::PlayerPrefs::Close();
    // ParseRange guarantees at least one level, so 0 is never returned for an empty run.
    return won == played ? 0 : kExitNotAllWon;
}
