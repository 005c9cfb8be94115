#pragma once
// The addresses of the servers and pages the game talks to. Each is empty
// until the player (on the command line) or a test sets it, so a build that
// nobody configured sends nothing anywhere. The ranking server's address is
// RankingAPI::baseUrl.
//
// Addresses that arrive from the remote configuration pass through
// RemoteAddress: only https:// addresses are taken from there.
//
// Main thread only.

#include <string>
#include <string_view>

struct OnlineSettings {
    // The event-log service's base address (the built-in value of "mem_url_log").
    static inline std::string logServer;
    // The game server's base address (the built-in value of "cf_domain_server").
    static inline std::string gameServer;
    // The in-house app service's base address.
    static inline std::string appServer;
    // A page whose answer carries a standard "date" header: the network time.
    static inline std::string timePage;
    // A page that answers a HEAD or GET request with a success status: the
    // connectivity check.
    static inline std::string probePage;
    // The event-ingestion service's base address; the analytics records are
    // posted to its path "/push".
    static inline std::string ingestionServer;
    // The ingestion service's API key, sent in the "X-API-KEY" header.
    static inline std::string ingestionApiKey;
    // The A/B-test configuration server's base address; the player's test
    // group is asked at its path "/ab-test/v1/remote-config".
    static inline std::string abTestServer;
    // The asset server's https:// address: the built-in location of the
    // remote catalogue, whose labels (the remote level bundles) are
    // downloaded from it. Empty: no asset is fetched and the built-in files
    // serve.
    static inline std::string assetServer;
    // The real-time game server's wss:// address (host and port); its
    // websocket endpoint is the path "/guild" there. Empty: no client, and
    // nothing connects.
    static inline std::string socketServer;
    // The social network's graph host (https://), where a player's picture
    // address is looked up. Empty: no lookup is made.
    static inline std::string graphServer;

    // value when it is an https:// address; otherwise empty, with one log
    // line naming the configuration key (nothing for an empty value).
    static std::string RemoteAddress(std::string_view key, const std::string& value);
    // True for an address that starts with "https://" (any letter case).
    static bool IsHttps(std::string_view address);

    // Every address back to empty.
    static void Reset();
};
