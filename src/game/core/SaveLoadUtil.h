#pragma once
// The common writer of the game's record files. A record becomes compact JSON
// text (every member, in declaration order, nulls and defaults included),
// optionally enciphered (EncryptionHelper), and is written as one file under
// the persistent data folder. Loading reverses the steps and gives the record,
// or null when there is no usable file; callers then start a fresh record.
//
// Every write goes through a temporary file renamed into place, so a crash
// or a full disk keeps the old file. Record writes are queued to the engine's
// writer (QueuedWrites.h), which puts them in place in the order they were
// made; until then loads read the queued content. A file that exists but cannot be used
// (undecipherable, not valid JSON for the record, unreadable) loads as null
// and is first kept aside as "<file name>.damaged", so the fresh record the
// caller saves next never destroys the only copy of the player's data.
//
// Every save also writes a digest of the file's bytes beside it
// (SaveDigest.h); a file whose bytes its digest file does not name is
// damaged: it is kept aside with one line and loads as null, as above.
//
// Records saved after every change keep a cached stream: the file's content
// stays in memory after its first read or write, so their loads do not go
// back to the disk; each save still writes the whole file.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EncryptionHelper.h"
#include "core/JsonWriterSetting.h"
#include "core/SaveDigest.h"
#include "core/SaveSettings.h"
#include "core/TypeSave.h"
#include "engine/core/Log.h"
#include "engine/loop/Task.h"
#include "engine/text/JsonParse.h"

namespace master {

class SaveLoadUtil {
public:
    SaveLoadUtil() = delete;

    static constexpr std::string_view PASSWORD = SaveSettings::PASSWORD;
    static constexpr std::string_view SALT = SaveSettings::SALT;
    // Largest save file read, in bytes. The largest records (lists of an
    // event's entrants) take some tens of kilobytes; a larger file is
    // treated as one that cannot be read.
    static constexpr std::size_t kMaxSaveFileBytes = std::size_t{8} * 1024 * 1024;
    // Largest byte file read through LoadFile (pictures and other downloads).
    static constexpr std::size_t kMaxByteFileBytes = std::size_t{32} * 1024 * 1024;

    // Leaves out null members and members at their default value. The save
    // files do not use it; the online requests write their bodies with it.
    static inline const JsonWriterSetting JsonSetting{.ignoreNullValues = true, .ignoreDefaultValues = true};

    // Suffix of the copy kept of a save file that exists but cannot be used.
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    // --- Record files ---------------------------------------------------

    // Writes the record in the given mode; any other mode writes nothing.
    // True when the file was written or queued to be; a queued write that
    // then fails logs its own line and leaves the old file.
    template <typename T>
    static bool SaveData(const T& data, std::string_view fileName, bool isCacheStream, TypeSave type) {
        switch (type) {
        case TypeSave::Encryption: return SerializeObjectToFile(data, fileName, PASSWORD, isCacheStream);
        case TypeSave::None: return SerializeObjectToFile(data, fileName, {}, isCacheStream);
        }
        LogUnknownMode(fileName, type);
        return false;
    }

    // A null record writes nothing; the old file stays.
    template <typename T>
    static bool SaveData(const std::shared_ptr<T>& data, std::string_view fileName, bool isCacheStream,
                         TypeSave type) {
        if (!data) return false;
        return SaveData(*data, fileName, isCacheStream, type);
    }

    // The record of the file, or null when there is no usable file (or the
    // mode is neither None nor Encryption).
    template <typename T>
    static std::shared_ptr<T> LoadData(std::string_view fileName, bool isCacheStream, TypeSave type) {
        switch (type) {
        case TypeSave::Encryption: return DeserializeObjectFromFile<T>(fileName, PASSWORD, isCacheStream);
        case TypeSave::None: return DeserializeObjectFromFile<T>(fileName, {}, isCacheStream);
        }
        LogUnknownMode(fileName, type);
        return nullptr;
    }

    // The record of the file, as LoadData gives it, when the file is there;
    // a missing file stays missing where LoadData would create it empty. For
    // records that start from their default, which is written only once it
    // changes.
    template <typename T>
    static std::shared_ptr<T> LoadExistingData(std::string_view fileName, bool isCacheStream, TypeSave type) {
        if (!Exists(fileName)) {
            engine::Log::Info(std::string(fileName) + " not exist, returning null");
            return nullptr;
        }
        return LoadData<T>(fileName, isCacheStream, type);
    }

    // The same save as SaveData.
    template <typename T>
    static bool SaveDataAsync(const T& data, std::string_view fileName, bool isCacheStream, TypeSave type) {
        return SaveData(data, fileName, isCacheStream, type);
    }

    // The awaitable load: the same work as LoadData, done on the main thread
    // when the awaiting routine reaches it, between the "Start Load " and
    // "End Load " log lines.
    template <typename T>
    static engine::Task<std::shared_ptr<T>> LoadDataAsync(std::string fileName, bool isCacheStream, TypeSave type) {
        engine::Log::Info("Start Load " + fileName);
        std::shared_ptr<T> record;
        switch (type) {
        case TypeSave::Encryption:
            record = co_await DeserializeObjectFromFileAsync<T>(fileName, std::string(PASSWORD), isCacheStream);
            break;
        case TypeSave::None:
            record = co_await DeserializeObjectFromFileAsync<T>(fileName, std::string(), isCacheStream);
            break;
        default: LogUnknownMode(fileName, type); break;
        }
        engine::Log::Info("End Load " + fileName);
        co_return record;
    }

    template <typename T>
    static engine::Task<std::shared_ptr<T>> DeserializeObjectFromFileAsync(std::string fileName, std::string password,
                                                                           bool cacheStream) {
        co_return DeserializeObjectFromFile<T>(fileName, password, cacheStream);
    }

    // The record's JSON text as UTF-8 bytes (empty password) or enciphered.
    template <typename T>
    static bool SerializeObjectToFile(const T& data, std::string_view fileName, std::string_view password,
                                      bool cacheStream) {
        return SaveTextFile(SaveSetting.SerializeObject(data), fileName, password, cacheStream);
    }

    template <typename T>
    static bool SerializeObjectToFile(const std::shared_ptr<T>& data, std::string_view fileName,
                                      std::string_view password, bool cacheStream) {
        if (!data) return false;
        return SerializeObjectToFile(*data, fileName, password, cacheStream);
    }

    // Missing or empty file: logs "<file name> not exist, returning null".
    // Not named by its digest file: one warning. Undecipherable: two
    // warnings. Not valid JSON for the record: a warning. The last three
    // keep the damaged copy; all give null.
    template <typename T>
    static std::shared_ptr<T> DeserializeObjectFromFile(std::string_view fileName, std::string_view password,
                                                        bool cacheStream) {
        std::vector<std::uint8_t> stored;
        std::optional<std::string> text = LoadTextFile(fileName, password, cacheStream, stored);
        if (!text) return nullptr;
        try {
            const nlohmann::ordered_json j = engine::ParseJsonOrThrow<nlohmann::ordered_json>(*text);
            if (j.is_null()) return nullptr;
            auto record = std::make_shared<T>();
            j.get_to(*record);
            return record;
        } catch (const std::exception& e) {
            RejectFile(fileName, stored, e.what());
            return nullptr;
        }
    }

    // --- Byte files and streams -----------------------------------------

    // Writes the bytes as the whole content of the file. True when written or
    // queued.
    static bool SaveDataFS(std::span<const std::uint8_t> bytes, std::string_view fileName, bool cacheStream);
    // The whole content of the file; empty for a missing file (which is then
    // created empty), an empty file, an unreadable one (moved aside) or one
    // its digest file does not name (kept aside).
    static std::optional<std::vector<std::uint8_t>> LoadDataFS(std::string_view fileName, bool cacheStream);

    // The awaitable form of LoadDataFS.
    static engine::Task<std::optional<std::vector<std::uint8_t>>> LoadDataFSAsync(std::string fileName,
                                                                                 bool cacheStream);

    // Byte files are always enciphered with PASSWORD.
    static bool SaveDataBytes(std::span<const std::uint8_t> bytes, std::string_view fileName, bool cacheStream);
    static std::optional<std::vector<std::uint8_t>> LoadDataBytes(std::string_view fileName, bool cacheStream);
    static bool ByteToFile(std::span<const std::uint8_t> bytes, std::string_view fileName,
                           std::string_view password, bool cacheStream);
    static std::optional<std::vector<std::uint8_t>> ByteFromFile(std::string_view fileName,
                                                                 std::string_view password, bool cacheStream);

    // Drops the file's cached stream, then deletes the file and its digest
    // file when they exist. An empty name does nothing.
    static void DeleteFile(std::string_view fileName);

    // The persistent data folder + "/" + the name.
    static std::string GetWritablePath(std::string_view fileName);

    // A whole file by path (relative paths inside the persistent folder);
    // empty when the path is empty or the file is missing.
    static std::optional<std::vector<std::uint8_t>> LoadFile(const std::string& path, bool isAbsolute);
    // Writes the whole file; the full path, or empty when the path is empty
    // or the write failed.
    static std::optional<std::string> SaveFile(std::span<const std::uint8_t> bytes, const std::string& path,
                                               bool isAbsolute);

    // True while the file name has a cached stream.
    static bool HasCachedStream(std::string_view fileName);
    // Forgets every cached stream and every digest known, as a fresh launch
    // holds none.
    static void ClearCachedStreams();
    // Whether the file (or its cached stream) is there; false for a name
    // that cannot be used.
    static bool Exists(std::string_view fileName);

private:
    // Save files are written with the writer's default setting: every member.
    static inline const JsonWriterSetting SaveSetting{};

    // The cached stream of one file name: the file it belongs to and the
    // content it holds.
    struct CachedStream {
        std::string path;
        std::vector<std::uint8_t> content;
    };
    // Cached streams by the file name exactly as the caller gave it.
    static std::map<std::string, CachedStream, std::less<>>& dicStream();
    static void EraseStream(std::string_view fileName);
    static CachedStream* FindStream(std::string_view fileName, const std::string& path);

    // The digest of the content each file (by full path) holds as this run
    // last read or wrote it; none for a file that holds nothing to trust
    // (missing, damaged, moved aside).
    static std::map<std::string, std::optional<SaveDigest>, std::less<>>& knownDigests();
    // Writes the bytes as the file's whole content, behind its digest file.
    static bool WriteChecked(const std::string& path, std::vector<std::uint8_t> bytes);
    // The file's content as LoadDataFS gives it. `rejected` tells a file that
    // is there but was kept or moved aside (its line logged) from a missing
    // or empty one.
    static std::optional<std::vector<std::uint8_t>> LoadStoredFS(std::string_view fileName, bool cacheStream,
                                                                 bool& rejected);

    // The full path of a file name that stays inside the persistent folder;
    // empty (with an error line) for an empty name, an absolute one or one
    // that climbs out with "..".
    static std::optional<std::string> ResolvePath(std::string_view fileName);

    static bool SaveTextFile(const std::string& text, std::string_view fileName, std::string_view password,
                             bool cacheStream);
    // The record's text, or empty after logging why there is none. `stored`
    // receives the file's bytes.
    static std::optional<std::string> LoadTextFile(std::string_view fileName, std::string_view password,
                                                   bool cacheStream, std::vector<std::uint8_t>& stored);
    // Logs why the file's content cannot be used and keeps a copy of it aside.
    static void RejectFile(std::string_view fileName, std::span<const std::uint8_t> stored,
                           const std::string& reason);
    static void KeepDamagedCopy(std::string_view fileName, std::span<const std::uint8_t> stored);
    // Writes the copy that KeepDamagedCopy keeps, without a line; false when it cannot.
    static bool WriteDamagedCopy(std::string_view fileName, std::span<const std::uint8_t> stored);
    static void MoveUnreadableAside(std::string_view fileName, const std::string& path);
    // Removes the file's digest file, when there is one.
    static void RemoveDigestFile(std::string_view fileName, const std::string& path);
    static void LogUnknownMode(std::string_view fileName, TypeSave type);
};

} // namespace master
