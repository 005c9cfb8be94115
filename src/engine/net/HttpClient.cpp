/*
 * Sends HTTP requests on one worker thread per client and brings the answers back to the main
 * thread. Send stores the callback in pending and puts a Job in submitted; the worker turns it
 * into a Transfer on the curl multi handle, gathers the answer through the curl callbacks and
 * posts it to the engine's MainThreadQueue, where Deliver looks up the callback by id. Cancelling
 * sets an atomic flag that both sides read. SendAsync wraps Send in a Task that checks for the
 * answer once per frame. Send and the cancel calls belong on the main thread, since pending has no
 * lock.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/CaughtThrow.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Routine.h"

namespace engine {

namespace {

// How long the worker sleeps in one wait for network activity, in
// milliseconds, when nothing wakes it: the longest a cancelled token waits
// to be noticed while its transfer is silent.
constexpr int kWorkerPollMilliseconds = 50;

constexpr std::string_view kHttpsScheme = "https://";
constexpr std::string_view kHttpScheme = "http://";

HttpClientSettings& DefaultSettingsStorage() {
    static HttpClientSettings settings;
    return settings;
}

void InitCurlOnce() {
    // Several clients may start workers, but curl's global setup has to be done once, before other
    // curl calls.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A line break inside a name or value would end the header early and turn the rest into another
// header line.
bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Returns a view into the caller's buffer, so the result must be copied before that buffer goes
// away.
std::string_view TrimLine(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// Why a request is refused before it is sent; empty when it may go.
std::string RefusalOf(const HttpRequest& request) {
    if (request.url.empty()) return "Refused: the request has no address";
    // Tested before the general scheme check so that the message names the stricter rule the
    // request itself asked for.
    if (request.httpsOnly && !StartsWithNoCase(request.url, kHttpsScheme))
        return "Refused: only https:// addresses are allowed for " + request.url;
    if (!StartsWithNoCase(request.url, kHttpsScheme) && !StartsWithNoCase(request.url, kHttpScheme))
        return "Refused: only http:// and https:// addresses are supported: " + request.url;
    for (const auto& [name, value] : request.headers)
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value))
            return "Refused: header \"" + name + "\" is empty or holds a line break";
    return {};
}

// Why an answer was stopped when its body passed the request's cap.
std::string AnswerTooLarge(std::size_t maxBodyBytes) {
    return "Answer larger than " + std::to_string(maxBodyBytes) + " bytes";
}

HttpResponse FailedResponse(HttpResult result, std::string error) {
    HttpResponse r;
    r.result = result;
    r.error = std::move(error);
    return r;
}

} // namespace

// ------------------------------------------------------------------ core

// What the main thread and the worker share. The main-thread part (pending
// callbacks) is touched only on the main thread; the rest under `mutex`.
struct HttpClient::Core {
    // A request handed to the worker.
    struct Job {
        HttpRequestId id = 0;
        HttpRequest request;
        // Shared with the Pending entry of the same id: the main thread sets it and the worker
        // reads it, without the mutex.
        std::shared_ptr<std::atomic<bool>> cancelled;
        // Held by the job, so the worker can still post after the engine has let go of the queue.
        std::shared_ptr<MainThreadQueue> answerQueue;
    };

    // A transfer the worker runs.
    struct Transfer {
        // curl keeps a pointer to the request body in here, so the job must stay in place and
        // unchanged until End.
        Job job;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
        std::string statusLine;
        // The body passed the request's cap and the transfer was stopped.
        bool overCap = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    // Main thread only.
    struct Pending {
        Callback done;
        // The address asked, to name the callback should it throw.
        std::string url;
        CancellationToken token;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    explicit Core(HttpClientSettings s) : settings(std::move(s)) {}
    ~Core() {
        // By now StopWorker has joined the thread, and the worker has removed its easy handles,
        // which has to happen before the multi handle is cleaned up.
        if (multi) curl_multi_cleanup(multi);
    }

    // ------------------------------------------------------- main thread

    void Deliver(HttpRequestId id, HttpResponse response) {
        auto it = pending.find(id);
        if (it == pending.end()) return; // cancelled meanwhile
        // Taken out of the map before the callback runs, since the callback may call Send or
        // Cancel, which change pending and could invalidate the iterator.
        Pending entry = std::move(it->second);
        pending.erase(it);
        // A token can be cancelled without a call to Cancel, so the entry may still be found here;
        // the answer is then dropped and the callback does not run.
        if (entry.cancelled->load() || entry.token.IsCancellationRequested()) return;
        if (!entry.done) return;
        RunCaught([&] { entry.done(std::move(response)); },
                  [&entry] { return "The callback of the HTTP answer from " + entry.url; });
    }

    // Hands the answer to the main thread through the engine's queue.
    static void PostAnswer(const std::shared_ptr<MainThreadQueue>& queue, std::weak_ptr<Core> client, HttpRequestId id,
                           HttpResponse response) {
        // The weak pointer keeps a queued answer from holding the core alive; if the client is
        // gone when the action runs, the answer is dropped. A closed queue drops it as well.
        queue->Post([client = std::move(client), id, response = std::move(response)]() mutable {
            if (auto core = client.lock()) core->Deliver(id, std::move(response));
        });
    }

    void StartWorker() {
        // The thread starts with the first request that is not refused, so a client that sends
        // nothing has none.
        if (worker.joinable()) return;
        InitCurlOnce();
        multi = curl_multi_init();
        // The raw this stays valid because ~HttpClient joins the worker before it lets go of the
        // core.
        worker = std::thread([this] { RunWorker(); });
    }

    void StopWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        // Ends the worker's poll at once, so the join need not wait for the poll to time out.
        if (multi) curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
    }

    void Wake() {
        // Still null when Cancel is called before any request has reached the worker.
        if (multi) curl_multi_wakeup(multi);
    }

    // ------------------------------------------------------------ worker

    void RunWorker() {
        // A list, because curl holds the address of each Transfer as callback data, and adding or
        // erasing one must not move the others.
        std::list<Transfer> transfers;
        for (;;) {
            std::vector<Job> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Running transfers and jobs still in submitted get no answer on this path, as the
                // client is being destroyed.
                if (stopping) break;
                // Swapped out so that the lock is held briefly and Send does not wait while
                // transfers are set up.
                fresh.swap(submitted);
            }
            for (Job& job : fresh) Begin(transfers, std::move(job));

            // Also catches a job that was cancelled between Send and this pass, before curl does
            // any work for it.
            for (auto it = transfers.begin(); it != transfers.end();) {
                if (IsCancelled(it->job)) {
                    PostAnswer(it->job.answerQueue, self, it->job.id,
                               FailedResponse(HttpResult::Cancelled, "Cancelled"));
                    End(*it);
                    it = transfers.erase(it);
                } else {
                    ++it;
                }
            }

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(transfers.begin(), transfers.end(),
                                       [msg](const Transfer& t) { return t.easy == msg->easy_handle; });
                if (it == transfers.end()) continue;
                // The result is read from msg before End, because removing the easy handle makes
                // the message invalid.
                Finish(*it, msg->data.result);
                End(*it);
                transfers.erase(it);
            }
            // Returns early on network activity or a wakeup. A wakeup sent while the loop was busy
            // is remembered, so a job submitted just after the swap above does not wait out the
            // full 50 ms.
            curl_multi_poll(multi, nullptr, 0, kWorkerPollMilliseconds, nullptr);
        }
        for (Transfer& t : transfers) End(t);
    }

    static bool IsCancelled(const Job& job) {
        return job.cancelled->load() || job.request.cancellation.IsCancellationRequested();
    }

    void Begin(std::list<Transfer>& transfers, Job job) {
        // Placed in the list before any option is set, so the addresses handed to curl below are
        // final.
        Transfer& t = transfers.emplace_back();
        t.job = std::move(job);
        t.easy = curl_easy_init();
        if (!t.easy) {
            PostAnswer(t.job.answerQueue, self, t.job.id,
                       FailedResponse(HttpResult::ConnectionError, "Cannot start a transfer"));
            transfers.pop_back();
            return;
        }
        const HttpRequest& r = t.job.request;
        const char* protocols = r.httpsOnly ? "https" : "http,https";
        curl_easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, protocols);
        // Redirects get the same limit as the first address, so an httpsOnly request cannot be led
        // on to a plain http one.
        curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
        // Keeps curl from using signals for its timeouts, which do not suit a transfer run on a
        // worker thread.
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
        // Zero or less leaves curl's total time unlimited; 1.5 becomes 1500 ms.
        if (r.timeoutSeconds > 0.0f)
            curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0f));
        if (!settings.caBundlePath.empty()) {
            curl_easy_setopt(t.easy, CURLOPT_CAINFO, settings.caBundlePath.c_str());
            curl_easy_setopt(t.easy, CURLOPT_CAPATH, nullptr);
        }
        for (const auto& [name, value] : r.headers) {
            // curl takes "Name:" with nothing after it as an order to leave that header out; the
            // form "Name;" sends it with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // curl copies the string, so line may go at the end of the pass; the list itself must
            // live until End.
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        if (t.headerList) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headerList);
        if (r.method == HttpMethod::Post || r.method == HttpMethod::Put) {
            curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
            // With an explicit size the body may contain zero bytes; without it curl would measure
            // the data as a C string.
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
            // The body goes out as a POST's does, under the PUT method.
            if (r.method == HttpMethod::Put) curl_easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, "PUT");
        } else if (r.method == HttpMethod::Head) {
            curl_easy_setopt(t.easy, CURLOPT_NOBODY, 1L);
        }
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Core::OnBody);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, &Core::OnHeader);
        curl_easy_setopt(t.easy, CURLOPT_HEADERDATA, &t);
        // curl has progress calls off by default, and without them OnProgress could not stop a
        // cancelled transfer.
        curl_easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, &Core::OnProgress);
        curl_easy_setopt(t.easy, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        curl_multi_add_handle(multi, t.easy);
    }

    void Finish(Transfer& t, CURLcode code) {
        HttpResponse& response = t.response;
        if (code == CURLE_ABORTED_BY_CALLBACK && IsCancelled(t.job)) {
            PostAnswer(t.job.answerQueue, self, t.job.id, FailedResponse(HttpResult::Cancelled, "Cancelled"));
            return;
        }
        long status = 0;
        // Kept for failed transfers too: a connection lost halfway through a 200 answer gives
        // statusCode 200 with ConnectionError, so callers must look at result first.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = status;
        // Tested before code, because the short count from OnBody makes curl report a write error,
        // which would hide the real reason.
        if (t.overCap) {
            response.result = HttpResult::ConnectionError;
            response.error = AnswerTooLarge(t.job.request.maxBodyBytes);
            // What came before the stop is no answer; its memory goes now.
            std::vector<std::uint8_t>().swap(response.body);
        } else if (code != CURLE_OK) {
            response.result = HttpResult::ConnectionError;
            response.error = curl_easy_strerror(code);
            if (t.errorText[0] != '\0') response.error += std::string(": ") + t.errorText;
        } else if (status >= 200 && status < 300) {
            response.result = HttpResult::Success;
        } else {
            response.result = HttpResult::ProtocolError;
            // A 404 typically gives its whole status line, such as "HTTP/1.1 404 Not Found"; the
            // number alone is the fallback.
            response.error = t.statusLine.empty() ? "HTTP status " + std::to_string(status) : t.statusLine;
        }
        PostAnswer(t.job.answerQueue, self, t.job.id, std::move(response));
    }

    void End(Transfer& t) {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list goes after the handle that refers to it.
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headerList);
        t.easy = nullptr;
        t.headerList = nullptr;
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Counted after decoding, so a small compressed answer cannot grow
        // past the cap either; the body never exceeds the cap, and a short
        // count stops the transfer.
        if (n > t->job.request.maxBodyBytes - t->response.body.size()) {
            t->overCap = true;
            return 0;
        }
        t->response.body.insert(t->response.body.end(), data, data + n);
        return n;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        std::string_view line = TrimLine(std::string_view(data, n));
        if (StartsWithNoCase(line, "http/")) {
            // A new response begins (after a redirect or a 100 Continue).
            t->statusLine = std::string(line);
            t->response.headers.clear();
            t->response.body.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // Split at the first colon, so a value such as 12:30 stays whole. Repeated headers
            // become separate entries in the order they came.
            t->response.headers.emplace_back(std::string(TrimLine(line.substr(0, colon))),
                                             std::string(TrimLine(line.substr(colon + 1))));
        }
        // Lines that are no header, such as the blank one at the end, are accepted too, since a
        // count other than n would make curl fail the transfer.
        return n;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Non-zero makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK, which Finish
        // reports as Cancelled.
        return IsCancelled(static_cast<Transfer*>(user)->job) ? 1 : 0;
    }

    const HttpClientSettings settings;
    std::weak_ptr<Core> self;

    // Main thread only.
    std::unordered_map<HttpRequestId, Pending> pending;
    HttpRequestId nextId = 1;

    // Shared with the worker.
    std::mutex mutex;
    std::vector<Job> submitted; // guarded by mutex
    bool stopping = false;      // guarded by mutex

    // Created before the worker starts; curl_multi_wakeup is safe from any
    // thread, everything else on it is the worker's.
    CURLM* multi = nullptr;
    std::thread worker;
};

// ---------------------------------------------------------------- client

const HttpClientSettings& HttpClient::DefaultSettings() { return DefaultSettingsStorage(); }

// Affects clients built afterwards; an existing client keeps the copy it took when it was
// constructed.
void HttpClient::SetDefaultSettings(HttpClientSettings settings) { DefaultSettingsStorage() = std::move(settings); }

HttpClient::HttpClient() : HttpClient(DefaultSettings()) {}

HttpClient::HttpClient(HttpClientSettings settings) : core_(std::make_shared<Core>(std::move(settings))) {
    // Can be set only once the shared pointer exists, and must be set before StartWorker, as the
    // worker passes self along with each answer.
    core_->self = core_;
}

HttpClient::~HttpClient() {
    core_->StopWorker();
    // Callbacks still waiting are dropped without being called.
    core_->pending.clear();
}

const HttpClientSettings& HttpClient::settings() const { return core_->settings; }

// Apart from the case without an engine, each outcome comes through the queue, refusals included,
// so done does not run inside Send.
HttpRequestId HttpClient::Send(HttpRequest request, Callback done) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Error("HttpClient: cannot send " + request.url + " without a running engine");
        return kNoHttpRequest;
    }
    Core& core = *core_;
    const HttpRequestId id = core.nextId++;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // The address, token and flag are copied here because the request and the flag pointer are
    // moved into the job below.
    core.pending.emplace(id, Core::Pending{std::move(done), request.url, request.cancellation, cancelled});

    if (std::string refusal = RefusalOf(request); !refusal.empty()) {
        Log::Warning("HttpClient: " + refusal);
        Core::PostAnswer(engine->mainThreadQueue(), core_, id,
                         FailedResponse(HttpResult::ConnectionError, std::move(refusal)));
        return id;
    }
    core.StartWorker();
    {
        std::lock_guard<std::mutex> lock(core.mutex);
        core.submitted.push_back(Core::Job{id, std::move(request), std::move(cancelled), engine->mainThreadQueue()});
    }
    core.Wake();
    return id;
}

// False for an id that was already answered, already cancelled or never given out. Erasing the
// entry keeps the callback from running, while the flag tells the worker to stop the transfer.
bool HttpClient::Cancel(HttpRequestId id) {
    auto it = core_->pending.find(id);
    if (it == core_->pending.end()) return false;
    it->second.cancelled->store(true);
    core_->pending.erase(it);
    core_->Wake();
    return true;
}

void HttpClient::CancelAll() {
    for (auto& [id, entry] : core_->pending) entry.cancelled->store(true);
    core_->pending.clear();
    core_->Wake();
}

std::size_t HttpClient::PendingCount() const { return core_->pending.size(); }

namespace {

// Cancels the request when the awaiting routine goes away before it ends.
struct CancelUnlessAnswered {
    std::weak_ptr<HttpClient::Core> client;
    HttpClient* owner = nullptr;
    HttpRequestId id = kNoHttpRequest;
    std::shared_ptr<std::optional<HttpResponse>> answer;
    ~CancelUnlessAnswered() {
        if (!answer->has_value() && !client.expired() && owner) owner->Cancel(id);
    }
};

} // namespace

// The Task starts suspended, so nothing is sent until it is awaited.
Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    // Shared with the callback, the wait condition and the guard, so a late callback still has
    // somewhere to write after this frame is destroyed.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    const CancellationToken token = request.cancellation;
    const std::weak_ptr<Core> client = core_;
    const HttpRequestId id = Send(std::move(request), [answer](HttpResponse r) { *answer = std::move(r); });
    if (id == kNoHttpRequest) co_return FailedResponse(HttpResult::ConnectionError, "No running engine");
    CancelUnlessAnswered guard{client, this, id, answer};
    // Waiting for the answer alone might not end: Deliver skips the callback when the token is
    // cancelled, and a destroyed client delivers nothing.
    WaitUntil answered([answer, token, client] {
        return answer->has_value() || token.IsCancellationRequested() || client.expired();
    });
    co_await answered;
    // An answer that has already arrived wins over a token cancelled in the same frame.
    if (!answer->has_value()) {
        if (!client.expired()) Cancel(id);
        *answer = FailedResponse(HttpResult::Cancelled, "Cancelled");
    }
    // Moving the value out leaves the optional engaged, so the guard's destructor still sees an
    // answer and does not cancel.
    co_return std::move(**answer);
}

} // namespace engine
