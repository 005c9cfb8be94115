/*
 * Loads pictures as textures or sprites from the web, the download cache or the persistent data
 * folder, and stores downloaded ones for later. loadImageTexture runs one download at a time:
 * isloading marks a running one, listLoad keeps the requests behind it, and a routine takes the
 * next when it ends. A cache hit skips the download, because url2nameData turns the same URL into
 * the same file name again. Both LoadSprite forms and loadTexttureFromCache work outside that
 * queue.
 */
#include "level_data/cache/ImageLoader.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <utility>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Base64.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/FileHandler.h"
#include "level_data/cache/SafePath.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

using engine::Log;
using engine::Texture2D;

namespace {

// Name of the sprite of a texture that has none.
constexpr const char* kUnnamedTextureSprite = "texture";

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsWebAddress(const std::string& path) {
    // Matches anywhere in the text, not just at its start, and ignores case.
    const std::string lower = Lower(path);
    return lower.find("http://") != std::string::npos || lower.find("https://") != std::string::npos ||
           lower.find("www") != std::string::npos;
}

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0xA7 becomes "a7"; the 32-byte digest gives 64 characters.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

} // namespace

void ImageLoader::Awake() {
    if (!Instance) Instance = this;
    listLoad.clear();
    http_ = std::make_unique<engine::HttpClient>();
}

void ImageLoader::OnDestroy() {
    // Downloads still running are dropped with the loader; their callbacks never run.
    http_.reset();
}

// ------------------------------------------------------------- names

std::string ImageLoader::url2nameData(const std::string& url, int typeData) {
    std::string base = url;
    std::string extension;
    const std::size_t dot = url.rfind('.');
    if (dot != std::string::npos) {
        const std::size_t after = url.size() - dot - 1;
        // Only letters and digits may follow the last dot. An address ending in "pic.png?x=1"
        // therefore has no extension: the whole URL is encoded and typeData picks the ending.
        const bool plain = std::all_of(url.begin() + static_cast<std::ptrdiff_t>(dot) + 1, url.end(),
                                       [](unsigned char c) { return std::isalnum(c) != 0; });
        if (after >= kShortestExtension && after <= kLongestExtension && plain) {
            base = url.substr(0, dot);
            extension = url.substr(dot);
        }
    }
    if (extension.empty()) extension = typeData == 0 ? ".txt" : typeData == 1 ? ".jpg" : ".dat";
    std::string name = engine::Base64Encode(std::string_view(base));
    // Base64 output may contain '/', which would split the name into folders.
    std::replace(name.begin(), name.end(), '/', '_');
    // Base64 makes 4 characters of every 3 bytes, so 240 bytes grow to 320; the hash keeps a long
    // name at 64 plus the extension. Changing this scheme would leave files already cached
    // unfound.
    if (name.size() + extension.size() > kMaxFileNameBytes) name = Sha256Hex(base);
    return name + extension;
}

// ------------------------------------------------------------ images

void ImageLoader::loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
    ImageLoader* loader = Instance.get();
    if (!loader) return;
    loader->_loadimageTexture(url, w, h, std::move(cb));
}

// w and h do not scale the picture: the routine is not given them, and they only travel along with
// a queued request.
void ImageLoader::_loadimageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
    if (!isloading) {
        isloading = true;
        // An inactive loader cannot run routines; it must not stay busy then.
        if (StartCoroutine(coDownloadImage(url, std::move(cb))) == 0) isloading = false;
        return;
    }
    Object4Imageloadder waiting;
    waiting.type = 0;
    waiting.url = url;
    waiting.wImg = w;
    waiting.hImg = h;
    waiting.cbTT = std::move(cb);
    waiting.spRender = nullptr;
    listLoad.push_back(std::move(waiting));
}

engine::Routine ImageLoader::coDownloadImage(std::string url, onLoadImageTexture cb) {
    // Type 1 gives the same name as DownLoadUtil::downloadImg with a short path, so a picture
    // fetched there is found here too.
    const std::string name = url2nameData(url, 1);
    const std::string file = DownLoadUtil::pathCache() + "/" + name;
    if (!FileHandler::isExist(file)) {
        SdkUtil::logd("travok: ImageLoader download " + url);
        engine::HttpRequest request = engine::HttpRequest::Get(url);
        request.httpsOnly = true;
        engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
        // Cleared before cb runs, so a picture requested from inside the callback can start at
        // once.
        isloading = false;
        // A failed request or a body that is no image is only logged, and cb is not called. On the
        // cached path below, cb runs even then, with a null texture.
        if (response.succeeded()) {
            std::shared_ptr<Texture2D> texture = Texture2D::FromImageFile(response.body, url);
            if (texture) {
                if (cb) cb(texture);
                // Saving also sets the filter and wrap modes on this same texture, which the
                // callback has already received.
                saveTextturetocache(texture, name);
            } else {
                SdkUtil::logd("travok: ImageLoader not an image " + url);
            }
        } else {
            SdkUtil::logd("travok: ImageLoader err=" + response.error);
        }
    } else {
        isloading = false;
        // Without a callback a cached picture is not even read.
        if (cb) {
            std::shared_ptr<Texture2D> texture = co_await readTextureFile(file);
            cb(std::move(texture));
        }
    }
    if (!listLoad.empty()) {
        Object4Imageloadder next = std::move(listLoad.front());
        listLoad.erase(listLoad.begin());
        loadImageTexture(next.url, next.wImg, next.hImg, std::move(next.cbTT));
    }
}

void ImageLoader::loadImageFB(const std::string& fbId, SpriteAction s, int w, int h) {
    // The size is part of the URL and so of the cache name: each width and height of a picture is
    // stored as its own file.
    const std::string url = std::string(kProfilePictureHost) + "/" + fbId + "/picture?width=" + std::to_string(w) +
                            "&height=" + std::to_string(h);
    loadImageTexture(url, w, h, [s = std::move(s)](std::shared_ptr<Texture2D> texture) {
        if (s) s(CreateSprite(texture));
    });
}

// ------------------------------------------------------------ cache files

engine::Task<std::shared_ptr<Texture2D>> ImageLoader::readTextureFile(std::string file) {
    engine::NextFrame next;
    // Puts the read, and with it the caller's callback, off to a later frame.
    co_await next;
    std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFile(file, FileHandler::kMaxFileBytes);
    if (!bytes) co_return nullptr;
    co_return Texture2D::FromImageFile(*bytes, "file://" + file);
}

// The size arguments are ignored. A missing file is reported by calling cbLoad with null.
void ImageLoader::loadTexttureFromCache(const std::string& name, int, int, TextureAction cbLoad) {
    if (!cbLoad) return;
    StartCoroutine(coLoadFromCache(DownLoadUtil::pathCache() + "/" + name, std::move(cbLoad)));
}

engine::Routine ImageLoader::coLoadFromCache(std::string file, TextureAction cbLoad) {
    if (!FileHandler::isExist(file)) {
        cbLoad(nullptr);
        co_return;
    }
    std::shared_ptr<Texture2D> texture = co_await readTextureFile(file);
    cbLoad(std::move(texture));
}

bool ImageLoader::writeTexture(const std::shared_ptr<Texture2D>& texture, const std::string& folder,
                               const std::string& path, std::string& error) {
    // The path is checked before the texture is touched, so a refused write leaves its modes as
    // they were. The texture must not be null here; both callers check it first.
    const std::optional<std::string> target = PathInsideFolder(folder, path);
    if (!target) {
        error = "refused to write outside " + folder + ": " + path;
        return false;
    }
    texture->filterMode = engine::FilterMode::Point;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    // The engine keeps a texture's image file as it came; that file is what is stored.
    if (texture->imageFile().empty()) {
        error = "the texture holds no image";
        return false;
    }
    if (!engine::WriteFileAtomic(*target, std::span<const std::uint8_t>(texture->imageFile()))) {
        error = "cannot write " + *target;
        return false;
    }
    return true;
}

void ImageLoader::saveTextturetocache(const std::shared_ptr<Texture2D>& texture, const std::string& name) {
    if (!texture) return;
    DownLoadUtil::checkDirecCache();
    const std::string folder = DownLoadUtil::pathCache();
    std::string error;
    if (!writeTexture(texture, folder, folder + "/" + name, error))
        Log::Error("travok: ImageLoader-saveTextturetocache err=" + error);
}

void ImageLoader::SaveTexture(const std::shared_ptr<Texture2D>& texture, const std::string& name) {
    if (!texture) return;
    // Goes to the persistent data folder, where LoadSprite looks by name. The ending is ".png"
    // whatever the format, as the image bytes are stored unconverted.
    const std::string folder = engine::Application::persistentDataPath();
    std::string error;
    if (!writeTexture(texture, folder, folder + "/" + name + ".png", error))
        Log::Error("travok: ImageLoader-SaveTexture err=" + error);
}

// ------------------------------------------------------------ sprites

engine::Sprite ImageLoader::CreateSprite(const std::shared_ptr<Texture2D>& texture) {
    // A null texture gives an empty sprite, so callers may pass on a failed load unchecked.
    if (!texture) return {};
    engine::Sprite sprite(texture->name.empty() ? std::string(kUnnamedTextureSprite) : texture->name,
                          engine::SpriteSize{static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    sprite.texture = texture;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite.pivot = {0.0f, 0.0f};
    return sprite;
}

void ImageLoader::LoadSprite(const std::string& name, int width, int height, SpriteAction action) {
    const std::string file = engine::Application::persistentDataPath() + "/" + name + ".png";
    // A missing file ends the call without running the action. A file that exists but cannot be
    // read still runs it, with the texture as constructed.
    if (!FileHandler::isExist(file)) return;
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->name = name;
    if (std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFile(file, FileHandler::kMaxFileBytes))
        texture->LoadImage(*bytes);
    if (action) action(CreateSprite(texture));
}

engine::Routine ImageLoader::LoadSprite(std::string path, std::string name, int width, int height, SpriteAction action) {
    // A name selects the stored file and path is then ignored; only an empty name leads to a
    // download.
    if (!name.empty()) {
        LoadSprite(name, width, height, std::move(action));
        co_return;
    }
    if (!IsWebAddress(path)) co_return;
    // The download belongs to this routine: it stops with the routine's owner.
    engine::HttpClient http;
    engine::HttpRequest request = engine::HttpRequest::Get(path);
    request.httpsOnly = true;
    engine::HttpResponse response = co_await http.SendAsync(std::move(request));
    // From here on a failure ends the routine silently, and the action is not called.
    if (!response.succeeded()) co_return;
    std::shared_ptr<Texture2D> texture = Texture2D::FromImageFile(response.body, path);
    if (!texture) co_return;
    if (action) action(CreateSprite(texture));
    SaveTexture(texture, name);
}

} // namespace zentrik::sdk
