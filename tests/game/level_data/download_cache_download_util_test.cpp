// File downloads into the cache folder against a loopback HTTPS server:
// cached answers without a second request, failures answering -1 with
// nothing written, writes kept inside the cache folder, one download at a
// time in arrival order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "level_data/cache/DownLoadUtil.h"
#include "tests/game/level_data/download_cache_world.h"

using engine::LogCapture;
using zentrik::sdk::DownLoadUtil;

namespace {

// Drives the static download calls through a loader that the fixture provides, and checks the
// answer, the files on disk, the log and the number of requests the server saw. A call either
// answers at once from the cache, or becomes the running download, or waits in listLoad until the
// one before it has finished. Callbacks receive 1 for success and -1 for failure. Request counts
// matter as much as the answers, because they show whether a result came from the network, the
// cache or an early refusal.
class DownloadCacheFiles : public DownloadCacheWorld {
protected:
    // Starts a download and steps frames until it answers.
    std::optional<int> Download(const std::string& url, const std::string& path, int typeData = 0) {
        // Stays empty until the callback runs, so a download that never answers cannot be mistaken
        // for one that answered with some number.
        std::optional<int> state;
        auto cb = [&state](int s) { state = s; };
        if (typeData == 0) DownLoadUtil::downloadText(url, path, cb);
        else if (typeData == 1) DownLoadUtil::downloadImg(url, path, cb);
        else DownLoadUtil::downloadData(url, path, cb);
        // The result of StepUntil is not needed here: if no answer came, the empty optional
        // compares unequal to the expected number in the calling test.
        StepUntil([&] { return state.has_value(); });
        return state;
    }
};

TEST_F(DownloadCacheFiles, DownloadsIntoTheCacheThenAnswersFromItWithoutARequest) {
    LogCapture log;
    const std::string url = server.Url("/text/hello.txt");
    EXPECT_EQ(Download(url, ""), 1);
    const std::string file = CacheFile(url, 0);
    EXPECT_EQ(file, DownLoadUtil::pathCache() + "/" + zentrik::sdk::ImageLoader::url2nameData(url, 0));
    EXPECT_EQ(ReadText(file), "hello cache");
    EXPECT_EQ(FilesOnDisk().size(), 1u) << "no temporary file is left behind";
    EXPECT_TRUE(log.Contains("travok: downloadText=" + url));
    EXPECT_TRUE(log.Contains("travok: DownLoadUtil=" + url + ", type=0"));
    EXPECT_TRUE(log.Contains("travok: DownLoadUtil done 1"));
    EXPECT_FALSE(files->isloading);

    // Cached: answered inside the call, for a null-like path of up to 2 characters.
    for (const char* shortPath : {"", "x", "ab"}) {
        // Starts at 0 and is read without stepping a frame, so a 1 can only have been set during
        // the call itself.
        int state = 0;
        DownLoadUtil::downloadText(url, shortPath, [&state](int s) { state = s; });
        EXPECT_EQ(state, 1) << shortPath;
    }
    // Gives a wrongly started request time to reach the server before the count is taken.
    engine_.RunFrames(3);
    EXPECT_EQ(server.Count("/text/hello.txt"), 1);

    // A path the caller names is always fetched afresh.
    const std::string named = DownLoadUtil::pathCache() + "/named.txt";
    // The URL already has a cached file from the first download, yet the count goes from 1 to 2
    // because a named path does not use that copy.
    EXPECT_EQ(Download(url, named), 1);
    EXPECT_EQ(ReadText(named), "hello cache");
    EXPECT_EQ(server.Count("/text/hello.txt"), 2);
}

TEST_F(DownloadCacheFiles, FailedDownloadsAnswerMinusOneAndWriteNothing) {
    struct FailCase {
        std::string url;
        std::string expectedInLog;
    };
    // Points at the same server and an existing text, so only the scheme differs from an address
    // that works.
    const std::string plain = "http://127.0.0.1:" + std::to_string(server.port()) + "/text/hello.txt";
    const FailCase cases[] = {
        {server.Url("/missing"), "404"},
        {plain, "https"},                    // only https:// is fetched
        {"www.example.invalid/a.txt", "https"}, // no scheme: never guessed as http
    };
    for (const FailCase& c : cases) {
        // A new capture for each case keeps the lines of an earlier failure from satisfying the
        // checks of a later one.
        LogCapture log;
        EXPECT_EQ(Download(c.url, "", 2), -1) << c.url;
        EXPECT_TRUE(log.Contains("travok: DownLoadUtil err=")) << c.url;
        EXPECT_TRUE(log.Contains(c.expectedInLog)) << c.url;
        EXPECT_FALSE(std::filesystem::exists(CacheFile(c.url, 2))) << c.url;
    }
    EXPECT_TRUE(FilesOnDisk().empty());
    EXPECT_EQ(server.Count("/text/hello.txt"), 0) << "the plain address was never sent";
    // Of the three cases only this one reaches the server; the other two are turned down because
    // of their scheme.
    EXPECT_EQ(server.Count("/missing"), 1);
}

TEST_F(DownloadCacheFiles, WritesOutsideTheCacheFolderAreRefusedBeforeDownloading) {
    const std::string url = server.Url("/text/hello.txt");
    const std::filesystem::path persistent = engine::Application::persistentDataPath();
    std::filesystem::create_directories(DownLoadUtil::pathCache());
    std::filesystem::create_directories(persistent / "elsewhere");
    // A path through this link starts with the cache folder's name but ends up in another folder,
    // so comparing text alone would let it pass.
    std::filesystem::create_directory_symlink(persistent / "elsewhere", DownLoadUtil::pathCache() + "/link");
    const std::string outside[] = {
        (persistent / "outside.txt").string(),
        DownLoadUtil::pathCache() + "/../outside.txt",
        "../outside.txt",
        DownLoadUtil::pathCache() + "/link/escaped.txt",
    };
    for (const std::string& path : outside) {
        LogCapture log;
        EXPECT_EQ(Download(url, path), -1) << path;
        EXPECT_TRUE(log.Contains("refused to write outside the cache folder")) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(persistent / "outside.txt"));
    EXPECT_FALSE(std::filesystem::exists(persistent / "elsewhere" / "escaped.txt"));
    // Four refusals and still no request: the path is checked before the download begins, not when
    // the file is written.
    EXPECT_EQ(server.Count("/text/hello.txt"), 0);
    // A refusal must leave the loader free, otherwise the valid download below would wait behind
    // it for ever.
    EXPECT_FALSE(files->isloading);

    // A relative path lands below the cache folder.
    EXPECT_EQ(Download(url, "sub/inside.txt"), 1);
    EXPECT_EQ(ReadText(DownLoadUtil::pathCache() + "/sub/inside.txt"), "hello cache");
}

TEST_F(DownloadCacheFiles, FailedWriteAnswersMinusOne) {
    const std::string url = server.Url("/file/1");
    // A file stands where the folder of the target would be.
    std::filesystem::create_directories(DownLoadUtil::pathCache());
    // With a plain file named blocker in place, no folder of that name can be made, so the write
    // fails even though the path itself lies inside the cache folder.
    std::ofstream(DownLoadUtil::pathCache() + "/blocker") << "x";
    LogCapture log;
    EXPECT_EQ(Download(url, DownLoadUtil::pathCache() + "/blocker/file.dat", 2), -1);
    EXPECT_TRUE(log.Contains("travok: DownLoadUtil err write file err=2"));
    EXPECT_TRUE(log.Contains("travok: DownLoadUtil err write file err=cannot write"));
    EXPECT_FALSE(log.Contains("travok: DownLoadUtil done 1"));
    // The one request shows that the download itself took place and that the -1 comes from the
    // write step after it.
    EXPECT_EQ(server.Count("/file/1"), 1);
}

TEST_F(DownloadCacheFiles, DownloadsRunOneAtATimeInArrivalOrder) {
    LogCapture log;
    std::vector<int> answered;
    for (int i = 1; i <= 3; ++i) {
        // Captures i by value because the callback runs in a later frame, when the loop variable
        // is gone.
        DownLoadUtil::downloadData(server.Url("/file/" + std::to_string(i)), "", [&answered, i](int s) {
            EXPECT_EQ(s, 1);
            answered.push_back(i);
        });
    }
    EXPECT_TRUE(files->isloading);
    // Three were requested, but the first is already running and is not in the list, so index 0 is
    // the second file and index 1 the third.
    ASSERT_EQ(files->listLoad.size(), 2u);
    EXPECT_EQ(files->listLoad[0].url, server.Url("/file/2"));
    EXPECT_EQ(files->listLoad[1].typeData, 2);
    // The capture began before the loop and no frame has run yet, so the count is exact: 3 + 1 + 2
    // = 6 lines.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 3 + 1 + 2) << "three requests, one start, two pending";
    EXPECT_TRUE(log.Contains("travok: DownLoadUtil-doDownloadData: pending"));

    ASSERT_TRUE(StepUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Served(), (std::vector<std::string>{"1", "2", "3"}));
    // The order of answers alone would not rule out overlapping requests; the server's own peak
    // count does.
    EXPECT_EQ(MaxInFlight(), 1);
    EXPECT_TRUE(files->listLoad.empty());
    EXPECT_FALSE(files->isloading);
    EXPECT_EQ(ReadText(CacheFile(server.Url("/file/3"), 2)), "file 3");
}

TEST_F(DownloadCacheFiles, CallbackMayStartTheNextDownload) {
    std::vector<int> states;
    DownLoadUtil::downloadData(server.Url("/file/1"), "", [&](int s) {
        states.push_back(s);
        // Requested while the first callback is still running, so the loader must accept or queue
        // it and still get to it afterwards. Adding 10 marks the second answer: 10 + 1 = 11.
        DownLoadUtil::downloadData(server.Url("/file/2"), "", [&states](int s2) { states.push_back(10 + s2); });
    });
    ASSERT_TRUE(StepUntil([&] { return states.size() == 2; }));
    EXPECT_EQ(states, (std::vector<int>{1, 11}));
}

TEST_F(DownloadCacheFiles, WithoutALoaderNothingHappens) {
    RemoveLoaders();
    LogCapture log;
    bool called = false;
    DownLoadUtil::downloadImg(server.Url("/img/icon.png"), "", [&called](int) { called = true; });
    engine_.RunFrames(3);
    EXPECT_FALSE(called);
    // The request line is logged even with no loader present, so seeing it does not mean that a
    // download started.
    EXPECT_TRUE(log.Contains("travok: downloadImg=" + server.Url("/img/icon.png")));
    EXPECT_EQ(server.TotalCount(), 0);
}

} // namespace
