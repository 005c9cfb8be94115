/*
 * Turns a caught exception into one error line and finds a readable name for the object concerned;
 * RunCaught calls LogCaughtThrow from its catch block with a name its caller builds only then.
 */
#include "engine/loop/CaughtThrow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LogCaughtThrow(std::string_view what, const std::exception_ptr& thrown) {
    std::string text;
    try {
        // An exception_ptr can't be read directly, so it is thrown again here to reach its type
        // and text.
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "an exception that is not a std::exception";
    }
    Log::Error(std::string(what) + " threw: " + text);
}

std::string DescribeObject(const Object* object) {
    if (!object || !object->IsAlive()) return "an object that is gone";
    if (const auto* component = dynamic_cast<const Component*>(object))
        return std::string(component->FullTypeName()) + " on \"" + component->name() + "\"";
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) return "\"" + gameObject->name() + "\"";
    return "an object";
}

} // namespace engine
