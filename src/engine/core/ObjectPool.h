#pragma once
// A pool of reusable items with hooks: create makes a new item when none is
// idle, take runs when an item is handed out, return when it comes back,
// destroy when the pool lets an item go (more idle than maxSize, or Clear).
// Idle items are kept on a stack (a growable array) or a linked list whose
// nodes are recycled; both hand out the last returned item first, and after
// warm-up neither allocates.
//
// With collectionChecks, returning an item that is already idle is an error:
// it is logged and the return is ignored.

#include <algorithm>
#include <cstddef>
#include <forward_list>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

enum class PoolStorage { Stack, LinkedList };

template <typename T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Hook = std::function<void(const T&)>;

    // Idle slots reserved up front by the stack storage.
    static constexpr int kDefaultCapacity = 10;
    // Idle items kept at most unless the owner says otherwise.
    static constexpr int kDefaultMaxSize = 10000;

    ObjectPool(PoolStorage storage, Create create, Hook onTake = {}, Hook onReturn = {}, Hook onDestroy = {},
               bool collectionChecks = true, int defaultCapacity = kDefaultCapacity, int maxSize = kDefaultMaxSize)
        : storage_(storage),
          create_(std::move(create)),
          onTake_(std::move(onTake)),
          onReturn_(std::move(onReturn)),
          onDestroy_(std::move(onDestroy)),
          collectionChecks_(collectionChecks),
          maxSize_(maxSize) {
        if (maxSize_ <= 0) {
            Log::Error("Object pool: Max Size must be greater than 0; using 1");
            maxSize_ = 1;
        }
        if (storage_ == PoolStorage::Stack && defaultCapacity > 0) stack_.reserve(static_cast<std::size_t>(defaultCapacity));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An idle item (the last returned), or a new one from the create hook.
    T Get() {
        T item{};
        if (countInactive_ > 0) {
            item = PopIdle();
        } else {
            item = create_ ? create_() : T{};
            ++countAll_;
        }
        if (onTake_) onTake_(item);
        return item;
    }

    void Release(T item) {
        if (collectionChecks_ && IsIdle(item)) {
            Log::Error("Object pool: trying to release an object that has already been released to the pool");
            return;
        }
        if (onReturn_) onReturn_(item);
        if (countInactive_ < maxSize_) {
            PushIdle(std::move(item));
        } else {
            --countAll_;
            if (onDestroy_) onDestroy_(item);
        }
    }

    // Lets every idle item go through the destroy hook.
    void Clear() {
        while (countInactive_ > 0) {
            T item = PopIdle();
            --countAll_;
            if (onDestroy_) onDestroy_(item);
        }
    }

    // Items made by the pool and not let go: handed out plus idle.
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - countInactive_; }
    int CountInactive() const { return countInactive_; }
    int MaxSize() const { return maxSize_; }
    PoolStorage Storage() const { return storage_; }

private:
    bool IsIdle(const T& item) const {
        if (storage_ == PoolStorage::Stack) return std::find(stack_.begin(), stack_.end(), item) != stack_.end();
        return std::find(list_.begin(), list_.end(), item) != list_.end();
    }

    void PushIdle(T item) {
        if (storage_ == PoolStorage::Stack) {
            stack_.push_back(std::move(item));
        } else if (spareNodes_.empty()) {
            list_.push_front(std::move(item));
        } else {
            list_.splice_after(list_.before_begin(), spareNodes_, spareNodes_.before_begin());
            list_.front() = std::move(item);
        }
        ++countInactive_;
    }

    T PopIdle() {
        T item{};
        if (storage_ == PoolStorage::Stack) {
            item = std::move(stack_.back());
            stack_.pop_back();
        } else {
            item = std::move(list_.front());
            list_.front() = T{};
            spareNodes_.splice_after(spareNodes_.before_begin(), list_, list_.before_begin());
        }
        --countInactive_;
        return item;
    }

    PoolStorage storage_;
    Create create_;
    Hook onTake_;
    Hook onReturn_;
    Hook onDestroy_;
    bool collectionChecks_;
    int maxSize_;
    int countAll_ = 0;
    int countInactive_ = 0;
    std::vector<T> stack_;
    std::forward_list<T> list_;
    std::forward_list<T> spareNodes_; // nodes of taken items, reused by the next return
};

} // namespace engine
