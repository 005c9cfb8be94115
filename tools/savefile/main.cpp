// savefile: looks into and writes the game's save files.
//
//   savefile decode FILE        prints the JSON of FILE, plain or enciphered
//   savefile encode FILE < json writes the JSON from standard input to FILE,
//                               enciphered, compact and in the order given
//
// The form found by decode is named on standard error, so standard output
// holds the JSON alone.

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/EncryptionHelper.h"
#include "core/JsonWriterSetting.h"
#include "core/SaveSettings.h"
#include "engine/io/AtomicFile.h"
#include "flow/GameSetup.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int Usage() {
    std::cerr << "usage: savefile decode FILE\n"
                 "       savefile encode FILE < json\n";
    return kExitUsage;
}

bool IsJson(std::string_view text) { return nlohmann::ordered_json::accept(text); }

int Decode(const std::string& path) {
    const auto bytes = engine::ReadFile(path);
    if (!bytes) {
        std::cerr << "savefile: cannot read " << path << "\n";
        return kExitFailure;
    }
    if (bytes->empty()) {
        std::cerr << "savefile: " << path << " is empty\n";
        return kExitFailure;
    }
    const std::string plain(bytes->begin(), bytes->end());
    if (IsJson(plain)) {
        std::cerr << "savefile: " << path << " is plain JSON\n";
        std::cout << plain << (plain.ends_with('\n') ? "" : "\n");
        return 0;
    }
    const std::string text = master::EncryptionHelper::Decrypt(*bytes, master::SaveSettings::PASSWORD,
                                                               master::SaveSettings::SALT);
    if (text.empty()) {
        std::cerr << "savefile: " << path << " is neither JSON nor an enciphered save file\n";
        return kExitFailure;
    }
    if (!IsJson(text)) {
        std::cerr << "savefile: " << path << " deciphers, but not to JSON\n";
        return kExitFailure;
    }
    std::cerr << "savefile: " << path << " is enciphered\n";
    std::cout << text << "\n";
    return 0;
}

int Encode(const std::string& path) {
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(input);
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "savefile: standard input is not JSON: " << e.what() << "\n";
        return kExitFailure;
    }
    const std::string text = JsonWriterSetting{}.Write(std::move(json));
    const auto cipher = master::EncryptionHelper::Encrypt(text, master::SaveSettings::PASSWORD,
                                                          master::SaveSettings::SALT);
    if (!cipher || !engine::WriteFileAtomic(path, *cipher)) {
        std::cerr << "savefile: cannot write " << path << "\n";
        return kExitFailure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    if (argc != 3) return Usage();
    const std::string_view command = argv[1];
    if (command == "decode") return Decode(argv[2]);
    if (command == "encode") return Encode(argv[2]);
    return Usage();
}
