#pragma once
// The SDK layer's picture downloads: images fetched by URL as textures, one
// download at a time, later requests waiting in arrival order. Every
// downloaded image is kept as a file in the download cache folder, and a
// later request for the same URL is served from that file. Cached files
// never expire. Only https:// addresses are fetched. Also: sprites of
// textures, and textures saved to and read from the persistent data folder.
//
// A component of an SDK scene object; the first one created is Instance.
// Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/net/HttpClient.h"
#include "level_data/cache/Object4Imageloadder.h"

namespace zentrik::sdk {

class ImageLoader : public engine::Component {
    COMPONENT(zentrik::sdk, ImageLoader)
public:
    // The social network's profile pictures: this host, then
    // "/{fbId}/picture?width={w}&height={h}".
    static constexpr const char* kProfilePictureHost = "https://graph.facebook.com";
    // The longest file name the file systems the game runs on accept, in
    // bytes; a longer cache name is replaced by a hash of the URL.
    static constexpr std::size_t kMaxFileNameBytes = 255;
    // A URL's ending counts as a file extension when 2 to 4 letters or
    // digits follow its last dot.
    static constexpr std::size_t kShortestExtension = 2;
    static constexpr std::size_t kLongestExtension = 4;

    using SpriteAction = std::function<void(engine::Sprite)>;
    using TextureAction = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    static inline engine::Ref<ImageLoader> Instance;

    // An image routine is running.
    bool isloading = false;
    // Image requests waiting, in arrival order.
    std::vector<Object4Imageloadder> listLoad;

    // Hands the request to Instance (dropped without one).
    static void loadImageTexture(const std::string& url, int w = 100, int h = 100, onLoadImageTexture cb = nullptr);
    // Starts the image routine, or queues the request while one runs.
    void _loadimageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
    // Loads a social-network profile picture and hands `s` a sprite of it.
    static void loadImageFB(const std::string& fbId, SpriteAction s, int w = 160, int h = 160);

    // The cached file `name` as a texture into cbLoad (null when missing);
    // nothing without cbLoad. w and h are not used.
    void loadTexttureFromCache(const std::string& name, int w, int h, TextureAction cbLoad);
    // Writes the texture's image to the cache folder under `name`.
    void saveTextturetocache(const std::shared_ptr<engine::Texture2D>& texture, const std::string& name);
    // Writes the texture's image to the persistent data folder as name + ".png".
    static void SaveTexture(const std::shared_ptr<engine::Texture2D>& texture, const std::string& name);

    // A sprite of the persistent data folder's file name + ".png"; nothing
    // when it is missing.
    static void LoadSprite(const std::string& name, int width, int height, SpriteAction action);
    // As above when `name` is not empty; with an empty name a web address
    // `path` is downloaded, handed over as a sprite and saved.
    static engine::Routine LoadSprite(std::string path, std::string name, int width, int height, SpriteAction action);

    // A sprite over the whole texture with its pivot at the lower-left
    // corner; no sprite for a missing texture.
    static engine::Sprite CreateSprite(const std::shared_ptr<engine::Texture2D>& texture);

    // The cache file name of a URL.
    static std::string url2nameData(const std::string& url, int typeData);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine coDownloadImage(std::string url, onLoadImageTexture cb);
    engine::Routine coLoadFromCache(std::string file, TextureAction cbLoad);
    // The texture of a local file, handed over in the next frame, as a web
    // request of the file would be; null when it cannot be read as an image.
    static engine::Task<std::shared_ptr<engine::Texture2D>> readTextureFile(std::string file);
    static bool writeTexture(const std::shared_ptr<engine::Texture2D>& texture, const std::string& folder,
                             const std::string& path, std::string& error);

    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace zentrik::sdk
