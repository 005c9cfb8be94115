// leveldump: prints a level file (a gzip-compressed level message) as JSON.
//
//   leveldump FILE
//   leveldump --help
//
// Field names are the schema's own (MapId, RopesData, ...); fields at their
// default value are left out, as they are on the wire. Exits with 1 when the
// file is not a level file, 2 on bad arguments.

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/util/json_util.h>

#include "flow/GameSetup.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/LevelFile.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::ostream& out) {
    out << "usage: leveldump FILE\n"
           "  prints the level file FILE as JSON\n"
           "  --help  show this text\n";
}

// One line saying what is wrong with the command line, then the usage.
int Usage(const std::string& problem) {
    std::cerr << "leveldump: " << problem << "\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(std::cout);
        return 0;
    }
    if (argc != 2) return Usage("one level file is needed, " + std::to_string(argc - 1) + " arguments were given");
    if (argv[1][0] == '-' && argv[1][1] != '\0')
        return Usage("unknown option \"" + std::string(argv[1]) + "\" (give a file named so as ./" + argv[1] + ")");
    const std::string path = argv[1];
    const std::shared_ptr<DB_Level> level = LevelFile::Load(path);
    if (!level) {
        std::cerr << "leveldump: " << path << " is not a level file\n";
        return kExitFailure;
    }
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.preserve_proto_field_names = true;
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(*level, &json, options);
    if (!status.ok()) {
        std::cerr << "leveldump: " << path << ": " << status.ToString() << "\n";
        return kExitFailure;
    }
    std::cout << json << (json.ends_with('\n') ? "" : "\n");
    return 0;
}
