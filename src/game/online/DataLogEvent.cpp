#include "online/DataLogEvent.h"

#include "engine/device/Application.h"

DataLogEvent::DataLogEvent()
    : package_name(engine::Application::identifier()), version(engine::Application::version()) {}

std::string DataLogEvent::ToJson() const { return nlohmann::ordered_json(*this).dump(); }
