#pragma once
// The player's preferences: small typed values (int, float, text) by key,
// kept in one SQLite file, "prefs.db", in the persistent folder.
//
// Every write is committed at once as its own small transaction, so a value
// survives the game being killed right after it was set; Save() exists only
// for callers that flush out of habit. A value keeps the type it was written
// with: reading it as another type gives the caller's default.
//
// The file is opened on first use in Application::persistentDataPath(), and
// reopened there when that folder changes. Open(path) points the store at a
// given file instead, until Close(). A file that cannot be opened read-write
// with the store's table is damaged: one whose pages or rows fail the full
// integrity check, one that is not a database or of an unsupported format,
// one that opens read-only, one whose "prefs" is a view or a table of
// another shape. It is moved aside (kept beside it as
// "prefs.db.damaged-<unix time>"), and a new store starts in its place with
// every value that still reads from it. When no file can be used at all (no
// folder, another program holding the file, a failing disk), preferences
// live in memory for the session.
//
// Calls come from the main thread; plugin threads may read too, so every call
// is guarded by one lock.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.db";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    // True when the key holds a value of any type.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every stored key, in ascending byte order (for clean-ups that keep
    // some owners' keys).
    static std::vector<std::string> Keys();

    // Writes are already on disk when Set* returns; nothing is left to flush.
    static void Save();

    // Uses the given file until Close(), whatever the persistent folder is.
    static void Open(const std::string& path);
    // Closes the file; the next call opens the persistent folder's file again.
    static void Close();
};

} // namespace engine
