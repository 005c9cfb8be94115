/*
 * Forwards the country check and the making of names and ids to DataUser.
 */
#include "online/UserData.h"

#include "online/DataUser.h"

void UserData::checkCountry() { country = DataUser::CheckedCountry(country); }

std::string UserData::getNewUserName() { return DataUser::getNewUserName(); }

std::string UserData::getNewUserId() { return DataUser::getNewUserId(); }
