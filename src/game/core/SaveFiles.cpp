#include "core/SaveFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace master {

namespace {

bool IsFileIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// FNV-1a, 32 bits: stable across runs and builds, which file names need.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

std::string SaveFiles::SafeFileId(std::string_view id) {
    if (id.size() <= kMaxFileIdLength && std::all_of(id.begin(), id.end(), IsFileIdChar)) return std::string(id);
    std::string safe(id.substr(0, kMaxFileIdLength));
    for (char& c : safe) {
        if (!IsFileIdChar(c)) c = '_';
    }
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(Fnv1a(id)));
    return safe + suffix;
}

std::string SaveFiles::EventUserFile(std::string_view eventId) { return "event_user_" + SafeFileId(eventId); }

std::string SaveFiles::DataEventUserFile(std::string_view eventId) {
    return "daetaevsfentuasaer_" + SafeFileId(eventId) + ".ab";
}

std::string SaveFiles::DataPackageFile(int packKind) { return "data_package_" + std::to_string(packKind) + ".pa"; }

} // namespace master
