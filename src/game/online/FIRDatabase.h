#pragma once
// The remote database listener of the online events. The game keeps no
// remote database, so a listener hears at once that there is nothing, and
// pushes and deletions go nowhere.

#include <functional>
#include <string>

#include "core/SingletonAutoCreate.h"

class FIRDatabase : public master::SingletonAutoCreate<FIRDatabase> {
    COMPONENT(, FIRDatabase)
public:
    using ChildCallback = std::function<void(const std::string& key, const std::string& value)>;

    // Calls the callback at once with an empty key and value.
    void ListenChildAdd(const std::string& databaseName, const std::string& orderKey, const ChildCallback& callback,
                        const std::function<void()>& fallback);
    void RemoveListenChildAdd(const std::string&) {}
    void StopListenChildAdd() {}
    void DeleteDatabase(const std::string&) {}
    void PushData(const std::string&, const std::string&) {}
};
