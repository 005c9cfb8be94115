/*
 * Turns record text and raw bytes into files of the persistent data folder and back. A save
 * enciphers its content when a password is given, then SaveDataFS resolves the name, writes the
 * file with its digest and updates the cached stream. A load goes the other way through
 * LoadStoredFS, which checks the digest of what it reads from disk before the content is
 * deciphered. Two static maps are shared along these paths, cached streams by file name and
 * digests by full path, so code that replaces or removes a record file must keep both in step.
 * LoadFile and SaveFile use neither map.
 */
#include "core/SaveLoadUtil.h"

#include <filesystem>
#include <system_error>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"

namespace master {

namespace fs = std::filesystem;

namespace {

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

// Built on first use, so it does not depend on the order in which statics of different sources are
// set up. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, SaveLoadUtil::CachedStream, std::less<>>& SaveLoadUtil::dicStream() {
    static std::map<std::string, CachedStream, std::less<>> streams;
    return streams;
}

// The pointer stays good until its entry is erased, as std::map does not move its entries. A
// look-up can itself erase a stale entry.
SaveLoadUtil::CachedStream* SaveLoadUtil::FindStream(std::string_view fileName, const std::string& path) {
    auto& streams = dicStream();
    auto it = streams.find(fileName);
    if (it == streams.end()) return nullptr;
    // A stream opened in another data folder is not this file.
    if (it->second.path != path) {
        streams.erase(it);
        return nullptr;
    }
    return &it->second;
}

// An absent entry and an empty one differ. Absent means this run has not dealt with the path yet,
// so WriteChecked asks TrustedDigestOf; empty means it is known that no digest is to be trusted,
// and nothing is asked.
std::map<std::string, std::optional<SaveDigest>, std::less<>>& SaveLoadUtil::knownDigests() {
    static std::map<std::string, std::optional<SaveDigest>, std::less<>> digests;
    return digests;
}

bool SaveLoadUtil::HasCachedStream(std::string_view fileName) { return dicStream().contains(fileName); }

// Only memory is cleared; files and queued writes are left alone.
void SaveLoadUtil::ClearCachedStreams() {
    dicStream().clear();
    knownDigests().clear();
}

bool SaveLoadUtil::Exists(std::string_view fileName) {
    const std::optional<std::string> path = ResolvePath(fileName);
    if (!path) return false;
    // Memory is asked before the disk, because a file saved for the first time may still be
    // waiting in the queue.
    if (FindStream(fileName, *path) || engine::IsQueued(*path)) return true;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(*path, ec);
    // The look-up of a missing file fails with "not found"; a file that
    // cannot even be looked at counts as there: loading it says why.
    return status.type() != fs::file_type::not_found;
}

void SaveLoadUtil::EraseStream(std::string_view fileName) {
    auto& streams = dicStream();
    if (auto it = streams.find(fileName); it != streams.end()) streams.erase(it);
}

std::string SaveLoadUtil::GetWritablePath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

std::optional<std::string> SaveLoadUtil::ResolvePath(std::string_view fileName) {
    const char* problem = nullptr;
    const fs::path name(fileName);
    if (fileName.empty()) {
        problem = "is empty";
    } else if (fileName.find('\0') != std::string::npos) {
        // System file calls end a name at the first NUL, so "a\0b" would open "a".
        problem = "holds a NUL character";
    } else if (name.has_root_path()) {
        problem = "is an absolute path";
    } else if (!name.has_filename()) {
        problem = "names a folder";
    } else {
        // Whole path parts are compared: "a/../b" is refused although it would end up inside the
        // folder, while "a..b" passes.
        for (const fs::path& part : name) {
            if (part == "..") problem = "climbs out of the data folder";
        }
    }
    if (problem) {
        engine::Log::Error("SaveLoadUtil: the file name \"" + std::string(fileName) + "\" " + problem +
                           "; nothing is read or written");
        return std::nullopt;
    }
    return GetWritablePath(fileName);
}

bool SaveLoadUtil::WriteChecked(const std::string& path, std::vector<std::uint8_t> bytes) {
    // Must come before the write, which moves the bytes away.
    const SaveDigest digest = DigestOf(bytes);
    auto& known = knownDigests();
    auto it = known.find(path);
    // A file this run has not read or written yet is read once for the
    // digest of what it holds, which the digest file keeps naming until the
    // new content is in place.
    if (it == known.end()) it = known.emplace(path, TrustedDigestOf(path, kMaxSaveFileBytes)).first;
    if (!WriteWithDigest(path, std::move(bytes), digest, it->second)) return false;
    // Reached only when the write was accepted. After a refusal the map still holds the digest of
    // the old content, and the next attempt passes that one again.
    it->second = digest;
    return true;
}

// The write comes first and the stream second, so a refused write leaves the cached content as it
// was. The bytes are copied, and the caller may drop its buffer afterwards.
bool SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t> bytes, std::string_view fileName, bool cacheStream) {
    const std::optional<std::string> path = ResolvePath(fileName);
    if (!path) return false;
    if (!WriteChecked(*path, {bytes.begin(), bytes.end()})) return false;
    // A stream of this file follows every write, also one made without the flag.
    if (CachedStream* stream = FindStream(fileName, *path)) {
        stream->content.assign(bytes.begin(), bytes.end());
    } else if (cacheStream) {
        dicStream()[std::string(fileName)] = CachedStream{*path, {bytes.begin(), bytes.end()}};
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> SaveLoadUtil::LoadDataFS(std::string_view fileName, bool cacheStream) {
    bool rejected = false;
    return LoadStoredFS(fileName, cacheStream, rejected);
}

std::optional<std::vector<std::uint8_t>> SaveLoadUtil::LoadStoredFS(std::string_view fileName, bool cacheStream,
                                                                    bool& rejected) {
    rejected = false;
    const std::optional<std::string> path = ResolvePath(fileName);
    if (!path) return std::nullopt;
    if (cacheStream) {
        // A hit skips both the disk and the digest check. An empty stream stands for a file that
        // was empty or has just been created, and gives null again. Without the flag the stored
        // content is read even if a stream exists.
        if (const CachedStream* stream = FindStream(fileName, *path)) {
            if (stream->content.empty()) return std::nullopt;
            return stream->content;
        }
    }

    std::error_code ec;
    // A write still queued is the file's content (ReadFile gives it).
    const fs::file_type type = engine::IsQueued(*path) ? fs::file_type::regular : fs::symlink_status(*path, ec).type();
    std::vector<std::uint8_t> content;
    // Tested before ec, since looking up a missing file can set ec too. The error branch is thus
    // left to files whose state cannot be learned; those are neither created nor moved.
    if (type == fs::file_type::not_found) {
        // A missing file is created empty, as opening it for writing would.
        if (!WriteChecked(*path, {})) return std::nullopt;
    } else if (ec) {
        engine::Log::Error("SaveLoadUtil: cannot look at " + std::string(fileName) + ": " + ec.message());
        return std::nullopt;
    } else {
        std::optional<std::vector<std::uint8_t>> read = engine::ReadFile(*path, kMaxSaveFileBytes);
        if (!read) {
            // There are no bytes in memory to copy, so the file itself is renamed.
            MoveUnreadableAside(fileName, *path);
            rejected = true;
            return std::nullopt;
        }
        content = std::move(*read);
        const SaveDigest digest = DigestOf(content);
        // Only Damaged is refused; with any other answer the content is accepted and its digest
        // becomes the known one.
        if (CheckDigest(*path, digest) == DigestCheck::Damaged) {
            // Nothing of it is to be named again: a save over it that is cut
            // short must not make it look good.
            knownDigests()[*path] = std::nullopt;
            const std::string name(fileName);
            // Here the bytes are at hand, so a copy is written and the file stays in place. Until
            // a save replaces it, later loads reject it again.
            const bool kept = WriteDamagedCopy(fileName, content);
            engine::Log::Warning("SaveLoadUtil: " + name + " does not match the digest kept beside it: it is damaged" +
                                 (kept ? "; kept a copy as " + name + std::string(kDamagedSuffix) : std::string()) +
                                 ", returning null");
            rejected = true;
            return std::nullopt;
        }
        knownDigests()[*path] = digest;
    }
    // Empty content is cached as well, so repeated cached loads of a new file stay off the disk.
    // Rejected files returned earlier and never become a stream.
    if (cacheStream) dicStream()[std::string(fileName)] = CachedStream{*path, content};
    if (content.empty()) return std::nullopt;
    return content;
}

bool SaveLoadUtil::SaveDataBytes(std::span<const std::uint8_t> bytes, std::string_view fileName, bool cacheStream) {
    return ByteToFile(bytes, fileName, PASSWORD, cacheStream);
}

std::optional<std::vector<std::uint8_t>> SaveLoadUtil::LoadDataBytes(std::string_view fileName, bool cacheStream) {
    return ByteFromFile(fileName, PASSWORD, cacheStream);
}

bool SaveLoadUtil::ByteToFile(std::span<const std::uint8_t> bytes, std::string_view fileName,
                              std::string_view password, bool cacheStream) {
    if (password.empty()) return SaveDataFS(bytes, fileName, cacheStream);
    // When enciphering fails, nothing has been written and the old file stays.
    const std::optional<std::vector<std::uint8_t>> cipher = EncryptionHelper::Encrypt(bytes, password, SALT);
    if (!cipher) return false;
    return SaveDataFS(*cipher, fileName, cacheStream);
}

std::optional<std::vector<std::uint8_t>> SaveLoadUtil::ByteFromFile(std::string_view fileName,
                                                                    std::string_view password, bool cacheStream) {
    bool rejected = false;
    std::optional<std::vector<std::uint8_t>> stored = LoadStoredFS(fileName, cacheStream, rejected);
    if (!stored) {
        // A rejected file has already logged its own line, and "not exist" would be untrue of it.
        if (!rejected) engine::Log::Info(std::string(fileName) + " not exist, returning null");
        return std::nullopt;
    }
    if (password.empty()) return stored;
    std::optional<std::vector<std::uint8_t>> plain = EncryptionHelper::DecryptToByte(*stored, password, SALT);
    // The copy gets the stored bytes, still enciphered, so it matches the file.
    if (!plain) KeepDamagedCopy(fileName, *stored);
    return plain;
}

bool SaveLoadUtil::SaveTextFile(const std::string& text, std::string_view fileName, std::string_view password,
                                bool cacheStream) {
    if (password.empty()) return SaveDataFS(BytesOf(text), fileName, cacheStream);
    const std::optional<std::vector<std::uint8_t>> cipher = EncryptionHelper::Encrypt(text, password, SALT);
    if (!cipher) return false;
    return SaveDataFS(*cipher, fileName, cacheStream);
}

std::optional<std::string> SaveLoadUtil::LoadTextFile(std::string_view fileName, std::string_view password,
                                                      bool cacheStream, std::vector<std::uint8_t>& stored) {
    bool rejected = false;
    std::optional<std::vector<std::uint8_t>> bytes = LoadStoredFS(fileName, cacheStream, rejected);
    if (!bytes) {
        if (!rejected) engine::Log::Info(std::string(fileName) + " not exist, returning null");
        return std::nullopt;
    }
    // Handed out before deciphering, so that DeserializeObjectFromFile can still pass the raw
    // bytes to RejectFile when the text turns out not to parse.
    stored = std::move(*bytes);
    if (password.empty()) return std::string(stored.begin(), stored.end());
    std::string text = EncryptionHelper::Decrypt(stored, password, SALT);
    // An empty text is the sign of failure here. No valid JSON text is empty, so a properly saved
    // record does not end up in this branch.
    if (text.empty()) {
        engine::Log::Warning("Can't decrypt file " + std::string(fileName));
        KeepDamagedCopy(fileName, stored);
        return std::nullopt;
    }
    return text;
}

void SaveLoadUtil::RejectFile(std::string_view fileName, std::span<const std::uint8_t> stored,
                              const std::string& reason) {
    engine::Log::Warning("SaveLoadUtil: " + std::string(fileName) + " does not hold a valid record (" + reason +
                         "), returning null");
    KeepDamagedCopy(fileName, stored);
}

// The copy gets no digest and no cached stream. Its name is fixed, "a.ssv" gives "a.ssv.damaged",
// so a newer copy takes the place of an older one. It is queued ahead of the save the caller makes
// next.
bool SaveLoadUtil::WriteDamagedCopy(std::string_view fileName, std::span<const std::uint8_t> stored) {
    const std::optional<std::string> path = ResolvePath(fileName);
    if (!path) return false;
    return engine::WriteFileQueued(*path + std::string(kDamagedSuffix), {stored.begin(), stored.end()});
}

void SaveLoadUtil::KeepDamagedCopy(std::string_view fileName, std::span<const std::uint8_t> stored) {
    if (!WriteDamagedCopy(fileName, stored)) return;
    const std::string name(fileName);
    engine::Log::Warning("SaveLoadUtil: kept a copy of the unusable file " + name + " as " + name +
                         std::string(kDamagedSuffix));
}

void SaveLoadUtil::RemoveDigestFile(std::string_view fileName, const std::string& path) {
    // Set to empty rather than erased, so the next save does not read the path again for an old
    // digest.
    knownDigests()[path] = std::nullopt;
    std::error_code ec;
    // A digest file that is not there is no error: remove returns false and leaves ec clear.
    fs::remove(DigestPathOf(path), ec);
    if (ec)
        engine::Log::Error("SaveLoadUtil: cannot delete the digest file of " + std::string(fileName) + ": " +
                           ec.message());
}

void SaveLoadUtil::MoveUnreadableAside(std::string_view fileName, const std::string& path) {
    EraseStream(fileName);
    // A write still queued for either name could otherwise land after the rename and undo it.
    engine::FinishQueuedWrites();
    const std::string name(fileName);
    const std::string aside = path + std::string(kDamagedSuffix);
    std::error_code ec;
    // An earlier copy has to go first, as a rename cannot replace a folder that holds files, and
    // what could not be read may be a folder. The outcome of this call is not looked at; the
    // rename sets ec anew and decides.
    fs::remove_all(aside, ec);
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("SaveLoadUtil: cannot move the unreadable file " + name + " aside: " + ec.message());
        return;
    }
    engine::Log::Warning("SaveLoadUtil: moved the unreadable file " + name + " aside as " + name +
                         std::string(kDamagedSuffix));
    // Its digests name content that is no longer there.
    RemoveDigestFile(fileName, path);
}

void SaveLoadUtil::DeleteFile(std::string_view fileName) {
    if (fileName.empty()) return;
    // Dropped before the disk is touched, so that even after a failed delete no load is served
    // from memory.
    EraseStream(fileName);
    const std::optional<std::string> path = ResolvePath(fileName);
    if (!path) return;
    // A write still queued would bring the file back.
    engine::FinishQueuedWrites();
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) {
        engine::Log::Error("SaveLoadUtil: cannot delete " + std::string(fileName) + ": " + ec.message());
        return;
    }
    // Done only once the file is gone; a file that could not be deleted keeps its digest. A file
    // that was already missing also gets here, which clears away a leftover digest file.
    RemoveDigestFile(fileName, *path);
}

std::optional<std::vector<std::uint8_t>> SaveLoadUtil::LoadFile(const std::string& path, bool isAbsolute) {
    if (path.empty()) return std::nullopt;
    std::optional<std::string> full = isAbsolute ? std::optional<std::string>(path) : ResolvePath(path);
    if (!full) return std::nullopt;
    return engine::ReadFile(*full, kMaxByteFileBytes);
}

// Written as given, with no cipher or digest, and the cached streams are not updated. Using it on
// a record file would leave that file's stream and digest naming the old content.
std::optional<std::string> SaveLoadUtil::SaveFile(std::span<const std::uint8_t> bytes, const std::string& path,
                                                  bool isAbsolute) {
    if (path.empty()) return std::nullopt;
    std::optional<std::string> full = isAbsolute ? std::optional<std::string>(path) : ResolvePath(path);
    if (!full || !engine::WriteFileAtomic(*full, bytes)) return std::nullopt;
    return full;
}

// The mode is printed as a number, because a value that gets here matches none of the handled
// names.
void SaveLoadUtil::LogUnknownMode(std::string_view fileName, TypeSave type) {
    engine::Log::Error("SaveLoadUtil: unknown save mode " + std::to_string(static_cast<int>(type)) + " for " +
                       std::string(fileName) + "; nothing is read or written");
}

} // namespace master

namespace master {

// The name is taken by value because a coroutine keeps its parameters in its own frame; a view
// could outlive the caller's string. The load itself runs in one go, without suspending.
engine::Task<std::optional<std::vector<std::uint8_t>>> SaveLoadUtil::LoadDataFSAsync(std::string fileName,
                                                                                    bool cacheStream) {
    co_return LoadDataFS(fileName, cacheStream);
}

} // namespace master
