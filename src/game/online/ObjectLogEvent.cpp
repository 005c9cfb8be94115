/*
 * Stamps an event with its name, player numbers and time, taking the game clock when one exists in
 * the scene and the SDK's current time otherwise; version, test and parameter fields stay as they
 * were.
 */
#include "online/ObjectLogEvent.h"

#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "sdk/SdkUtil.h"

void ObjectLogEvent::Initialized(const std::string& eventName, std::int32_t levelNow, std::int32_t dayInstall,
                                 std::int32_t dayLogin, std::int32_t sectionLogin) {
    event_name = eventName;
    level = levelNow;
    day_install = dayInstall;
    day_login = dayLogin;
    section_login = sectionLogin;
    const gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>();
    time_log = clock ? clock->GetUtcTime() : zentrik::sdk::SdkUtil::CurrentTimeMilis();
}
