/*
 * Calls handlers in subscription order; removal marks an entry, and the erase waits until no raise
 * is running.
 */
#include "engine/rope/ContactReport.h"

#include <algorithm>

namespace engine {

ContactReport::Token ContactReport::Subscribe(Handler handler) {
    // Tokens count up from 1, so 0 means no subscription and Unsubscribe(0) returns false.
    if (!handler) return 0;
    Entry entry;
    entry.token = ++lastToken_;
    entry.handler = std::make_unique<Handler>(std::move(handler));
    entries_.push_back(std::move(entry));
    return lastToken_;
}

bool ContactReport::Unsubscribe(Token token) {
    for (auto& e : entries_)
        if (e.token == token && !e.removed) {
            e.removed = true;
            if (raising_ == 0) DropRemoved();
            return true;
        }
    return false;
}

void ContactReport::Raise(RopeSolver& solver, const ContactList& contacts) {
    ++raising_;
    // Only the entries present at the start hear this raise; indexing (not
    // iterators) stays valid while handlers subscribe more.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        // A Subscribe inside the call may reallocate entries_, which moves the Entry but not its
        // boxed Handler.
        Handler* handler = entries_[i].handler.get();
        (*handler)(solver, contacts);
    }
    // Raises can nest: an inner one takes raising_ from 2 to 1 and erases nothing, as the outer
    // loop still indexes up to its old count.
    if (--raising_ == 0) DropRemoved();
}

std::size_t ContactReport::SubscriberCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ContactReport::DropRemoved() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

} // namespace engine
