// Pictures downloaded as textures and kept in the cache folder, against a
// loopback HTTPS server: later requests are served from the file, failures
// call nothing, requests wait their turn, names and writes stay safe.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "level_data/cache/ImageLoader.h"
#include "tests/game/level_data/download_cache_world.h"

using engine::LogCapture;
using engine::Texture2D;
using zentrik::sdk::ImageLoader;

namespace {

using TexturePtr = std::shared_ptr<Texture2D>;

// Exercises the image loader from request to texture to cached file, and then the way back from
// file to texture or sprite. A request is served from the cache, downloaded at once, or kept in
// listLoad while another download runs; a successful download is also saved under a name derived
// from its URL. A failed URL request never reaches its callback, so those tests wait for the
// loader to become idle instead of for an answer. Texture and sprite helpers are called directly
// to check their null, missing-file and folder rules.
class DownloadCacheImages : public DownloadCacheWorld {
protected:
    // Both parts are needed: one request can be running with nothing queued behind it, and a
    // queued one still has to be served.
    bool Idle() const { return !images->isloading && images->listLoad.empty(); }
    // Steps until the loader is idle and a few frames more (a failure calls nothing).
    void Settle() {
        // ASSERT_TRUE returns from the enclosing function, which is why Settle is void; a failure
        // here ends Settle but not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return Idle(); }));
        engine_.RunFrames(3);
    }
};

TEST_F(DownloadCacheImages, DownloadsATextureThenServesTheCachedFile) {
    const std::string url = server.Url("/img/icon.png");
    std::vector<TexturePtr> got;
    ImageLoader::loadImageTexture(url, 100, 100, [&got](TexturePtr t) { got.push_back(std::move(t)); });
    EXPECT_TRUE(images->isloading);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->width(), 64);
    EXPECT_EQ(got[0]->height(), 32);
    EXPECT_EQ(got[0]->format(), engine::ImageFileFormat::Png);
    // Saving to the cache switched the texture the callback received.
    EXPECT_EQ(got[0]->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(got[0]->wrapMode, engine::TextureWrapMode::Clamp);
    const std::string file = CacheFile(url, 1);
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    // The cached bytes equal the served ones exactly, so the picture is stored as received and not
    // encoded again.
    EXPECT_EQ(ReadText(file), testnet::PngFile(64, 32));
    EXPECT_EQ(FilesOnDisk().size(), 1u) << "no temporary file is left behind";

    // The same URL again: read from the file, in a later frame, no request.
    const int frame = engine_.time().frameCount;
    ImageLoader::loadImageTexture(url, 100, 100, [&got](TexturePtr t) { got.push_back(std::move(t)); });
    EXPECT_FALSE(images->isloading) << "a cache hit frees the loader at once";
    // Still one result right after the call, since even a cached picture is handed over in a later
    // frame.
    EXPECT_EQ(got.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
    EXPECT_GT(engine_.time().frameCount, frame);
    ASSERT_NE(got[1], nullptr);
    EXPECT_EQ(got[1]->width(), 64);
    EXPECT_EQ(server.Count("/img/icon.png"), 1);

    // Without a callback a cached file is not even read.
    ImageLoader::loadImageTexture(url);
    // Checked without stepping a frame, so the call must leave no running or queued work behind.
    EXPECT_TRUE(Idle());
}

TEST_F(DownloadCacheImages, UrlTooLongForAFileNameIsCachedUnderItsHash) {
    // Base64 turns 3 bytes into 4 characters, so the 400 letters alone would need more than 530,
    // well over the limit for a name.
    const std::string url = server.Url("/img/icon.png?sig=" + std::string(400, 'k'));
    int calls = 0;
    // The first round downloads and the second must find the file under the same hashed name,
    // which is why the server sees one request in total.
    for (int i = 0; i < 2; ++i) {
        ImageLoader::loadImageTexture(url, 10, 10, [&calls](TexturePtr t) {
            EXPECT_NE(t, nullptr);
            ++calls;
        });
        ASSERT_TRUE(StepUntil([&] { return calls == i + 1; }));
    }
    const std::string name = ImageLoader::url2nameData(url, 1);
    EXPECT_LE(name.size(), ImageLoader::kMaxFileNameBytes);
    EXPECT_TRUE(std::filesystem::exists(CacheFile(url, 1)));
    EXPECT_EQ(server.Count("/img/icon.png"), 1);
}

TEST_F(DownloadCacheImages, FailedDownloadsCallNothingAndCacheNothing) {
    const std::string plain = "http://127.0.0.1:" + std::to_string(server.port()) + "/img/icon.png";
    // Three kinds of failure: an address the server does not have, a reply that is not a picture,
    // and a scheme that is not fetched.
    const std::string urls[] = {server.Url("/missing"), server.Url("/img/not-a-picture.png"), plain};
    int calls = 0;
    for (const std::string& url : urls) {
        ImageLoader::loadImageTexture(url, 100, 100, [&calls](TexturePtr) { ++calls; });
        // There is no callback to wait for, so the loader has to finish before the counter and the
        // disk say anything.
        Settle();
        EXPECT_FALSE(std::filesystem::exists(CacheFile(url, 1))) << url;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.Count("/img/icon.png"), 0) << "the plain address was never sent";
    EXPECT_TRUE(FilesOnDisk().empty());
}

TEST_F(DownloadCacheImages, RequestsInTheSameFrameWaitTheirTurn) {
    std::vector<std::string> order;
    ImageLoader::loadImageTexture(server.Url("/img/icon.png"), 100, 100, [&order](TexturePtr) { order.push_back("icon"); });
    ImageLoader::loadImageTexture(server.Url("/img/other"), 40, 50, [&order](TexturePtr t) {
        // The picture is 8 wide although 40 was asked for, so the requested size does not rescale
        // the texture.
        EXPECT_EQ(t->width(), 8);
        order.push_back("other");
    });
    // The first request is already being loaded and is not listed, so the only entry is the second
    // one, with its arguments unchanged.
    ASSERT_EQ(images->listLoad.size(), 1u);
    const auto& waiting = images->listLoad[0];
    EXPECT_EQ(waiting.type, 0);
    EXPECT_EQ(waiting.url, server.Url("/img/other"));
    EXPECT_EQ(waiting.wImg, 40);
    EXPECT_EQ(waiting.hImg, 50);
    EXPECT_FALSE(waiting.spRender);
    // Nothing is sent for a request while it waits.
    EXPECT_EQ(server.Count("/img/other"), 0);

    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"icon", "other"}));
    // An image without an extension is cached under ".jpg".
    EXPECT_EQ(CacheFile(server.Url("/img/other"), 1).substr(CacheFile(server.Url("/img/other"), 1).size() - 4), ".jpg");
    EXPECT_TRUE(std::filesystem::exists(CacheFile(server.Url("/img/other"), 1)));
}

TEST_F(DownloadCacheImages, ReadsCachedFilesAndKeepsWritesInsideTheirFolder) {
    // Missing: null; present: its texture; unreadable as an image: null.
    std::vector<TexturePtr> got;
    // The loads below share this collector, so the index in got follows the order of answers:
    // missing file, saved picture, broken file.
    auto keep = [&got](TexturePtr t) { got.push_back(std::move(t)); };
    images->loadTexttureFromCache("nothing.png", 0, 0, keep);
    // No frame has been stepped, so a missing file is answered inside the call, unlike the two
    // loads further down that are waited for.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], nullptr);

    auto texture = Texture2D::FromImageFile(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(testnet::PngFile(3, 4).data()), testnet::PngFile(3, 4).size()));
    ASSERT_NE(texture, nullptr);
    images->saveTextturetocache(texture, "saved.png");
    std::filesystem::create_directories(zentrik::sdk::DownLoadUtil::pathCache());
    std::ofstream(zentrik::sdk::DownLoadUtil::pathCache() + "/broken.png") << "not a picture";
    images->loadTexttureFromCache("saved.png", 0, 0, keep);
    images->loadTexttureFromCache("broken.png", 0, 0, keep);
    images->loadTexttureFromCache("saved.png", 0, 0, nullptr); // nothing without a callback
    // Three results are expected from four loads, because the one with a null callback adds
    // nothing.
    ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
    ASSERT_NE(got[1], nullptr);
    EXPECT_EQ(got[1]->width(), 3);
    EXPECT_EQ(got[1]->height(), 4);
    EXPECT_EQ(got[2], nullptr);

    // Names that lead out of the folder are refused with the error line.
    LogCapture log;
    images->saveTextturetocache(texture, "../escaped.png");
    ImageLoader::SaveTexture(texture, "../escaped");
    EXPECT_TRUE(log.Contains("travok: ImageLoader-saveTextturetocache err=refused to write outside"));
    EXPECT_TRUE(log.Contains("travok: ImageLoader-SaveTexture err=refused to write outside"));
    // The two refused calls start from different folders, so two places are checked. This one is
    // where the cache write would have landed.
    EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() + "/escaped.png"));
    // SaveTexture works from the persistent folder and appends ".png", so its file would have
    // landed one level above that folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()).parent_path() /
                                         "escaped.png"));
    // A texture without an image file has nothing to store.
    images->saveTextturetocache(std::make_shared<Texture2D>(2, 2), "blank.png");
    EXPECT_TRUE(log.Contains("travok: ImageLoader-saveTextturetocache err=the texture holds no image"));
}

TEST_F(DownloadCacheImages, SpritesOfTexturesAndOfSavedFiles) {
    // A null texture gives an empty sprite, so callers can test IsEmpty() instead of checking the
    // texture first.
    EXPECT_TRUE(ImageLoader::CreateSprite(nullptr).IsEmpty());
    // Kept in a named variable because the span below only points at these bytes and does not own
    // them.
    const std::string png = testnet::PngFile(20, 10);
    auto texture =
        Texture2D::FromImageFile(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()),
                                 "avatar");
    ASSERT_NE(texture, nullptr);
    engine::Sprite sprite = ImageLoader::CreateSprite(texture);
    EXPECT_FALSE(sprite.IsEmpty());
    EXPECT_EQ(sprite.texture, texture);
    // The sprite covers the whole 20 by 10 texture, starting at 0, 0.
    EXPECT_EQ(sprite.rect, (engine::SpriteRect{0, 0, 20, 10}));
    EXPECT_EQ(sprite.pivot, (engine::SpritePivot{0, 0}));

    // Saved under the persistent folder as name + ".png", then loaded back.
    ImageLoader::SaveTexture(texture, "avatar_local");
    EXPECT_TRUE(std::filesystem::exists(engine::Application::persistentDataPath() + "/avatar_local.png"));
    std::vector<engine::Sprite> got;
    ImageLoader::LoadSprite("avatar_local", 1, 1, [&got](engine::Sprite s) { got.push_back(std::move(s)); });
    // A missing file calls nothing here, whereas loadTexttureFromCache hands over null in that
    // case. Both calls are settled without stepping a frame, so one result is final.
    ImageLoader::LoadSprite("not_there", 1, 1, [&got](engine::Sprite s) { got.push_back(std::move(s)); });
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0].texture, nullptr);
    EXPECT_EQ(got[0].texture->width(), 20);
}

TEST_F(DownloadCacheImages, WithoutALoaderImageRequestsAreDropped) {
    RemoveLoaders();
    bool called = false;
    ImageLoader::loadImageTexture(server.Url("/img/icon.png"), 100, 100, [&called](TexturePtr) { called = true; });
    // Frames are run so that a request kept for later would have a chance to show up before the
    // checks.
    engine_.RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(server.TotalCount(), 0);
}

} // namespace
