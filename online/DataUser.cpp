#include "online/DataUser.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"

namespace {

// Generated names carry a number from 0 up to (not including) this.
constexpr int kUserNameNumberLimit = 10'000'000;

} // namespace

std::string DataUser::getNewUserId() { return engine::Format("{0}_{1}", "android", engine::NewGuid()); }

std::string DataUser::getNewUserName() {
    return engine::Format("User#{0:0000}", engine::Random::Range(0, kUserNameNumberLimit));
}

void DataUser::GenerateBaseInfor() {
    player_uuid = getNewUserId();
    if (name.empty()) name = getNewUserName();
    platform = "ANDROID";
}
