/*
 * Builds the save file names that carry an event id or a pack number; event ids pass through
 * SafeFileId first, the number is appended in decimal.
 */
#include "core/SaveFiles.h"

#include <algorithm>

#include <openssl/sha.h>

namespace master {

namespace {

// The ranges are plain ASCII, so the locale plays no part and every byte of a multi-byte UTF-8
// character gets escaped.
bool IsFileIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

} // namespace

std::string SaveFiles::SafeFileId(std::string_view id) {
    if (id.size() <= kMaxFileIdLength && std::all_of(id.begin(), id.end(), IsFileIdChar)) return std::string(id);
    std::string escaped;
    for (const char c : id) {
        if (IsFileIdChar(c)) {
            escaped += c;
        } else {
            escaped += '%';
            AppendHex(escaped, static_cast<unsigned char>(c));
        }
    }
    // Only ids above 64 bytes can get past this line. With 65 bytes that all need escaping the
    // text is 195 long, over 192, and is hashed to 66 characters; 70 plain letters stay 70 and are
    // returned unchanged.
    if (escaped.size() <= kMaxEscapedIdLength) return escaped;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(id.data()), id.size(), digest);
    std::string hashed = "%%";
    for (const unsigned char byte : digest) AppendHex(hashed, byte);
    return hashed;
}

std::string SaveFiles::EventUserFile(std::string_view eventId) { return "event_user_" + SafeFileId(eventId); }

std::string SaveFiles::DataEventUserFile(std::string_view eventId) {
    return "daetaevsfentuasaer_" + SafeFileId(eventId) + ".ab";
}

std::string SaveFiles::DataPackageFile(int packKind) { return "data_package_" + std::to_string(packKind) + ".pa"; }

} // namespace master
