#pragma once
// A throw that escapes a call the frame loop makes for the game (a delayed
// call, a routine, work handed over by another thread, the callback of an
// HTTP answer, a component's Start or frame hook) is caught where the loop
// makes the call, so that one bad record cannot stop the game: it gives one
// error line that names what threw and says what the exception said, and the
// loop goes on with the next call.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Object;

// Logs "<what> threw: <the exception's text>" as one error line.
void LogCaughtThrow(std::string_view what, const std::exception_ptr& thrown);

// The name the engine has for an object, for such a line: a component's
// type and its object's name ("Vornic.CameraManager on \"Camera\""), an
// object's name, or "an object that is gone".
std::string DescribeObject(const Object* object);

// Runs call(); false when it threw, after the line naming it. what() makes
// the name, and only then.
template <typename Call, typename What>
bool RunCaught(Call&& call, What&& what) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        LogCaughtThrow(std::forward<What>(what)(), std::current_exception());
        return false;
    }
}

} // namespace engine
