// soundgen: makes the game's sounds. Reads the clip table and writes, for
// every clip, the WAV file it names, synthesised from the clip's recipe at
// the clip's length, into the sound folder the game plays from.
//
//   soundgen --clips data/audio/clips.json --out build/sounds
//   soundgen --help
//
// Exits with 1 when a clip has no recipe or no file, or a file cannot be
// written; with 2 on a bad command line. Writes "sounds.stamp" last.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr const char* kStampName = "sounds.stamp";

// The stream is a parameter because requested help goes to stdout, while Usage sends the same text
// to stderr after its error line.
void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: soundgen --clips TABLE --out DIR\n"
                 "  --clips  the clip table (data/audio/clips.json)\n"
                 "  --out    the folder the WAV files are written to (made when missing)\n"
                 "  --help   show this text\n");
}

int Usage(const std::string& problem) {
    std::fprintf(stderr, "soundgen: %s\n", problem.c_str());
    PrintUsage(stderr);
    return kExitUsage;
}

// A clip's file must stay inside the sound folder.
bool InsideFolder(const std::filesystem::path& file) {
    if (file.empty() || file.is_absolute()) return false;
    for (const auto& part : file)
        if (part == "..") return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string clipsPath;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            PrintUsage(stdout);
            return 0;
        }
        // The ++i consumes the value, so the loop does not go on to read it as an option. A
        // repeated option overwrites the earlier value.
        if ((arg == "--clips" || arg == "--out") && i + 1 < argc) {
            (arg == "--clips" ? clipsPath : outDir) = argv[++i];
        } else if (arg == "--clips" || arg == "--out") {
            return Usage(std::string(arg) + " needs a value");
        } else {
            return Usage("unknown option \"" + std::string(arg) + "\"");
        }
    }
    // Also catches an option given an empty string as its value.
    if (clipsPath.empty() || outDir.empty()) return Usage("--clips and --out are both needed");

    nlohmann::json table;
    try {
        std::ifstream in(clipsPath);
        if (!in) {
            std::fprintf(stderr, "soundgen: cannot read the clip table %s\n", clipsPath.c_str());
            return kExitFailed;
        }
        table = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "soundgen: the clip table %s is malformed: %s\n", clipsPath.c_str(), e.what());
        return kExitFailed;
    }
    // With an error_code the call reports failure here instead of throwing; a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
        return kExitFailed;
    }

    int failures = 0;
    int written = 0;
    // A missing "clips" or "name", or a field of the wrong type, throws and ends the run without a
    // stamp, though files already written stay. Other problems only raise the failure count, so
    // one run reports every such clip.
    try {
        for (const auto& clip : table.at("clips")) {
            const auto name = clip.at("name").get<std::string>();
            const auto file = clip.value("file", std::string());
            const float length = clip.value("length", 0.0f);
            if (!InsideFolder(file)) {
                std::fprintf(stderr, "soundgen: clip %s names no file inside the sound folder (\"%s\")\n", name.c_str(),
                             file.c_str());
                ++failures;
                continue;
            }
            // Seeding from the name gives clips different noise even when they share a sound
            // family.
            soundgen::Track track(length, static_cast<std::uint32_t>(std::hash<std::string>{}(name)));
            if (!soundgen::Render(name, track)) {
                std::fprintf(stderr, "soundgen: no recipe for clip %s\n", name.c_str());
                ++failures;
                continue;
            }
            // Must follow Render, since layered sounds add up and may pass full scale: a peak of
            // 1.5 is scaled by 0.4 to kPeak, where WriteWav would otherwise clip it.
            track.Normalise();
            const std::filesystem::path path = std::filesystem::path(outDir) / file;
            // Lets "file" name subfolders. The error code is not checked here: if the folder is
            // missing, WriteWav cannot open the file and the clip is counted as failed.
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!soundgen::WriteWav(path.string(), track.samples())) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
                ++failures;
                continue;
            }
            ++written;
        }
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "soundgen: the clip table %s is malformed: %s\n", clipsPath.c_str(), e.what());
        return kExitFailed;
    }
    if (failures > 0) return kExitFailed;
    // Reached only when no clip failed, so a failed run leaves any earlier stamp as it was.
    std::ofstream(std::filesystem::path(outDir) / kStampName) << written << " sounds\n";
    std::printf("soundgen: %d sounds in %s\n", written, outDir.c_str());
    return 0;
}
