// The engine's websocket client against a loopback secure websocket server
// with a test certificate. The connection runs on the client's worker thread
// (these tests also run under ThreadSanitizer); what it hears must reach the
// handlers on the main thread, in a later frame, and nothing after a close.

#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LoopbackWssServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

using engine::WebSocketClient;
using engine::WebSocketSettings;
using testnet::LoopbackWssServer;
using testnet::StepUntil;

namespace {

// The handlers capture the fixture and append to one list, so comparing that list checks both
// which callbacks ran and in what order. Each client is a local of its test body and is gone
// before the fixture that its handlers point to.
class WebSocketClientTest : public SandboxTest {
protected:
    // What the handlers heard, in order.
    std::vector<std::string> heard;
    // True only around a Connect call. A handler run synchronously from inside Connect records a
    // different text, which fails the later comparison with "open".
    bool insideCall = false;

    WebSocketClient::Handlers Recording() {
        WebSocketClient::Handlers h;
        h.onOpen = [this] { heard.push_back(insideCall ? "open inside the call" : "open"); };
        h.onMessage = [this](const std::string& text) { heard.push_back("message " + text); };
        h.onError = [this](const std::string& reason) { heard.push_back("error " + reason); };
        h.onClose = [this] { heard.push_back("close"); };
        return h;
    }

    // The test certificate is accepted only when the client is given the server's own bundle;
    // default settings refuse it, which the failure test relies on.
    static WebSocketSettings Trusting(const LoopbackWssServer& server) {
        WebSocketSettings s;
        s.caBundlePath = server.caBundlePath();
        return s;
    }

    bool Heard(const std::string& what) const {
        for (const std::string& h : heard)
            if (h == what) return true;
        return false;
    }
};

TEST_F(WebSocketClientTest, OpensSendsHearsAndClosesOnTheMainThread) {
    LoopbackWssServer server;
    server.SetScript([](const std::string& got) { return std::vector<std::string>{"echo " + got}; });
    WebSocketClient client(Trusting(server));
    insideCall = true;
    ASSERT_TRUE(client.Connect(server.Url("/guild"), Recording()));
    insideCall = false;
    // No frame has been stepped since Connect, so the state has to read Connecting even if the
    // worker has already finished its handshake.
    EXPECT_EQ(client.state(), WebSocketClient::State::Connecting);
    EXPECT_FALSE(client.Send("too early")) << "nothing goes out before the connection is open";
    EXPECT_FALSE(client.Connect(server.Url("/guild"), Recording())) << "one connection at a time";

    ASSERT_TRUE(StepUntil(engine_, [&] { return client.state() == WebSocketClient::State::Open; }));
    EXPECT_EQ(heard, std::vector<std::string>{"open"});
    EXPECT_EQ(server.Path(), "/guild");

    EXPECT_TRUE(client.Send(R"({"auth":{"playerUUID":"abc"}})"));
    EXPECT_TRUE(client.Send("second"));
    // Three entries are the open and one echo for each of the two sends.
    ASSERT_TRUE(StepUntil(engine_, [&] { return heard.size() == 3; }));
    EXPECT_EQ(server.Received(), (std::vector<std::string>{R"({"auth":{"playerUUID":"abc"}})", "second"}));
    EXPECT_EQ(heard[1], R"(message echo {"auth":{"playerUUID":"abc"}})");
    EXPECT_EQ(heard[2], "message echo second");

    // The push comes right before the server closes, so this also checks that a message already
    // sent is delivered ahead of the close and not dropped by it.
    server.Push("from the server");
    server.CloseConnection();
    ASSERT_TRUE(StepUntil(engine_, [&] { return client.state() == WebSocketClient::State::Closed; }));
    EXPECT_EQ(heard.back(), "close");
    EXPECT_TRUE(Heard("message from the server"));
    EXPECT_FALSE(Heard("error"));

    // A closed client connects again.
    ASSERT_TRUE(client.Connect(server.Url("/guild"), Recording()));
    ASSERT_TRUE(StepUntil(engine_, [&] { return client.state() == WebSocketClient::State::Open; }));
    // Two, not three: the Connect refused while the first was still connecting never reached the
    // server.
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(WebSocketClientTest, AddressesOtherThanSecureWebsocketsAreRefused) {
    WebSocketClient client;
    // Covers the wrong scheme, a missing host, ports outside 1 to 65535 or with trailing letters,
    // spaces in host or path, and user information before the host.
    for (const char* url : {"ws://127.0.0.1:9/", "https://127.0.0.1/", "", "wss://", "wss://:443/", "wss://host:0/",
                            "wss://host:65536/", "wss://host:12ab/", "wss://ho st/", "wss://host/a b",
                            "wss://user@host/"}) {
        EXPECT_FALSE(client.Connect(url, Recording())) << url;
        EXPECT_EQ(client.state(), WebSocketClient::State::Closed) << url;
    }
    // A refusal is told by the return value alone. These frames give a wrongly queued error or
    // close the chance to show up.
    for (int i = 0; i < 5; ++i) engine_.Step();
    EXPECT_TRUE(heard.empty());

    engine::WebSocketAddress parsed;
    ASSERT_TRUE(engine::ParseWebSocketAddress("wss://game.example.com/guild", parsed));
    EXPECT_EQ(parsed.host, "game.example.com");
    EXPECT_EQ(parsed.port, "443");
    EXPECT_EQ(parsed.path, "/guild");
    // The same struct is parsed into again, so port and path must be overwritten: "/guild" from
    // the first address has to become "/" when the second has no path.
    ASSERT_TRUE(engine::ParseWebSocketAddress("wss://10.0.0.2:7000", parsed));
    EXPECT_EQ(parsed.port, "7000");
    EXPECT_EQ(parsed.path, "/");
}

// Each way a connection fails gives one error, then the close.
TEST_F(WebSocketClientTest, FailuresEndInOneErrorAndTheClose) {
    LoopbackWssServer server;
    struct Case {
        const char* name;
        bool trusted;
        std::size_t maxBytes;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"certificate nobody trusts", false, WebSocketSettings::kDefaultMaxMessageBytes, "error secure connection refused"},
        {"frame over the cap", true, 16, "error frame longer than 16 bytes"},
    };
    // The reply is 64 bytes, over the 16 byte cap, while the "hello" that triggers it is only 5.
    // It is the incoming frame that breaks the limit.
    server.SetScript([](const std::string&) { return std::vector<std::string>{std::string(64, 'x')}; });
    for (const Case& c : cases) {
        heard.clear();
        WebSocketSettings settings = c.trusted ? Trusting(server) : WebSocketSettings{};
        settings.maxMessageBytes = c.maxBytes;
        WebSocketClient client(settings);
        ASSERT_TRUE(client.Connect(server.Url(), Recording())) << c.name;
        ASSERT_TRUE(StepUntil(engine_, [&] {
            // Sends only while the open is the sole thing heard. The untrusted case never opens,
            // so it sends nothing and fails in the handshake.
            if (client.state() == WebSocketClient::State::Open && heard.size() == 1) client.Send("hello");
            return !heard.empty() && heard.back() == "close";
        })) << c.name;
        // The untrusted case hears error and close; the capped one hears open, error and close.
        // The error is therefore read as the last entry but one.
        ASSERT_GE(heard.size(), 2u) << c.name;
        // rfind from position 0 is a prefix test, so the reason may carry further detail after the
        // expected words.
        EXPECT_EQ(heard[heard.size() - 2].rfind(c.expected, 0), 0u) << c.name << ": " << heard[heard.size() - 2];
        EXPECT_EQ(client.state(), WebSocketClient::State::Closed);
    }

    // Nobody listening on the port.
    int freePort = 0;
    {
        // This server exists only to obtain a port number. It is destroyed at the end of the
        // block, before the client connects, so nothing answers there.
        LoopbackWssServer gone;
        freePort = gone.port();
    }
    heard.clear();
    WebSocketClient client;
    ASSERT_TRUE(client.Connect("wss://127.0.0.1:" + std::to_string(freePort) + "/", Recording()));
    ASSERT_TRUE(StepUntil(engine_, [&] { return !heard.empty() && heard.back() == "close"; }));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].rfind("error cannot connect", 0), 0u) << heard[0];
}

TEST_F(WebSocketClientTest, NothingIsHeardAfterTheGameClosesOrDropsTheClient) {
    LoopbackWssServer server;
    server.SetScript([](const std::string& got) { return std::vector<std::string>{"reply " + got}; });
    std::vector<std::string> before;
    {
        WebSocketClient client(Trusting(server));
        ASSERT_TRUE(client.Connect(server.Url(), Recording()));
        ASSERT_TRUE(StepUntil(engine_, [&] { return client.state() == WebSocketClient::State::Open; }));
        client.Send("last words");
        client.Close();
        // Close takes effect at once, with no frame stepped in between.
        EXPECT_EQ(client.state(), WebSocketClient::State::Closed);
        EXPECT_FALSE(client.Send("after the close"));
        // Text sent just before Close still has to arrive at the server; closing must not discard
        // what was already accepted for sending.
        ASSERT_TRUE(StepUntil(engine_, [&] { return server.Received().size() == 1; }));
        for (int i = 0; i < 20; ++i) engine_.Step();
        // Neither "reply last words" nor a "close" is added: onClose does not run for a close the
        // game itself asked for.
        EXPECT_EQ(heard, std::vector<std::string>{"open"});

        // Connecting while a server reply is still on its way, then dropping the client.
        ASSERT_TRUE(client.Connect(server.Url(), Recording()));
        ASSERT_TRUE(StepUntil(engine_, [&] { return client.state() == WebSocketClient::State::Open; }));
        client.Send("one more");
        // The server's list spans connections: "last words" from the first, "one more" from the
        // second.
        ASSERT_TRUE(StepUntil(engine_, [&] { return server.Received().size() == 2; }));
        // The reply to "one more" may or may not have been delivered by now, so the later check
        // compares with this snapshot and not with a fixed list. The client is destroyed at the
        // end of this block.
        before = heard;
    }
    for (int i = 0; i < 20; ++i) engine_.Step();
    EXPECT_EQ(heard, before);
    // Entry 0 is the first connection's open and entry 1 the second's. The size check keeps a
    // short list from being indexed out of range.
    EXPECT_EQ(before.size() >= 2 ? before[1] : "", "open");
}

} // namespace
