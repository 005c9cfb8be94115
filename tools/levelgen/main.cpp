// levelgen: writes the game's built-in levels and level tables from the level
// description.
//
//   levelgen [--description FILE] --out DIR [--bundles DIR]
//   levelgen --help
//
// DIR is the level data folder (data/DataLevel); the description defaults to
// levels.json beside this tool. --bundles writes the remote level bundles
// (and their catalogue) into a folder an HTTPS file server can serve as the
// game's asset server. The same description always writes the same
// bytes. A level that breaks a rule stops the run before anything is written.
// Exits with 1 when the levels cannot be written, 2 on bad arguments.

#include <iostream>
#include <string>

#include "flow/GameSetup.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::ostream& out) {
    out << "usage: levelgen [--description FILE] --out DIR [--bundles DIR]\n"
           "  --out DIR           the level data folder to write (data/DataLevel)\n"
           "  --bundles DIR       also write the remote level bundles there (the asset server's folder)\n"
           "  --description FILE  the level description (default: levels.json beside the tool)\n"
           "  --help              show this text\n";
}

// One line saying what is wrong with the command line, then the usage.
int Usage(const std::string& problem) {
    std::cerr << "levelgen: " << problem << "\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    std::string description = LEVELGEN_DESCRIPTION_FILE;
    std::string out;
    std::string bundles;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            return 0;
        }
        if (arg == "--out" || arg == "--description" || arg == "--bundles") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty())
                return Usage(arg + (arg == "--description" ? " needs a file name" : " needs a folder name"));
            (arg == "--out" ? out : arg == "--bundles" ? bundles : description) = argv[++i];
        } else {
            return Usage("unknown argument \"" + arg + "\"");
        }
    }
    if (out.empty()) return Usage("--out DIR is needed");
    std::string error;
    if (!LevelGenerator::GenerateFromFile(description, out, error, bundles)) {
        std::cerr << "levelgen: " << error << "\n";
        return kExitFailure;
    }
    return 0;
}
