// leveldump: prints a level file (a gzip-compressed level message) as JSON.
//
//   leveldump FILE
//
// Field names are the schema's own (MapId, RopesData, ...); fields at their
// default value are left out, as they are on the wire.

#include <iostream>
#include <memory>
#include <string>

#include <google/protobuf/util/json_util.h>

#include "flow/GameSetup.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/LevelFile.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    if (argc != 2) {
        std::cerr << "usage: leveldump FILE\n";
        return kExitUsage;
    }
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
