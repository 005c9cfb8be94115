#pragma once
// A cancellation flag shared by its copies: whoever starts a request or an
// awaitable task keeps one copy and hands another to the work, which checks
// it. Cancel may be called and the flag read from any thread.

#include <atomic>
#include <memory>

namespace engine {

class CancellationToken {
public:
    CancellationToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    void Cancel() { flag_->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.flag_ == b.flag_; }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

} // namespace engine
