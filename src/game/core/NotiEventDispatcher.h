#pragma once
// Notification badges: for each badge kind a provider answers whether its dot
// should show; the answer is cached until the kind is posted again, and the
// badge views listening to the kind hear the fresh answer on each post.
//
// PostEventNoti may be called from any thread: posts of one kind are
// gathered and delivered once, on the main thread, at the next frame. All
// else (providers, listeners, results) belongs to the main thread.

#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "core/ENotiEvent.h"
#include "core/EventDispatcherBase.h"

class NotiEventDispatcher : public EventDispatcherBase<NotiEventDispatcher, ENotiEvent, bool> {
public:
    using delegateBool = std::function<bool()>;

    NotiEventDispatcher() = default;

    // Installs or replaces the kind's provider; its cached answer becomes
    // false and is asked afresh at the next read.
    void RegisterCallback(ENotiEvent key, delegateBool callback);
    void RemoveCallBack(ENotiEvent key);
    // The cached answer, asking the provider first when it is not current;
    // false for a kind without a provider.
    bool GetResult(ENotiEvent key);
    // Tells the kind's listeners the provider's fresh answer; without
    // listeners the cached answer only goes stale.
    void PostEvent(ENotiEvent key);
    // Any thread: queues one delivery of the kind on the main thread; further
    // posts of the kind before it runs join that delivery.
    void PostEventNoti(ENotiEvent key);
    // The provider's answer; false when the kind has none.
    bool onProgressCallBack(ENotiEvent key);

protected:
    std::map<ENotiEvent, delegateBool> _callback;
    std::map<ENotiEvent, bool> _stateCallback;
    std::map<ENotiEvent, bool> _result;
    // Kinds posted but not yet delivered; guarded by listPostEventMutex_,
    // since posts arrive from other threads.
    std::vector<ENotiEvent> listPostEvent;

private:
    void MarkStale(ENotiEvent key);
    void DeliverQueued(ENotiEvent key);

    std::mutex listPostEventMutex_;
};
