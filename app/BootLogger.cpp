/*
 * Both hooks write one Info line that starts with name().
 */
#include "app/BootLogger.h"

#include "engine/core/Log.h"

void BootLogger::Awake() { engine::Log::Info(name() + ": awake"); }

void BootLogger::Start() { engine::Log::Info(name() + ": start"); }
