#pragma once
// The remote catalogue: the labels an asset server offers over HTTPS and the
// download of one label's files into the device's download cache.
//
// The catalogue is one JSON file, RemoteCatalogue::kCatalogueName, at the
// catalogue location:
//   { "labels": { "<label>": { "files": [ {"name": "Level 3.bytes", "size": 1234}, ... ] } } }
// and each file of a label is served at the label's location, "/", and the
// file's name (percent-encoded). A plain HTTPS file server serves a folder
// written that way (levelgen writes one for the level bundles).
//
// Everything from the server is checked before a byte is written: the
// catalogue must be JSON within its size cap, a label and every file name
// must be a plain name (letters, digits, " ", "_", "-", "." and no leading
// dot: never a path), each file within its cap and exactly its stated size.
// A label lands in the cache folder whole or not at all: its files are
// written into a staging folder of the cache, which is then renamed into
// place. Any failure ends the download with one warning line and writes
// nothing outside the cache folder.
//
// Main thread only; the transfers run on the HTTP client's worker.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;
struct HttpResponse;

struct CatalogueFile {
    std::string name;
    std::size_t size = 0;
};

class RemoteCatalogue {
public:
    RemoteCatalogue() = delete;

    // The catalogue's file name at the catalogue location.
    static constexpr const char* kCatalogueName = "catalog.json";
    // Largest catalogue taken, in bytes: it lists some labels of some files.
    static constexpr std::size_t kMaxCatalogueBytes = std::size_t{1} * 1024 * 1024;
    // Most bytes one label may bring: level bundles are some kilobytes each;
    // the whole label is held in memory until it is written.
    static constexpr std::size_t kMaxLabelBytes = std::size_t{64} * 1024 * 1024;
    // Most files one label may list.
    static constexpr std::size_t kMaxLabelFiles = 4096;
    // Longest label or file name taken.
    static constexpr std::size_t kMaxNameLength = 128;
    // Seconds one transfer (the catalogue, a file) may take.
    static constexpr float kTransferTimeoutSeconds = 30.0f;

    // Whether name can stand as one folder or file name in the cache: not
    // empty, at most kMaxNameLength, of letters, digits, ' ', '_', '-' and
    // '.', and not starting with '.' (so never "." or "..").
    static bool IsPlainName(std::string_view name);
    // The name with every byte but letters, digits, '-', '_' and '.'
    // percent-encoded, for use in a URL path.
    static std::string EncodePathPart(std::string_view name);

    // The files the catalogue lists for label, each no larger than
    // maxFileBytes; nullopt with the reason when the text is not a
    // catalogue, lacks the label or lists a file that is not safe to keep.
    static std::optional<std::vector<CatalogueFile>> FilesOf(std::string_view catalogueText, std::string_view label,
                                                             std::size_t maxFileBytes, std::string& reason);

    // Where a downloaded label lies in the cache folder.
    static std::filesystem::path LabelFolder(const std::filesystem::path& cache, std::string_view label);
    // Whether the cache folder holds the label.
    static bool IsCached(const std::filesystem::path& cache, std::string_view label);
    // Removes every downloaded label from the cache folder; false when it
    // held none.
    static bool ClearCache(const std::filesystem::path& cache);
    // Removes one label from the cache folder.
    static void RemoveLabel(const std::filesystem::path& cache, std::string_view label);
};

// One label's download: the catalogue, then the label's files, then the
// write into the cache. Done runs once on the main thread with whether the
// label is in the cache now, unless the download is destroyed first (which
// stops its transfers).
class LabelDownload : public std::enable_shared_from_this<LabelDownload> {
public:
    using Done = std::function<void(bool)>;

    struct Where {
        std::string catalogueUrl;
        // The label's location: its files are this, "/", the name.
        std::string labelUrl;
        std::filesystem::path cache;
        std::size_t maxFileBytes = 0;
    };

    static std::shared_ptr<LabelDownload> Start(std::string label, Where where, Done done);
    ~LabelDownload();
    LabelDownload(const LabelDownload&) = delete;
    LabelDownload& operator=(const LabelDownload&) = delete;

private:
    LabelDownload(std::string label, Where where, Done done);
    void FetchCatalogue();
    void OnCatalogue(HttpResponse response);
    void OnFile(std::size_t index, HttpResponse response);
    void WriteLabel();
    void Fail(const std::string& why);
    void End(bool ok);

    std::string label_;
    Where where_;
    Done done_;
    std::unique_ptr<HttpClient> http_;
    std::vector<CatalogueFile> files_;
    std::vector<std::vector<std::uint8_t>> bodies_;
    std::size_t received_ = 0;
    bool ended_ = false;
};

} // namespace engine
