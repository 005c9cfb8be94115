// The request runner against a loopback HTTPS server that records what it
// received: the exact requests of each form, the response cache and the
// network time.

#include "online/ApiManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "online/OnlineSettings.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TempFolder.h"

using Myapi::ApiManager;
using testnet::StepUntil;

namespace {

// Fixture that pairs one ApiManager with a local recording server. A test starts a request, passes
// a slot to catch the result and steps the engine until the slot fills; what went over the wire is
// then read back from the server. Tests begin with the network reachable, because a cached answer
// is used only in that state.
class ApiManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        for (const char* method : {"GET", "POST", "PUT"}) {
            server.AnswerText(method, "/text", "served");
            server.AnswerText(method, "/short", "abcde");
        }
        server.Answer("GET", "/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The length is given explicitly because the third byte is zero; built from a plain C
            // string, the body would end after two bytes.
            res.set_content(std::string("\x01\x02\x00\x03\x04\x05\x06", 7), "application/octet-stream");
        });
        // The handler captures the fixture and reads dateHeader when a request arrives, so a test
        // can change the header between two requests without registering the route again.
        server.Answer("GET", "/date", [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", dateHeader);
            res.set_content("ok", "text/plain");
        });
        server.Start();
        // The default client settings outlive a single test, so the previous ones are kept here
        // for TearDown to put back.
        previous_ = testnet::TrustByDefault(server);
        api = engine::GameObject::Create("ApiManager")->AddComponent<ApiManager>();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    // What a text callback delivered. Tests hold it in an optional, so an empty slot means the
    // callback has not run yet, which differs from a failure or an empty text.
    struct Answer {
        bool ok = false;
        std::string text;
    };
    // The returned callback keeps a reference to the slot, so the slot must stay alive until the
    // request has answered. A second answer would overwrite the first.
    ApiManager::TextResult Into(std::optional<Answer>& slot) {
        return [&slot](bool ok, const std::string& text) { slot = Answer{ok, text}; };
    }
    // Steps the engine until the callback has filled the slot; false means it never did, so
    // callers assert on it before dereferencing the slot.
    bool Wait(const std::optional<Answer>& slot) {
        return StepUntil(engine_, [&] { return slot.has_value(); });
    }

    testnet::RecordingHttpsServer server;
    ApiManager* api = nullptr;
    std::string dateHeader = "Thu, 01 Jan 1970 00:00:10 GMT";
    engine::HttpClientSettings previous_;
};

TEST_F(ApiManagerTest, EveryFormSendsItsMethodBodyAndTheJsonContentType) {
    std::optional<Answer> get, post, postEmpty, postBytes, put, form, withToken;
    api->getRequest(server.Url("/text"), Into(get));
    api->postRequest(server.Url("/text"), std::string(R"({"k":1})"), Into(post));
    api->postRequest(server.Url("/text"), Into(postEmpty));
    // The space makes this body tell encoding from raw sending: encoded it would arrive as
    // %7b%20%7d, raw it stays as three bytes.
    api->postRequest(server.Url("/text"), ApiManager::Bytes{'{', ' ', '}'}, Into(postBytes));
    api->putRequest(server.Url("/text"), ApiManager::Bytes{'a', ' ', 'b'}, Into(put));
    const std::string file = (sandbox.persistentPath() / "shot.png").string();
    {
        // The inner scope closes the stream, which flushes the file to disk before the form
        // request reads it.
        std::ofstream(file) << "PNGDATA";
    }
    const ApiManager::Fields fields{{"name", "Ann"}, {"level", "3"}};
    const ApiManager::Fields files{{"picture", file}};
    api->postRequest(server.Url("/text"), &fields, &files, Into(form));
    // Six requests are in flight together and may reach the server in any order. Waiting for all
    // of them before sending the token request guarantees that the latter is recorded last, at
    // index 6.
    ASSERT_TRUE(StepUntil(engine_, [&] { return get && post && postEmpty && postBytes && put && form; }));
    for (const auto* a : {&get, &post, &postEmpty, &postBytes, &put, &form}) {
        EXPECT_TRUE((*a)->ok);
        EXPECT_EQ((*a)->text, "served");
    }
    api->getRequest(server.Url("/text"), Into(withToken), 5, false, false, "tok-1");
    ASSERT_TRUE(Wait(withToken));

    const std::vector<testnet::RecordedRequest> sent = server.Requests();
    ASSERT_EQ(sent.size(), 7u);
    // Bodies are grouped by method because the order of the first six is not fixed; within the
    // POST group the checks search rather than index.
    std::map<std::string, std::vector<std::string>> bodiesByMethod;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Header("Content-Type"), "application/json") << i;
        EXPECT_EQ(sent[i].Header("Authorization").has_value(), i == 6) << "a bearer only for a non-empty token";
        bodiesByMethod[sent[i].method].push_back(sent[i].body);
    }
    EXPECT_EQ(sent[6].Header("Authorization"), "Bearer tok-1");
    // Two GETs were sent, the plain one and the one with the token, and both carry an empty body.
    EXPECT_EQ(bodiesByMethod["GET"], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(bodiesByMethod["PUT"], (std::vector<std::string>{"a b"}));
    // The text POST is form-encoded; the empty text and the bytes are sent as they are.
    const std::vector<std::string>& posts = bodiesByMethod["POST"];
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_NE(std::find(posts.begin(), posts.end(), "%7b%22k%22%3a1%7d"), posts.end());
    EXPECT_NE(std::find(posts.begin(), posts.end(), ""), posts.end());
    EXPECT_NE(std::find(posts.begin(), posts.end(), "{ }"), posts.end());
    // Length singles out the multipart body: the encoded text is 17 characters, the raw bytes 3
    // and the empty post 0, so only the form exceeds 20. A longer text in the posts above would
    // break this.
    const auto formBody = std::find_if(posts.begin(), posts.end(), [](const std::string& b) { return b.size() > 20; });
    ASSERT_NE(formBody, posts.end());
    const std::size_t name = formBody->find("name=\"name\"\r\n\r\nAnn\r\n");
    const std::size_t level = formBody->find("name=\"level\"\r\n\r\n3\r\n");
    const std::size_t picture = formBody->find("name=\"picture\"; filename=\"shot.png\"");
    EXPECT_TRUE(name != std::string::npos && level != std::string::npos && picture != std::string::npos) << *formBody;
    // Fields keep the order in which they were given, since sorting would put level before name,
    // and the files follow the fields.
    EXPECT_LT(name, level);
    EXPECT_LT(level, picture);
    EXPECT_NE(formBody->find("PNGDATA"), std::string::npos);
}

TEST(ApiManagerEncoding, TheFormEncodingOfTextBodies) {
    struct Case {
        std::string text, sent;
    };
    // The cases fix lower-case hex digits, a space as %20 rather than a plus, and the unreserved
    // marks -_.~*() left alone. Text is encoded byte by byte, so a two-byte UTF-8 letter becomes
    // two escapes, %c3%a9.
    const std::vector<Case> cases{
        {"a b", "a%20b"},
        {R"({"k":1})", "%7b%22k%22%3a1%7d"},
        {"@&;:<>=?'/\\!#%+$,{}|^[]\"`", "%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%60"},
        {"Az09-_.~*()", "Az09-_.~*()"},
        {"\t\x7f\xc3\xa9", "%09%7f%c3%a9"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ApiManager::EncodeFormText(c.text), c.sent) << c.text;
}

TEST_F(ApiManagerTest, FailuresReportTheErrorTextOrNoData) {
    server.Fail("/text", 404);
    std::optional<Answer> text;
    api->getRequest(server.Url("/text"), Into(text));
    ASSERT_TRUE(Wait(text));
    EXPECT_FALSE(text->ok);
    EXPECT_NE(text->text.find("404"), std::string::npos) << text->text;

    // The outer optional records that the callback ran, the inner one whether it was handed data.
    // A failure must give a filled outer and an empty inner value.
    std::optional<std::pair<bool, std::optional<ApiManager::Bytes>>> bytes;
    api->getRequest(server.Url("/bytes"), [&](bool ok, const std::optional<ApiManager::Bytes>& data) { bytes = {ok, data}; });
    ASSERT_TRUE(StepUntil(engine_, [&] { return bytes.has_value(); }));
    EXPECT_TRUE(bytes->first);
    EXPECT_EQ(bytes->second, (ApiManager::Bytes{1, 2, 0, 3, 4, 5, 6}));
    server.Fail("/bytes", 500);
    // Without the reset the wait below would end at once on the result of the previous request.
    bytes.reset();
    api->getRequest(server.Url("/bytes"), [&](bool ok, const std::optional<ApiManager::Bytes>& data) { bytes = {ok, data}; });
    ASSERT_TRUE(StepUntil(engine_, [&] { return bytes.has_value(); }));
    EXPECT_FALSE(bytes->first);
    EXPECT_FALSE(bytes->second.has_value());
}

TEST_F(ApiManagerTest, TheCacheAnswersOnlyWhileReachableAndAfterAFifthOfASecond) {
    const std::string url = server.Url("/text");
    ApiManager::saveCache(url, std::string("cached!"));
    ASSERT_EQ(ApiManager::getCache(url), "cached!");

    // Reachable, a cached answer of 6 or more characters: no request, the answer after 0.2 s.
    std::optional<Answer> hit;
    api->getRequest(url, Into(hit), 0, true);
    // Eleven frames of 1/60 s make about 0.183 s and the two further ones about 0.217 s, so the
    // 0.2 s limit is bracketed without depending on rounding at exactly twelve frames.
    engine_.RunFrames(11, 1.0f / 60.0f);
    EXPECT_FALSE(hit.has_value()) << "not before 0.2 s";
    engine_.RunFrames(2, 1.0f / 60.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(hit->ok);
    EXPECT_EQ(hit->text, "cached!");
    EXPECT_EQ(server.RequestCount(), 0u);

    // Unreachable: the cache is not consulted; the answer is stored when asked.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    std::optional<Answer> sent;
    api->getRequest(url, Into(sent), 0, true, true);
    ASSERT_TRUE(Wait(sent));
    EXPECT_EQ(sent->text, "served");
    EXPECT_EQ(server.RequestCount(), 1u);
    // The stored text replaces "cached!"; with 6 characters "served" is just long enough to be
    // kept.
    EXPECT_EQ(ApiManager::getCache(url), "served");

    // A cached answer of 5 characters is ignored, and one of 5 is never stored.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    const std::string shortUrl = server.Url("/short");
    ApiManager::saveCache(shortUrl, std::string("abcde"));
    EXPECT_EQ(ApiManager::getCache(shortUrl), "");
    std::optional<Answer> shortAnswer;
    api->getRequest(shortUrl, Into(shortAnswer), 0, true, true);
    ASSERT_TRUE(Wait(shortAnswer));
    EXPECT_EQ(shortAnswer->text, "abcde");
    // The count runs on from the request above, so 2 means that this call went to the server.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(ApiManager::getCache(shortUrl), "");
    // Nor is anything for an address of 5 characters.
    ApiManager::saveCache("https", std::string("long enough"));
    EXPECT_EQ(ApiManager::getCache("https"), "");
    EXPECT_FALSE(ApiManager::getCacheData(server.Url("/never")).has_value());
}

TEST_F(ApiManagerTest, NetworkTimeComesFromTheDateHeaderOfTheTimePage) {
    std::optional<std::pair<bool, std::int64_t>> time;
    auto into = [&](bool ok, std::int64_t ms) { time = {ok, ms}; };
    api->getTimeOnline(into, 5);
    // No frame is stepped before this check, so the callback must have run inside the call itself.
    // This part has to come before timePage is set.
    ASSERT_TRUE(time.has_value()) << "no time page set: answered at once";
    EXPECT_EQ(*time, std::make_pair(false, std::int64_t{-1}));
    EXPECT_EQ(server.RequestCount(), 0u);

    OnlineSettings::timePage = server.Url("/date");
    time.reset();
    api->getTimeOnline(into, 5);
    ASSERT_TRUE(StepUntil(engine_, [&] { return time.has_value(); }));
    // The header lies ten seconds after the epoch and the result is in milliseconds, hence 10'000.
    EXPECT_EQ(*time, std::make_pair(true, std::int64_t{10'000}));
    const std::vector<testnet::RecordedRequest> sent = server.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].Header("Content-Type").has_value()) << "the time request sets no header";

    // The page still answers successfully, but an unreadable date is reported as a failure with
    // -1, just like a missing page.
    dateHeader = "tomorrow";
    time.reset();
    api->getTimeOnline(into, 5);
    ASSERT_TRUE(StepUntil(engine_, [&] { return time.has_value(); }));
    EXPECT_EQ(*time, std::make_pair(false, std::int64_t{-1}));
}

TEST(ApiManagerDates, OnlyTheExactDateFormReads) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    };
    // Negative results are valid: one second before the epoch gives -1'000, so failure is an empty
    // optional and not a special number. The rejected rows each break one thing, such as a
    // one-digit day, a lower-case month, 29 February outside a leap year, hour 24 or a zone other
    // than GMT.
    const std::vector<Case> cases{
        {"Thu, 01 Jan 1970 00:00:10 GMT", 10'000},
        {"Mon, 01 Jun 2026 10:00:00 GMT", 1'780'308'000'000},
        {"Thu, 29 Feb 2024 23:59:59 GMT", 1'709'251'199'000},
        {"Wed, 31 Dec 1969 23:59:59 GMT", -1'000},
        {"Fri, 01 Jan 1970 00:00:10 GMT", std::nullopt}, // the wrong weekday
        {"Thu, 1 Jan 1970 00:00:10 GMT", std::nullopt},
        {"Thu, 01 jan 1970 00:00:10 GMT", std::nullopt},
        {"Sun, 29 Feb 2023 00:00:00 GMT", std::nullopt},
        {"Thu, 01 Jan 1970 24:00:00 GMT", std::nullopt},
        {"Thu, 01 Jan 1970 00:00:10 UTC", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ApiManager::ParseDate(c.text), c.ms) << c.text;
}

TEST_F(ApiManagerTest, ASecondRunnerLeavesTheFirstInPlace) {
    // SetUp has already created the first runner, so this one is added while Instance is taken;
    // Instance must still point to the first.
    auto* second = engine::GameObject::Create("Other")->AddComponent<ApiManager>();
    EXPECT_EQ(ApiManager::Instance.get(), api);
    EXPECT_NE(second, api);
    EXPECT_TRUE(api->listApi.empty());
    EXPECT_FALSE(api->isLoading);
}

} // namespace
