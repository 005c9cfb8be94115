// savefile: looks into and writes the game's save files.
//
//   savefile decode FILE        prints the JSON of FILE, plain or enciphered
//   savefile encode FILE < json writes the JSON from standard input to FILE,
//                               enciphered, compact and in the order given,
//                               with the digest file the game checks it
//                               against (FILE.sha256), so that the game
//                               takes the file as it takes its own saves
//   savefile --help
//
// The form found by decode is named on standard error, so standard output
// holds the JSON alone. Exits with 1 when a file cannot be read or written,
// 2 on bad arguments.

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/EncryptionHelper.h"
#include "core/JsonWriterSetting.h"
#include "core/SaveDigest.h"
#include "core/SaveLoadUtil.h"
#include "core/SaveSettings.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"
#include "engine/text/JsonNesting.h"
#include "flow/GameSetup.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::ostream& out) {
    out << "usage: savefile decode FILE\n"
           "       savefile encode FILE < json\n"
           "  decode  prints the JSON of FILE, plain or enciphered\n"
           "  encode  writes the JSON of standard input to FILE, enciphered, with\n"
           "          its digest file FILE.sha256, which the game checks it against\n"
           "  --help  show this text\n";
}

// One line saying what is wrong with the command line, then the usage.
int Usage(const std::string& problem) {
    std::cerr << "savefile: " << problem << "\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}

bool IsJson(std::string_view text) { return nlohmann::ordered_json::accept(text); }

int Decode(const std::string& path) {
    const auto bytes = engine::ReadFile(path, master::SaveLoadUtil::kMaxSaveFileBytes);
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
    if (!engine::JsonNestingWithin(input)) {
        std::cerr << "savefile: standard input nests deeper than " << engine::kMaxJsonNesting
                  << " levels of arrays and objects; nothing written\n";
        return kExitFailure;
    }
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
    if (!cipher) {
        std::cerr << "savefile: cannot encipher the record for " << path << "\n";
        return kExitFailure;
    }
    // Written at once, so that a failure is told. The digest file names the
    // new content and the trusted one it replaces, as the game's saves do.
    engine::SetWritesQueued(false);
    const master::SaveDigest digest = master::DigestOf(*cipher);
    if (!master::WriteWithDigest(path, *cipher, digest,
                                 master::TrustedDigestOf(path, master::SaveLoadUtil::kMaxSaveFileBytes))) {
        std::cerr << "savefile: cannot write " << path << "\n";
        return kExitFailure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    GameSetup::Register();
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(std::cout);
        return 0;
    }
    if (argc < 2) return Usage("a command is needed: decode or encode");
    const std::string_view command = argv[1];
    if (command != "decode" && command != "encode") return Usage("unknown command \"" + std::string(command) + "\"");
    if (argc != 3)
        return Usage(std::string(command) + " takes one file name, " + std::to_string(argc - 2) + " were given");
    return command == "decode" ? Decode(argv[2]) : Encode(argv[2]);
}
