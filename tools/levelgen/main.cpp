// levelgen: writes the game's built-in levels and level tables from the level
// description.
//
//   levelgen [--description FILE] --out DIR
//
// DIR is the level data folder (data/DataLevel); the description defaults to
// levels.json beside this tool. The same description always writes the same
// bytes. A level that breaks a rule stops the run before anything is written.

#include <iostream>
#include <string>

#include "flow/GameSetup.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    std::string description = LEVELGEN_DESCRIPTION_FILE;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--description" && i + 1 < argc) {
            description = argv[++i];
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: levelgen [--description FILE] --out DIR\n";
        return kExitUsage;
    }
    std::string error;
    if (!LevelGenerator::GenerateFromFile(description, out, error)) {
        std::cerr << "levelgen: " << error << "\n";
        return kExitFailure;
    }
    return 0;
}
