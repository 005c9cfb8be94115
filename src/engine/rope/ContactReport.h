#pragma once
// The solver's contact-report event: handlers subscribe with a token and are
// called after every step with the solver and its contact list. The list is
// the solver's own buffer: a handler may keep a reference to it and read on
// in later frames, when it holds the contacts of a later step.
//
// Raising allocates nothing (the solver raises it inside its step): handlers
// live in stable boxes, and a handler removed while the report is being
// raised is only dropped after the raise. A handler added during a raise
// hears the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rope/Contact.h"

namespace engine {

class RopeSolver;

class ContactReport {
public:
    using Handler = std::function<void(RopeSolver&, const ContactList&)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler);
    bool Unsubscribe(Token token);
    Token operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    bool operator-=(Token token) { return Unsubscribe(token); }

    void Raise(RopeSolver& solver, const ContactList& contacts);

    std::size_t SubscriberCount() const;

private:
    struct Entry {
        Token token = 0;
        bool removed = false;
        std::unique_ptr<Handler> handler;
    };
    void DropRemoved();

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
    int raising_ = 0;
};

} // namespace engine
