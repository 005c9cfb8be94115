#pragma once
// Holds the queued writes' worker for a test: queueing is turned on and a
// first write is queued to a file whose temporary file is a pipe. Opening a
// pipe to write waits for a reader, so every write queued behind it stays
// queued until Release() opens the pipe. That first write then fails (a pipe
// cannot be synced, one error line) and the queue goes on; Release() returns
// once it is empty. The destructor releases a hold still on and turns
// queueing off again, as the tests run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"

class HeldWrites {
public:
    explicit HeldWrites(const std::filesystem::path& folder)
        : target_((folder / "held-write").string()), pipe_(target_ + engine::kAtomicWriteSuffix) {
        engine::SetWritesQueued(true);
        held_ = ::mkfifo(pipe_.c_str(), 0600) == 0;
        EXPECT_TRUE(held_) << "cannot make the pipe " << pipe_;
        if (held_) engine::WriteFileQueued(target_, {'h', 'e', 'l', 'd'});
    }
    ~HeldWrites() {
        Release();
        engine::SetWritesQueued(false);
    }
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;

    void Release() {
        if (!held_) return;
        held_ = false;
        const int fd = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd, 0) << "cannot open the pipe " << pipe_;
        engine::FinishQueuedWrites();
        if (fd >= 0) ::close(fd);
    }

    // The file of the write that holds the queue (it is never written).
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::string pipe_;
    bool held_ = false;
};
