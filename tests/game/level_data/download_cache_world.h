/*
 * Serves a few fixed routes over loopback HTTPS and records how the numbered ones are requested,
 * so a test can check what reached the disk, in what order, and how far downloads overlapped.
 * SetUp registers the routes, starts the server, installs its certificate in the default HTTP
 * settings and then adds both loaders to one object. TearDown undoes this with the loaders first.
 * Handlers run on the server's threads, so the served list and the peak count sit behind a mutex,
 * and tests read them through accessors that return copies.
 */
#pragma once
// The world of the download-cache tests: an engine, a fresh persistent data
// folder, a loopback HTTPS server whose test certificate the engine's HTTP
// clients trust, and an SDK object carrying the image loader and the file
// loader.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

class DownloadCacheWorld : public SandboxTest {
protected:
    // How long the server takes over a numbered file, in milliseconds: long
    // enough that two downloads running at once would overlap.
    static constexpr int kFileServeMilliseconds = 5;

    void SetUp() override {
        // The default HTTP settings are static state that outlives this fixture, so they are kept
        // here for TearDown to put back.
        previousHttp_ = engine::HttpClient::DefaultSettings();
        auto& s = server.server();
        s.Get("/text/hello.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello cache", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
        s.Get("/img/icon.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testnet::PngFile(64, 32), "image/png");
        });
        s.Get("/img/other", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testnet::PngFile(8, 8), "image/png");
        });
        s.Get("/img/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>sorry</html>", "text/html");
        });
        // The counter goes up before the sleep and down after it, so a second request arriving
        // during the sleep sees 2. The peak therefore stays at 1 only if downloads run one after
        // another.
        s.Get(R"(/file/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int now = ++inFlight_;
            {
                std::lock_guard<std::mutex> lock(orderMutex_);
                served_.push_back(req.matches[1]);
                if (now > maxInFlight_) maxInFlight_ = now;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kFileServeMilliseconds));
            --inFlight_;
            res.set_content("file " + std::string(req.matches[1]), "application/octet-stream");
        });
        server.Start();
        // The trusted settings become the default before the loaders exist, so no loader can start
        // a request without them.
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);

        sdk_ = engine::GameObject::Create("SDK");
        images = sdk_->AddComponent<zentrik::sdk::ImageLoader>();
        files = sdk_->AddComponent<zentrik::sdk::DownLoadUtil>();
    }

    void TearDown() override {
        // The loaders close their connections first, so the server stops at once.
        if (sdk_) engine::Object::DestroyImmediate(sdk_);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previousHttp_);
    }

    // Lets a test destroy the loaders midway. Clearing sdk_ keeps TearDown from destroying the
    // object a second time; images and files keep their old values and must not be used
    // afterwards.
    void RemoveLoaders() {
        engine::Object::DestroyImmediate(sdk_);
        sdk_ = nullptr;
    }

    // Builds the path from the loaders' own static functions, so the tests follow any change in
    // the cache's naming.
    std::string CacheFile(const std::string& url, int typeData) const {
        return zentrik::sdk::DownLoadUtil::pathCache() + "/" + zentrik::sdk::ImageLoader::url2nameData(url, typeData);
    }

    // A file that cannot be opened reads as an empty string. Binary mode keeps image bytes
    // unchanged.
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Files in the persistent folder and below, the cache included.
    std::vector<std::string> FilesOnDisk() const {
        // Paths are relative to the folder, and the directory iterator promises no order, so sort
        // before comparing several.
        std::vector<std::string> found;
        for (auto& e : std::filesystem::recursive_directory_iterator(folder_))
            if (e.is_regular_file()) found.push_back(std::filesystem::relative(e.path(), folder_).string());
        return found;
    }

    bool StepUntil(const std::function<bool()>& pred) { return testnet::StepUntil(engine_, pred); }

    std::vector<std::string> Served() {
        std::lock_guard<std::mutex> lock(orderMutex_);
        return served_;
    }
    int MaxInFlight() {
        std::lock_guard<std::mutex> lock(orderMutex_);
        return maxInFlight_;
    }

    const std::filesystem::path& folder_ = sandbox.persistentPath();
    testnet::TestHttpsServer server;
    zentrik::sdk::ImageLoader* images = nullptr;
    zentrik::sdk::DownLoadUtil* files = nullptr;

private:
    engine::HttpClientSettings previousHttp_;
    engine::GameObject* sdk_ = nullptr;
    // Atomic because handlers change it outside the mutex.
    std::atomic<int> inFlight_{0};
    std::mutex orderMutex_;
    std::vector<std::string> served_;
    int maxInFlight_ = 0;
};
