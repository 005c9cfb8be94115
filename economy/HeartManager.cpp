/*
 * Reads and writes the heart settings directly in PlayerPrefs, so a changed switch or cap counts
 * from the next read; the end of unlimited hearts is read from memory instead.
 */
#include "economy/HeartManager.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"

bool HeartManager::IsActiveHeart() { return CF_EnableHeart() > 0; }

int HeartManager::CF_EnableHeart() { return engine::PlayerPrefs::GetInt(kKeyEnableHeart, 0); }

void HeartManager::CF_EnableHeart(int value) { engine::PlayerPrefs::SetInt(kKeyEnableHeart, value); }

int HeartManager::MAX_HEART() { return engine::PlayerPrefs::GetInt(kKeyMaxHeart, kDefaultMaxHeart); }

void HeartManager::MAX_HEART(int value) { engine::PlayerPrefs::SetInt(kKeyMaxHeart, value); }

std::int64_t HeartManager::InfinityEndTime() { return infinityEndTime; }

void HeartManager::InfinityEndTime(std::int64_t value) {
    infinityEndTime = value;
    // Unix milliseconds exceed a 32-bit int; the text keeps every digit.
    engine::PlayerPrefs::SetString(kKeyInfinityEndTime, std::to_string(value));
}
