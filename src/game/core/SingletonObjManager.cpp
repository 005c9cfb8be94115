/*
 * Defines the registry's constructor, which leaves it with an empty list.
 */
#include "core/SingletonObjManager.h"

namespace master {

SingletonObjManager::SingletonObjManager() = default;

} // namespace master
