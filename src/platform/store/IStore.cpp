#include "platform/store/IStore.h"

#include "platform/store/SimulatedStore.h"

namespace platform::store {

namespace {

IStore* installed = nullptr;

IStore& BuiltIn() {
    static SimulatedStore store;
    return store;
}

} // namespace

IStore& IStore::Current() { return installed ? *installed : BuiltIn(); }

void IStore::Install(IStore* store) { installed = store; }

} // namespace platform::store
