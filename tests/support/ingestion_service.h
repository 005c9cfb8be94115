#pragma once
// A loopback ingestion service for the game's event log: it answers the
// reachability page and the uploads to "/push", and the game's HTTP client
// trusts it while it runs.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "online/OnlineSettings.h"
#include "tests/support/RecordingHttpsServer.h"

namespace testnet {

class IngestionService : public RecordingHttpsServer {
public:
    static constexpr const char* kProbePath = "/generate_204";
    static constexpr const char* kPushPath = "/push";

    // Answers the probe and the uploads and starts.
    void StartAnswering() {
        AnswerText("GET", kProbePath, "");
        AnswerText("POST", kPushPath, R"({"ok":true})");
        Start();
    }
    // The game's HTTP client trusts this server until Shut.
    void Trust() {
        if (!trusting_) previous_ = engine::HttpClient::DefaultSettings();
        trusting_ = true;
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
    }
    // The event log's settings: this server's probe page and address, and the key.
    void PointGameAt(const std::string& apiKey) const {
        OnlineSettings::probePage = Url(kProbePath);
        OnlineSettings::ingestionServer = Base();
        OnlineSettings::ingestionApiKey = apiKey;
    }
    // Stops, and the game's HTTP client trusts what it trusted before.
    void Shut() {
        Stop();
        if (trusting_) engine::HttpClient::SetDefaultSettings(previous_);
        trusting_ = false;
    }

    // The records of one upload body, one JSON object a line.
    static std::vector<nlohmann::ordered_json> BodyRecords(const std::string& body) {
        std::vector<nlohmann::ordered_json> records;
        std::size_t start = 0;
        while (start < body.size()) {
            std::size_t end = body.find('\n', start);
            if (end == std::string::npos) end = body.size();
            records.push_back(nlohmann::ordered_json::parse(body.substr(start, end - start)));
            start = end + 1;
        }
        return records;
    }

private:
    engine::HttpClientSettings previous_;
    bool trusting_ = false;
};

} // namespace testnet
