/*
 * Sends each log line to stderr and to the registered sinks, and lets LogCapture gather lines
 * through a sink of its own. The console level, the sink list and the next id share one mutex in
 * State(). Write takes what it needs under that lock and does its output after letting go. A
 * LogCapture registers in its constructor and unregisters in its destructor.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Info;
    // Ids only count up, so a removed sink's id is not handed to a later one.
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        case LogLevel::Off: break;
    }
    return "log";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // The sinks are copied so that they run without the lock. A sink may therefore log, or add and
    // remove sinks, without deadlocking; such changes take effect from the next Write that copies
    // the list.
    std::vector<Sink> sinks;
    LogLevel console;
    {
        LogState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        console = s.consoleLevel;
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    if (level >= console && level != LogLevel::Off) {
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(message.size()), message.data());
    }
    for (auto& sink : sinks) sink(level, message);
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().consoleLevel;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sinks.erase(std::remove_if(s.sinks.begin(), s.sinks.end(), [id](auto& p) { return p.first == id; }),
                  s.sinks.end());
}

LogCapture::LogCapture() : store_(std::make_shared<Store>()) {
    // The lambda holds its own share of the store, not a pointer to the capture. A Write that
    // copied this sink just before RemoveSink can then still append after the capture is gone.
    sinkId_ = Log::AddSink([store = store_](LogLevel level, std::string_view text) {
        std::lock_guard<std::mutex> lock(store->mutex);
        store->lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return store_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return std::any_of(store_->lines.begin(), store_->lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard<std::mutex> lock(store_->mutex);
    return static_cast<int>(
        std::count_if(store_->lines.begin(), store_->lines.end(), [&](const Line& l) { return l.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(store_->mutex);
    store_->lines.clear();
}

} // namespace engine
