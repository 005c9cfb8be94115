// The engine's HTTP client against a loopback HTTPS server with a test
// certificate. Transfers run on the client's worker thread (these tests
// also run under ThreadSanitizer); answers must arrive on the main thread,
// in a later frame, exactly once, or never for a cancelled request.

#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "level_data/LevelFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

using engine::Engine;
using engine::HttpClient;
using engine::HttpClientSettings;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using testnet::StepUntil;

namespace {

// Holds no state of its own. It gives routines an owner to be started on, and destroying its
// object ends them.
class Runner : public engine::Component {
    COMPONENT(, Runner)
};

// Longest a slow handler holds its answer when the test never releases it.
constexpr auto kSlowHandlerCap = std::chrono::seconds(5);

// The answer cap of the size tests, in bytes.
constexpr std::size_t kTestCap = 64 * 1024;
// A streamed answer far past the cap, in bytes, and the piece the server
// writes at a time.
constexpr std::size_t kStreamedBytes = std::size_t{256} * 1024 * 1024;
constexpr std::size_t kStreamPiece = 64 * 1024;

// `bytes` bytes of answer text, gzipped when `gzip` (by the game's own gzip
// writer); a type the server does not compress again on its own.
void ServeSized(httplib::Response& res, std::size_t bytes, bool gzip) {
    // One repeated letter packs extremely well, so a gzipped answer can be tiny on the connection
    // and still decode to far more than the cap.
    const std::string text(bytes, 'r');
    if (!gzip) {
        res.set_content(text, "application/octet-stream");
        return;
    }
    const std::vector<std::uint8_t> packed =
        LevelFile::Deflate(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // The header tells the client to decode the body, so the size on the connection and the
    // decoded size differ, and the size tests can tell which of them the cap measures.
    res.set_header("Content-Encoding", "gzip");
    res.set_content(std::string(packed.begin(), packed.end()), "application/octet-stream");
}

class HttpClientTest : public SandboxTest {
protected:
    // All routes are registered before Start, so no request can arrive while the route table is
    // still being filled. The handlers run on the server's threads, which is why the members they
    // share with the test are atomic.
    void SetUp() override {
        auto& s = server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Game", "rope");
            res.set_content("hello rope", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        // Header and body come back in one string, so a single comparison proves that both reached
        // the server.
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Player") + "|" + req.body, "text/plain");
        });
        s.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("put|" + req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // Holds the answer until the test sets the flag, looking every 2 ms. The cap keeps a test
        // that never sets it from blocking this server thread for longer than five seconds.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            const auto until = std::chrono::steady_clock::now() + kSlowHandlerCap;
            while (!released.load() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            res.set_content("late", "text/plain");
        });
        s.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            // Only the presence of the gzip parameter counts, not its value. The byte count is the
            // size before packing.
            ServeSized(res, std::stoull(req.get_param_value("bytes")), req.has_param("gzip"));
        });
        s.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            // The full length is announced up front and the content is then asked for piece by
            // piece, so the server never holds the whole 256 MiB in memory.
            res.set_content_provider(kStreamedBytes, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // One shared piece serves every call, so streaming does
                                         // not build a new 64 KiB string each time.
                                         static const std::string piece(kStreamPiece, 'r');
                                         // The length passed in is what is still to be sent, so
                                         // taking the smaller value keeps the last piece from
                                         // running past the announced size.
                                         const std::size_t n = std::min(length, kStreamPiece);
                                         // A failed write means the connection can take no more.
                                         // Returning false ends the answer there.
                                         if (!sink.write(piece.data(), n)) return false;
                                         // Updated only after a successful write: with an offset
                                         // of 65536 and a full piece it becomes 131072. It is a
                                         // position, not a running sum, so it describes one
                                         // transfer at a time.
                                         streamed = offset + n;
                                         return true;
                                     });
        });
        server.Start();
        settings.caBundlePath = server.caBundlePath();
    }

    void TearDown() override {
        // Set before the server is stopped, so a slow handler that is still waiting leaves within
        // a few milliseconds instead of holding on until its cap.
        released = true;
        server.Stop();
    }

    // Sends and steps frames until the answer arrives.
    std::optional<HttpResponse> Fetch(HttpClient& client, HttpRequest request) {
        std::optional<HttpResponse> got;
        client.Send(std::move(request), [&got](HttpResponse r) { got = std::move(r); });
        StepUntil(engine_, [&] { return got.has_value(); });
        // Still empty when StepUntil gave up waiting, which is why callers check has_value before
        // they read the answer.
        return got;
    }

    testnet::TestHttpsServer server;
    HttpClientSettings settings;
    // Set by the test thread and read by the slow handlers. Every test starts with false, because
    // the framework builds a new fixture for each one.
    std::atomic<bool> released{false};
    // Bytes of the endless answer the server got onto the connection.
    std::atomic<std::size_t> streamed{0};
    // Taken while the fixture is built, on the same thread that later steps the engine.
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HttpClientTest, GetAnswersOnTheMainThreadInALaterFrame) {
    HttpClient client(settings);
    std::optional<HttpResponse> got;
    std::thread::id ranOn;
    const int sentInFrame = engine_.time().frameCount;
    int answeredInFrame = -1;
    client.Send(HttpRequest::Get(server.Url("/hello")), [&](HttpResponse r) {
        ranOn = std::this_thread::get_id();
        answeredInFrame = engine_.time().frameCount;
        got = std::move(r);
    });
    EXPECT_FALSE(got.has_value()) << "never answered inside Send";
    // A request counts as pending from Send until its callback has been run, so the count is 1
    // here and 0 at the end of the test.
    EXPECT_EQ(client.PendingCount(), 1u);
    ASSERT_TRUE(StepUntil(engine_, [&] { return got.has_value(); }));

    EXPECT_EQ(ranOn, mainThread);
    EXPECT_GT(answeredInFrame, sentInFrame);
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->statusCode, 200);
    EXPECT_EQ(got->text(), "hello rope");
    EXPECT_TRUE(got->error.empty());
    // The server sent the name as X-Game, and the two lookups use other casings, so matching must
    // ignore case. Header gives a null pointer for a missing name, hence the assertion before the
    // dereference.
    ASSERT_NE(got->Header("x-game"), nullptr);
    EXPECT_EQ(*got->Header("X-GAME"), "rope");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ErrorStatusIsAFailureWithItsBody) {
    HttpClient client(settings);
    auto got = Fetch(client, HttpRequest::Get(server.Url("/missing")));
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->succeeded());
    // The exchange itself worked, so this is a ProtocolError and not a ConnectionError, and the
    // status and the server's text stay readable.
    EXPECT_EQ(got->result, HttpResult::ProtocolError);
    EXPECT_EQ(got->statusCode, 404);
    EXPECT_EQ(got->text(), "no such file");
    EXPECT_NE(got->error.find("404"), std::string::npos) << got->error;
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsLoggedWithItsAddressAndTheOtherAnswersArrive) {
    HttpClient client(settings);
    engine::LogCapture log;
    const std::string bad = server.Url("/missing");
    bool threw = false;
    std::optional<HttpResponse> next;
    client.Send(HttpRequest::Get(bad), [&threw](HttpResponse) {
        threw = true;
        throw std::runtime_error("bad ranking record");
    });
    client.Send(HttpRequest::Get(server.Url("/hello")), [&next](HttpResponse r) { next = std::move(r); });
    // Both requests are in flight together and either may finish first, so the wait asks for both
    // outcomes and not for a certain order.
    ASSERT_TRUE(StepUntil(engine_, [&] { return threw && next.has_value(); }));
    EXPECT_EQ(next->text(), "hello rope");
    // Exactly one Error entry, and below none at Exception level, shows that the throw is reported
    // once, in the client's own wording with the address.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("The callback of the HTTP answer from " + bad + " threw: bad ranking record"));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(HttpClientTest, PostSendsHeadersAndBody) {
    HttpClient client(settings);
    HttpRequest request = HttpRequest::Post(server.Url("/echo"), R"({"score":12})", "application/json");
    request.headers.emplace_back("X-Player", "p-7");
    auto got = Fetch(client, std::move(request));
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->succeeded()) << got->error;
    EXPECT_EQ(got->text(), R"(p-7|{"score":12})");
}

TEST_F(HttpClientTest, PutSendsItsBytesAndHeadGetsOnlyTheHeaders) {
    HttpClient client(settings);
    // The zero byte in the middle shows that the body is sent by its length and not as a C string.
    HttpRequest put = HttpRequest::Put(server.Url("/echo"), {'a', 0, 'b'});
    put.headers.emplace_back("Content-Type", "application/json");
    auto putAnswer = Fetch(client, std::move(put));
    ASSERT_TRUE(putAnswer.has_value());
    EXPECT_TRUE(putAnswer->succeeded()) << putAnswer->error;
    // The length is given because a literal alone would end at the zero byte: 4 for "put|", 16 for
    // the type, 1 for the bar and 3 for the body make 24.
    EXPECT_EQ(putAnswer->text(), std::string("put|application/json|a\0b", 24));

    // The server answers HEAD through its GET route but sends no body, so the client must finish
    // without waiting for the ten bytes that GET would bring.
    auto head = Fetch(client, HttpRequest::Head(server.Url("/hello")));
    ASSERT_TRUE(head.has_value());
    EXPECT_TRUE(head->succeeded()) << head->error;
    EXPECT_EQ(head->statusCode, 200);
    ASSERT_NE(head->Header("X-Game"), nullptr);
    EXPECT_TRUE(head->body.empty());

    auto missing = Fetch(client, HttpRequest::Head(server.Url("/missing")));
    ASSERT_TRUE(missing.has_value());
    // The failure is decided by the status alone, as a HEAD answer carries no text to go by.
    EXPECT_EQ(missing->result, HttpResult::ProtocolError);
    EXPECT_EQ(missing->statusCode, 404);
}

// A plain-HTTP loopback server, stopped when it goes out of scope.
struct PlainServer {
    httplib::Server server;
    std::thread serving;
    int Start() {
        const int port = server.bind_to_any_port("127.0.0.1");
        // After a failed bind no thread is started. The caller sees a port that is not positive,
        // and the destructor finds nothing to join.
        if (port <= 0) return port;
        // Listening blocks until the server is stopped, so it needs a thread of its own.
        serving = std::thread([this] { server.listen_after_bind(); });
        // Gives the new thread time to reach its listening loop, but only for a limited number of
        // waits.
        for (int i = 0; i < testnet::TestHttpsServer::kStartWaits && !server.is_running(); ++i)
            std::this_thread::sleep_for(testnet::TestHttpsServer::kStartWaitStep);
        return port;
    }
    ~PlainServer() {
        // Covers a server that was never started as well as one whose bind failed. Otherwise stop
        // must come before join, because the thread ends only when listening does.
        if (!serving.joinable()) return;
        server.stop();
        serving.join();
    }
};

TEST_F(HttpClientTest, HttpsOnlyRefusesPlainAddressesWithoutSendingThem) {
    PlainServer plain;
    // Counted on a server thread and read by the test, hence atomic.
    std::atomic<int> hits{0};
    plain.server.Get("/plain", [&hits](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("plain", "text/plain");
    });
    const int port = plain.Start();
    ASSERT_GT(port, 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/plain";

    {
        HttpClient client(settings);
        HttpRequest refused = HttpRequest::Get(url);
        refused.httpsOnly = true;
        auto got = Fetch(client, std::move(refused));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->result, HttpResult::ConnectionError);
        // Status 0 means that no HTTP answer was received at all.
        EXPECT_EQ(got->statusCode, 0);
        EXPECT_NE(got->error.find("https"), std::string::npos) << got->error;

        // The same address without the switch is served: the refusal was the switch.
        auto allowed = Fetch(client, HttpRequest::Get(url));
        ASSERT_TRUE(allowed.has_value());
        EXPECT_TRUE(allowed->succeeded()) << allowed->error;
        // Counts both requests together: had the refused one reached the server, this would be 2.
        EXPECT_EQ(hits.load(), 1);
    } // the client closes its kept-alive connection, so the server stops at once
}

TEST_F(HttpClientTest, RefusesAddressesAndHeadersItCannotSendSafely) {
    HttpClient client(settings);
    HttpRequest injected = HttpRequest::Get(server.Url("/hello"));
    // Sent as it stands, the line break would end the X-Player line and turn the rest into a
    // header of its own. The whole request is refused, not just the header.
    injected.headers.emplace_back("X-Player", "p\r\nX-Admin: 1");
    const std::vector<HttpRequest> cases = {HttpRequest::Get(""), HttpRequest::Get("file:///etc/passwd"),
                                            HttpRequest::Get("ftp://127.0.0.1/x"), injected};
    for (const HttpRequest& request : cases) {
        auto got = Fetch(client, request);
        ASSERT_TRUE(got.has_value()) << request.url;
        EXPECT_EQ(got->result, HttpResult::ConnectionError) << request.url;
        EXPECT_TRUE(got->body.empty());
    }
    // Of the four cases only the one with the bad header points at this server, so a count of 0
    // shows that it was refused before anything was sent.
    EXPECT_EQ(server.Count("/hello"), 0);
}

TEST_F(HttpClientTest, TrustsOnlyTheSystemAuthoritiesByDefault) {
    HttpClient client; // default settings: the test certificate is not trusted
    EXPECT_TRUE(client.settings().caBundlePath.empty());
    auto got = Fetch(client, HttpRequest::Get(server.Url("/hello")));
    ASSERT_TRUE(got.has_value());
    // An untrusted certificate ends the connection before any HTTP is exchanged, so the result is
    // a ConnectionError with a reason and no body.
    EXPECT_EQ(got->result, HttpResult::ConnectionError);
    EXPECT_FALSE(got->error.empty());
    EXPECT_TRUE(got->body.empty());
}

TEST_F(HttpClientTest, TimeLimitEndsASlowRequest) {
    HttpClient client(settings);
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    // Far below the five seconds the handler may hold its answer, and the test body never releases
    // it, so only this limit can end the request so early.
    request.timeoutSeconds = 0.2f;
    auto got = Fetch(client, std::move(request));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->result, HttpResult::ConnectionError);
    // Leaves out the first letter so that both "Timeout" and "timeout" match.
    EXPECT_NE(got->error.find("imeout"), std::string::npos) << got->error;
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    // Declared before the client because the callbacks refer to it, so it is still alive while the
    // client is being destroyed.
    int calls = 0;
    auto count = [&calls](HttpResponse) { ++calls; };
    HttpClient client(settings);

    // By id, while the server holds the answer.
    const auto byId = client.Send(HttpRequest::Get(server.Url("/slow")), count);
    // Waiting until the server has counted the request makes sure that a running transfer is
    // cancelled, not one that has yet to start.
    ASSERT_TRUE(StepUntil(engine_, [&] { return server.Count("/slow") == 1; }));
    EXPECT_TRUE(client.Cancel(byId));
    // The first Cancel already removed the request, so the same id is unknown the second time and
    // the call reports false.
    EXPECT_FALSE(client.Cancel(byId));
    EXPECT_EQ(client.PendingCount(), 0u);

    // By token, from another thread.
    HttpRequest withToken = HttpRequest::Get(server.Url("/slow"));
    // Copied before the request is moved away. Copies share one state, so cancelling this one
    // reaches the request inside the client.
    engine::CancellationToken token = withToken.cancellation;
    client.Send(std::move(withToken), count);
    ASSERT_TRUE(StepUntil(engine_, [&] { return server.Count("/slow") == 2; }));
    std::thread([token]() mutable { token.Cancel(); }).join();
    // Unlike Cancel by id, which takes effect before it returns, a token cancelled on another
    // thread is noticed while frames are stepped, so the test has to wait for the count to fall.
    ASSERT_TRUE(StepUntil(engine_, [&] { return client.PendingCount() == 0; }));

    // By destroying the client with a request running.
    {
        HttpClient doomed(settings);
        doomed.Send(HttpRequest::Get(server.Url("/slow")), count);
        ASSERT_TRUE(StepUntil(engine_, [&] { return server.Count("/slow") == 3; }));
    }

    // Let the server answer everything, then prove the client still works
    // and nothing cancelled was delivered meanwhile.
    released = true;
    auto after = Fetch(client, HttpRequest::Get(server.Url("/hello")));
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->succeeded());
    // A few more frames give a wrongly kept answer the chance to be delivered before the calls are
    // counted.
    engine_.RunFrames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, RoutineAwaitsTheResponse) {
    HttpClient client(settings);
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    std::optional<HttpResponse> got;
    // The await yields the whole response, failures included, just as a callback would receive it.
    // The assignment happens only once the routine is resumed, so a filled value also proves the
    // resumption.
    auto body = [&]() -> engine::Routine { got = co_await client.SendAsync(HttpRequest::Get(server.Url("/hello"))); };
    runner->StartCoroutine(body());
    ASSERT_TRUE(StepUntil(engine_, [&] { return got.has_value(); }));
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->text(), "hello rope");
}

TEST_F(HttpClientTest, StoppingTheAwaitingRoutineCancelsTheRequest) {
    HttpClient client(settings);
    auto* go = engine::GameObject::Create("runner");
    auto* runner = go->AddComponent<Runner>();
    bool resumed = false;
    auto body = [&]() -> engine::Routine {
        co_await client.SendAsync(HttpRequest::Get(server.Url("/slow")));
        resumed = true;
    };
    runner->StartCoroutine(body());
    ASSERT_TRUE(StepUntil(engine_, [&] { return server.Count("/slow") == 1; }));
    EXPECT_EQ(client.PendingCount(), 1u);
    // Destroying the object ends the routine that waits on the request. One Step later nothing is
    // pending, so giving up the wait also cancels the transfer.
    engine::Object::Destroy(go);
    engine_.Step();
    EXPECT_EQ(client.PendingCount(), 0u);
    // The server may answer now, and the frames after this show that a late answer does not resume
    // the ended routine.
    released = true;
    engine_.RunFrames(5);
    EXPECT_FALSE(resumed);
}

TEST_F(HttpClientTest, AwaitedRequestWithACancelledTokenEndsAsCancelled) {
    HttpClient client(settings);
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    // The copy must be taken before the routine starts, because its body moves the request into
    // SendAsync.
    engine::CancellationToken token = request.cancellation;
    std::optional<HttpResponse> got;
    auto body = [&]() -> engine::Routine { got = co_await client.SendAsync(std::move(request)); };
    runner->StartCoroutine(body());
    ASSERT_TRUE(StepUntil(engine_, [&] { return server.Count("/slow") == 1; }));
    token.Cancel();
    ASSERT_TRUE(StepUntil(engine_, [&] { return got.has_value(); }));
    // A callback is simply never called after a cancel, but a waiting routine has to go on, so it
    // is resumed with a response that says Cancelled.
    EXPECT_EQ(got->result, HttpResult::Cancelled);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ManyRequestsInFlightEachAnswerOnce) {
    constexpr int kRequests = 12;
    HttpClient client(settings);
    std::vector<int> answers(kRequests, 0);
    int done = 0;
    for (int i = 0; i < kRequests; ++i) {
        // Requests 0, 3, 6 and 9 get a 404 and the other eight a 200. The callback holds its own
        // copy of the index, so an answer handed to the wrong request shows up as a wrong status.
        const std::string path = i % 3 == 0 ? "/missing" : "/hello";
        client.Send(HttpRequest::Get(server.Url(path)), [&, i](HttpResponse r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_EQ(r.statusCode, i % 3 == 0 ? 404 : 200);
            ++answers[static_cast<std::size_t>(i)];
            ++done;
        });
    }
    ASSERT_TRUE(StepUntil(engine_, [&] { return done == kRequests; }));
    // A second delivery would come after the first, so more frames are run before each count is
    // required to be exactly 1.
    engine_.RunFrames(5);
    for (int n : answers) EXPECT_EQ(n, 1);
    // One arrival at the server for each request: failed ones are not sent again.
    EXPECT_EQ(server.TotalCount(), kRequests);
}

TEST_F(HttpClientTest, AnAnswerPastItsCapStopsAndFailsWithTheReason) {
    struct Case {
        const char* what;
        std::size_t bytes; // decoded
        bool gzip;
        bool fits;
    };
    // The cap itself is still allowed: 65536 bytes pass and 65537 fail, packed or not. The last
    // case decodes to 16 MiB from a small packed body, so the decoded size is what must be
    // limited.
    const Case cases[] = {
        {"plain, exactly the cap", kTestCap, false, true},
        {"plain, one byte past", kTestCap + 1, false, false},
        {"gzip, exactly the cap decoded", kTestCap, true, true},
        {"gzip, one byte past decoded", kTestCap + 1, true, false},
        {"gzip, a small body inflating far past", 256 * kTestCap, true, false},
    };
    // One client serves all the cases, so a stopped transfer must not spoil the ones that follow.
    HttpClient client(settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string url = server.Url("/sized?bytes=" + std::to_string(c.bytes));
        if (c.gzip) url += "&gzip=1";
        HttpRequest request = HttpRequest::Get(url);
        request.maxBodyBytes = kTestCap;
        auto got = Fetch(client, std::move(request));
        ASSERT_TRUE(got.has_value());
        if (c.fits) {
            EXPECT_TRUE(got->succeeded()) << got->error;
            EXPECT_EQ(got->body.size(), c.bytes);
        } else {
            EXPECT_EQ(got->result, HttpResult::ConnectionError);
            // The number is kTestCap written out, 64 * 1024. Changing the constant means changing
            // this text, here and in the next test.
            EXPECT_EQ(got->error, "Answer larger than 65536 bytes");
            EXPECT_TRUE(got->body.empty()) << "nothing of a stopped answer is handed on";
        }
    }
    // Nothing is sent here. It only checks that a request whose cap was not set still has one.
    EXPECT_EQ(HttpRequest::Get("https://x/").maxBodyBytes, HttpRequest::kDefaultMaxBodyBytes);
}

TEST_F(HttpClientTest, TheTransferStopsOnceTheCapIsPassed) {
    HttpClient client(settings);
    HttpRequest request = HttpRequest::Get(server.Url("/endless"));
    request.maxBodyBytes = kTestCap;
    auto got = Fetch(client, std::move(request));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->error, "Answer larger than 65536 bytes");
    // The server stops when the client hangs up; what it got onto the
    // connection by then is what the sockets' buffers held, not the answer.
    server.Stop();
    // A quarter is 64 MiB, a thousand times the cap. The bound is loose because the server can
    // write ahead into buffers before it notices the hang-up.
    EXPECT_LT(streamed.load(), kStreamedBytes / 4);
}

TEST(HttpClientWithoutEngine, SendsNothing) {
    HttpClient client;
    int calls = 0;
    // No fixture and so no engine here. Send returns the "no request" id at once, nothing is left
    // pending, and the callback is not called even to report a failure.
    EXPECT_EQ(client.Send(HttpRequest::Get("https://127.0.0.1:1/"), [&calls](HttpResponse) { ++calls; }),
              engine::kNoHttpRequest);
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(calls, 0);
}

} // namespace
