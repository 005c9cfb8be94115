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
// "prefs.db.damaged-<unix time>"). When no file can be used at all (no
// folder, another program holding the file, a failing disk), preferences
// live in memory for the session.
//
// The store keeps a last good copy of itself beside the file
// ("prefs.db.good"): taken when the store opens and passes its checks, and
// again whenever the game calls KeepGoodCopy (after a level ends); a store
// that holds no values never replaces it. A damaged store is restored from
// that copy, and so is one that opens holding no values at all (an emptied
// table, a file cut to nothing), with one line. Only without a usable copy
// does a new store start in its place, with every value that still reads
// from the damaged one. A copy that fails the store's checks is ignored with
// one line. DeleteAll drops the copy: a deliberate wipe stays wiped.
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
    // Appended to the store's path for its last good copy.
    static constexpr const char* kGoodCopySuffix = ".good";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    // True when the key holds a value of any type.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Deletes every value and the last good copy.
    static void DeleteAll();
    // Every stored key, in ascending byte order (for clean-ups that keep
    // some owners' keys).
    static std::vector<std::string> Keys();

    // Writes are already on disk when Set* returns; nothing is left to flush.
    static void Save();

    // Takes a last good copy of the store now, unless it holds no values or
    // a batch is open. The copy is made in memory with SQLite's online backup
    // (some hundred microseconds for a long-played store) and written beside
    // the store by the queued writer, through a temporary file and a rename,
    // so the frame does not wait for the disk.
    static void KeepGoodCopy();

    // Gathers every preference write made while it is open into one
    // transaction: a kill before Commit() leaves none of them in the file,
    // after it all of them. For values that must land together (a
    // purchase's balances and the mark that it was granted). Reads in the
    // meantime see the batch's writes. A batch opened inside another is part
    // of it: only the outermost Commit() puts the writes in the file. A
    // batch that ends without Commit() (an early return, a throw) keeps none
    // of its writes.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // True when the batch's writes are kept (for a batch inside another:
        // handed to it); false, with one line, when none of them is (the
        // store could not commit, or was closed meanwhile).
        bool Commit();

    private:
        void End(bool keep);

        // Kept also for a batch that could not begin on a store: each of its
        // writes was kept on its own.
        enum class State { Open, Kept, Lost };
        State state_ = State::Lost;
        unsigned long long store_ = 0;  // the opening of the store the batch began in
    };

    // Uses the given file until Close(), whatever the persistent folder is.
    static void Open(const std::string& path);
    // Closes the file; the next call opens the persistent folder's file again.
    static void Close();
};

} // namespace engine
