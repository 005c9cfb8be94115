/*
 * Builds the what() text as "exception: detail" in the base initialiser, which runs before the
 * members move the names out of the parameters.
 */
#include "platform/android/AndroidJavaException.h"

#include <utility>

namespace platform::android {

AndroidJavaException::AndroidJavaException(std::string javaException, std::string javaClass, std::string member,
                                           const std::string& detail)
    : std::runtime_error(javaException + ": " + detail),
      javaException_(std::move(javaException)),
      javaClass_(std::move(javaClass)),
      member_(std::move(member)) {}

} // namespace platform::android
