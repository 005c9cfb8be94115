#include "engine/io/QueuedWrites.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "engine/io/AtomicFile.h"

namespace engine {

namespace {

struct Write {
    std::string path;
    std::vector<std::uint8_t> bytes;
    // Put in place only once the write queued just before it is.
    bool afterPrevious = false;
};

class Writer {
public:
    ~Writer() { Stop(); }

    // Queues the writes one after another, with nothing between them.
    void Queue(std::span<Write> writes) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Write& write : writes) queue_.push_back(std::move(write));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }

    std::optional<std::vector<std::uint8_t>> Content(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        const Write* newest = Newest(path);
        if (!newest) return std::nullopt;
        return newest->bytes;
    }

    bool Has(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return Newest(path) != nullptr;
    }

    void Finish() {
        std::unique_lock<std::mutex> lock(mutex_);
        drained_.wait(lock, [this] { return queue_.empty(); });
    }

    std::atomic<bool> queued{true};

private:
    const Write* Newest(const std::string& path) const {
        for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
            if (it->path == path) return &*it;
        }
        return nullptr;
    }

    // The front of the queue is the batch in progress: it stays readable
    // until its files are in place. Writes are appended behind it, which
    // moves no element of a deque, so the worker reads their bytes without
    // the lock.
    void Run() {
        std::vector<FileWrite> batch;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            batch.clear();
            for (const Write& write : queue_) {
                // A write that waits on the one before it stays in its batch.
                if (batch.size() >= kMostInABatch && !write.afterPrevious) break;
                batch.push_back(FileWrite{write.path, std::span<const std::uint8_t>(write.bytes), write.afterPrevious});
            }
            lock.unlock();
            WriteFilesAtomic(batch);
            lock.lock();
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(batch.size()));
            if (queue_.empty()) drained_.notify_all();
        }
    }

    // Files written together at most (each holds a descriptor meanwhile),
    // but for a write that waits on the last of them.
    static constexpr std::size_t kMostInABatch = 64;

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            wake_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Write> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

} // namespace

bool WriteFileQueued(const std::string& path, std::vector<std::uint8_t> bytes) {
    Writer& writer = TheWriter();
    if (!writer.queued.load(std::memory_order_relaxed)) return WriteFileAtomic(path, bytes);
    Write write[] = {{path, std::move(bytes)}};
    writer.Queue(write);
    return true;
}

bool WritePairQueued(const std::string& firstPath, std::vector<std::uint8_t> firstBytes, const std::string& secondPath,
                     std::vector<std::uint8_t> secondBytes) {
    Writer& writer = TheWriter();
    if (!writer.queued.load(std::memory_order_relaxed)) {
        const FileWrite writes[] = {{firstPath, firstBytes}, {secondPath, secondBytes, true}};
        const std::vector<bool> written = WriteFilesAtomic(writes);
        return written[0] && written[1];
    }
    Write pair[] = {{firstPath, std::move(firstBytes)}, {secondPath, std::move(secondBytes), true}};
    writer.Queue(pair);
    return true;
}

std::optional<std::vector<std::uint8_t>> QueuedContent(const std::string& path) { return TheWriter().Content(path); }

bool IsQueued(const std::string& path) { return TheWriter().Has(path); }

void FinishQueuedWrites() { TheWriter().Finish(); }

void SetWritesQueued(bool queued) {
    Writer& writer = TheWriter();
    writer.queued.store(queued, std::memory_order_relaxed);
    if (!queued) writer.Finish();
}

} // namespace engine
