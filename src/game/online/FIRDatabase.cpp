/*
 * Answers each listener immediately, on the caller's stack, with empty texts.
 */
#include "online/FIRDatabase.h"

void FIRDatabase::ListenChildAdd(const std::string&, const std::string&, const ChildCallback& callback,
                                 const std::function<void()>&) {
    if (callback) callback({}, {});
}
