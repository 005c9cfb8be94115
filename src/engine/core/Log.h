#pragma once
// Engine log: leveled lines to stderr and to any number of extra sinks
// (tests attach a sink to read what was logged).

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4, Off = 5 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

    // Lines below this level are dropped from the console (sinks still get them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines while alive; handy in tests. Worker threads may log
// while it collects (and while it goes): its lines sit behind a lock, in a
// store the sink shares.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines so far (a copy).
    std::vector<Line> Lines() const;
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    struct Store {
        std::mutex mutex;
        std::vector<Line> lines;
    };
    int sinkId_;
    std::shared_ptr<Store> store_;
};

} // namespace engine
