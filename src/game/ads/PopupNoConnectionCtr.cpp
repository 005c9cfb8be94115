/*
 * Stretches the popup over its parent and judges title and message separately: "Error" (5
 * characters) gives way to the default, "Notice" (6) stays.
 */
#include "ads/PopupNoConnectionCtr.h"

#include "sdk/SDKManager.h"

void PopupNoConnectionCtr::show(const std::string& titleText, const std::string& message) {
    zentrik::sdk::SDKManager::StretchOverParent(gameObject(), false);
    if (title) title->set_text(titleText.size() < kShortestText ? kDefaultTitle : titleText);
    if (msgtxt) msgtxt->set_text(message.size() < kShortestText ? kDefaultMessage : message);
}
