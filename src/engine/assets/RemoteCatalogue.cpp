/*
 * Reads a server's catalogue, fetches the files it lists for one label and puts them into the
 * cache as one folder. Control passes from FetchCatalogue to OnCatalogue, which sends one request
 * per file, then through OnFile for each answer to WriteLabel once the last body is in. Failures
 * go through Fail, and both outcomes meet in End, which reports once. The static functions hold
 * the rules for names, sizes and cache paths, and LabelDownload relies on FilesOf having applied
 * them before it uses a file name in a URL or a path.
 */
#include "engine/assets/RemoteCatalogue.h"

#include <set>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/loop/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/text/JsonParse.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The staging folder of a label's download: a dot starts it, which no plain
// label does, so it never stands for a label.
constexpr std::string_view kStagingPrefix = ".download-";

// Explicit ASCII ranges keep the answer independent of the locale. Path separators, ':' and the
// bytes of non-ASCII UTF-8 text all fall outside them.
bool IsNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ' ';
}

} // namespace

bool RemoteCatalogue::IsPlainName(std::string_view name) {
    // The empty test has to come first, since front() on an empty view is undefined.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (const char c : name)
        if (!IsNameByte(c)) return false;
    return true;
}

std::string RemoteCatalogue::EncodePathPart(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // Plain char may be signed: a byte above 0x7f would then shift to a negative index into
        // kHex. With the cast, a space (0x20) gives digits 2 and 0, so "Level 3.bytes" becomes
        // "Level%203.bytes".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

std::optional<std::vector<CatalogueFile>> RemoteCatalogue::FilesOf(std::string_view catalogueText,
                                                                   std::string_view label, std::size_t maxFileBytes,
                                                                   std::string& reason) {
    // Each reason below is the tail of a sentence: OnCatalogue puts "the catalogue" and its URL in
    // front of it.
    std::string problem;
    const nlohmann::json catalogue = ParseJson(catalogueText, &problem, kMaxCatalogueBytes);
    if (catalogue.is_discarded()) {
        reason = "is not JSON (" + problem + ")";
        return std::nullopt;
    }
    // contains must precede each operator[] here, because on a const json object operator[] with a
    // missing key is undefined.
    if (!catalogue.is_object() || !catalogue.contains("labels") || !catalogue["labels"].is_object()) {
        reason = "has no \"labels\" object";
        return std::nullopt;
    }
    const nlohmann::json& labels = catalogue["labels"];
    const auto entry = labels.find(std::string(label));
    if (entry == labels.end() || !entry->is_object() || !entry->contains("files") || !(*entry)["files"].is_array()) {
        reason = "lists no files for the label \"" + std::string(label) + "\"";
        return std::nullopt;
    }
    const nlohmann::json& list = (*entry)["files"];
    // An empty list is refused as well: with no file to request, no answer would ever arrive to
    // bring the download to its end.
    if (list.empty() || list.size() > kMaxLabelFiles) {
        reason = "lists " + std::to_string(list.size()) + " files for the label \"" + std::string(label) + "\"";
        return std::nullopt;
    }
    std::vector<CatalogueFile> files;
    std::set<std::string> names;
    std::size_t total = 0;
    for (const nlohmann::json& file : list) {
        // The parser stores only non-negative whole numbers as unsigned, so -1, 12.5 and "12" are
        // all turned down as sizes.
        if (!file.is_object() || !file.contains("name") || !file["name"].is_string() || !file.contains("size") ||
            !file["size"].is_number_unsigned()) {
            reason = "lists a file without a name and a size";
            return std::nullopt;
        }
        const std::string name = file["name"].get<std::string>();
        if (!IsPlainName(name)) {
            reason = "names a file that is not a plain name: \"" + name + "\"";
            return std::nullopt;
        }
        const std::uint64_t size = file["size"].get<std::uint64_t>();
        // Compared as 64 bits before the cast below, so a huge size can't shrink into range where
        // size_t is narrower.
        if (size > maxFileBytes) {
            reason = "gives \"" + name + "\" " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(maxFileBytes) + " a file may have";
            return std::nullopt;
        }
        // Two entries of one name would be written to the same staging file.
        if (!names.insert(name).second) {
            reason = "names \"" + name + "\" twice";
            return std::nullopt;
        }
        // Summed file by file, so the label is refused at the first entry that passes the cap: 40
        // MiB and then 30 MiB make 70 MiB, over the 64 allowed.
        total += static_cast<std::size_t>(size);
        if (total > kMaxLabelBytes) {
            reason = "gives the label more than " + std::to_string(kMaxLabelBytes) + " bytes";
            return std::nullopt;
        }
        files.push_back({name, static_cast<std::size_t>(size)});
    }
    return files;
}

fs::path RemoteCatalogue::LabelFolder(const fs::path& cache, std::string_view label) { return cache / std::string(label); }

bool RemoteCatalogue::IsCached(const fs::path& cache, std::string_view label) {
    // An empty cache path would turn the label into a path relative to the working directory.
    if (cache.empty() || !IsPlainName(label)) return false;
    std::error_code error;
    return fs::is_directory(LabelFolder(cache, label), error);
}

bool RemoteCatalogue::ClearCache(const fs::path& cache) {
    if (cache.empty()) return false;
    bool had = false;
    std::error_code error;
    // With the error argument, a cache folder that can't be opened yields an empty range, and the
    // answer is false.
    for (const fs::directory_entry& entry : fs::directory_iterator(cache, error)) {
        if (!entry.is_directory(error)) continue;
        const std::string name = entry.path().filename().string();
        // Files and folders with other names are left alone. Staging folders left behind are
        // removed too, but they don't count as a label in the result.
        if (!IsPlainName(name) && !name.starts_with(kStagingPrefix)) continue;
        had = had || IsPlainName(name);
        fs::remove_all(entry.path(), error);
    }
    return had;
}

void RemoteCatalogue::RemoveLabel(const fs::path& cache, std::string_view label) {
    // The name check matters most here: an empty label would make the path the cache folder
    // itself, and ".." its parent, and remove_all would delete either one whole.
    if (cache.empty() || !IsPlainName(label)) return;
    std::error_code error;
    fs::remove_all(LabelFolder(cache, label), error);
}

// --- one label's download ----------------------------------------------------------

std::shared_ptr<LabelDownload> LabelDownload::Start(std::string label, Where where, Done done) {
    // The constructor is private, which rules out make_shared. The shared_ptr must exist before
    // FetchCatalogue runs, because weak_from_this yields an empty pointer until the object has an
    // owner.
    std::shared_ptr<LabelDownload> download(new LabelDownload(std::move(label), std::move(where), std::move(done)));
    download->FetchCatalogue();
    return download;
}

LabelDownload::LabelDownload(std::string label, Where where, Done done)
    : label_(std::move(label)), where_(std::move(where)), done_(std::move(done)),
      http_(std::make_unique<HttpClient>()) {}

// Defined here, where HttpClient is a complete type, as the unique_ptr needs that to delete it.
LabelDownload::~LabelDownload() = default;

void LabelDownload::FetchCatalogue() {
    HttpRequest request = HttpRequest::Get(where_.catalogueUrl);
    request.httpsOnly = true;
    request.maxBodyBytes = RemoteCatalogue::kMaxCatalogueBytes;
    request.timeoutSeconds = RemoteCatalogue::kTransferTimeoutSeconds;
    // The callbacks hold a weak pointer because the download owns the client: a strong one could
    // keep the download alive through its own pending requests, and dropping the last owner would
    // no longer stop it.
    std::weak_ptr<LabelDownload> self = weak_from_this();
    http_->Send(std::move(request), [self](HttpResponse response) {
        if (auto download = self.lock()) download->OnCatalogue(std::move(response));
    });
}

void LabelDownload::OnCatalogue(HttpResponse response) {
    if (ended_) return;
    if (!response.succeeded()) {
        Fail("the catalogue " + where_.catalogueUrl + " could not be fetched: " + response.error);
        return;
    }
    std::string reason;
    std::optional<std::vector<CatalogueFile>> files =
        RemoteCatalogue::FilesOf(response.text(), label_, where_.maxFileBytes, reason);
    if (!files) {
        Fail("the catalogue " + where_.catalogueUrl + " " + reason);
        return;
    }
    files_ = std::move(*files);
    // One slot per file, made before any request goes out, lets answers arrive in any order and
    // still land beside their catalogue entry.
    bodies_.assign(files_.size(), {});
    std::weak_ptr<LabelDownload> self = weak_from_this();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        HttpRequest request = HttpRequest::Get(where_.labelUrl + "/" + RemoteCatalogue::EncodePathPart(files_[i].name));
        request.httpsOnly = true;
        // A body longer than the catalogue says is cut there and fails.
        request.maxBodyBytes = files_[i].size;
        request.timeoutSeconds = RemoteCatalogue::kTransferTimeoutSeconds;
        http_->Send(std::move(request), [self, i](HttpResponse answer) {
            if (auto download = self.lock()) download->OnFile(i, std::move(answer));
        });
    }
}

void LabelDownload::OnFile(std::size_t index, HttpResponse response) {
    // One failed file ends the whole download, so answers of its siblings may still turn up
    // afterwards.
    if (ended_) return;
    const CatalogueFile& file = files_[index];
    if (!response.succeeded()) {
        Fail("\"" + file.name + "\" could not be fetched: " + response.error);
        return;
    }
    // Catches a body shorter than the catalogue states, which the request's upper limit can't
    // notice.
    if (response.body.size() != file.size) {
        Fail("\"" + file.name + "\" came with " + std::to_string(response.body.size()) + " bytes where the catalogue gives " +
             std::to_string(file.size));
        return;
    }
    // With three files answering in the order 2, 0, 1, received_ reaches 3 at the last of them and
    // the label is written then.
    bodies_[index] = std::move(response.body);
    if (++received_ == files_.size()) WriteLabel();
}

void LabelDownload::WriteLabel() {
    std::error_code error;
    fs::create_directories(where_.cache, error);
    const fs::path staging = where_.cache / (std::string(kStagingPrefix) + label_);
    // Clears what an interrupted download may have left, so no stale file ends up in the label.
    // Only the error of the next call counts, since each call sets the code anew.
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    if (error) {
        Fail("the cache folder " + staging.string() + " cannot be made: " + error.message());
        return;
    }
    std::vector<FileWrite> writes;
    std::vector<std::string> paths;
    // All paths are built before the first FileWrite is made, and both paths and bodies_ outlast
    // the write, so an entry may refer to them without copying.
    paths.reserve(files_.size());
    for (std::size_t i = 0; i < files_.size(); ++i) paths.push_back((staging / files_[i].name).string());
    for (std::size_t i = 0; i < files_.size(); ++i) writes.push_back({paths[i], bodies_[i], false});
    for (const bool written : WriteFilesAtomic(writes)) {
        if (!written) {
            fs::remove_all(staging, error);
            Fail("its files could not be written into the cache folder");
            return;
        }
    }
    // Failures before this step leave an earlier copy of the label untouched.
    const fs::path target = RemoteCatalogue::LabelFolder(where_.cache, label_);
    // A rename can't be relied on to replace a folder that has files in it, so the old copy goes
    // first. If it can't be removed, the rename reports the failure.
    fs::remove_all(target, error);
    fs::rename(staging, target, error);
    if (error) {
        fs::remove_all(staging, error);
        Fail("it could not be put in place in the cache folder");
        return;
    }
    End(true);
}

void LabelDownload::Fail(const std::string& why) {
    Log::Warning("Addressables: the label \"" + label_ + "\" was not downloaded: " + why);
    End(false);
}

void LabelDownload::End(bool ok) {
    if (ended_) return;
    // Set before CancelAll, so that an answer delivered while cancelling is already ignored.
    ended_ = true;
    bodies_.clear();
    // The rest of the transfers stop; their answers are dropped.
    http_->CancelAll();
    // Done may drop the last owner of this download: it runs from the frame
    // loop, not from within an answer of the client it owns.
    Done done = std::move(done_);
    // Keeps the download and its client alive until the delayed call has run, even if the owner
    // lets go in the meantime. It is released only after done returns.
    std::shared_ptr<LabelDownload> keep = shared_from_this();
    Engine::Current().DelayedCall(0.0f, [done = std::move(done), keep, ok]() mutable {
        if (done) done(ok);
        keep.reset();
    }, true);
}

} // namespace engine
