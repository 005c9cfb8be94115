#pragma once
// Moving a record to a file of its own. A record kind that used to share its
// file with another kind loads from its own file; while that does not exist
// yet, it reads the old shared file once (taking the members it shares with
// whatever record was saved there last) and writes what it read to its own
// file. The shared file is only read, so the other kind's members in it stay
// as they were.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "engine/core/Log.h"

namespace master {

class SaveFileMigration {
public:
    SaveFileMigration() = delete;

    // The record of ownFile; when that file does not exist, the record read
    // from sharedFile (then saved to ownFile); null when neither gives one.
    template <typename T>
    static std::shared_ptr<T> LoadOrMigrate(std::string_view ownFile, std::string_view sharedFile, bool isCacheStream,
                                            TypeSave type) {
        bool fromShared = false;
        std::shared_ptr<T> record = Load<T>(ownFile, sharedFile, isCacheStream, type, fromShared);
        if (fromShared) SaveLoadUtil::SaveData(record, ownFile, isCacheStream, type);
        return record;
    }

    // As LoadOrMigrate, without writing: fromShared tells that the record
    // came from sharedFile, and the caller then saves it to ownFile.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view ownFile, std::string_view sharedFile, bool isCacheStream,
                                   TypeSave type, bool& fromShared) {
        fromShared = false;
        if (SaveLoadUtil::Exists(ownFile) || !SaveLoadUtil::Exists(sharedFile))
            return SaveLoadUtil::LoadExistingData<T>(ownFile, isCacheStream, type);
        std::shared_ptr<T> record = SaveLoadUtil::LoadData<T>(sharedFile, false, type);
        if (!record) return nullptr;
        engine::Log::Info("Moved the record of " + std::string(sharedFile) + " to " + std::string(ownFile));
        fromShared = true;
        return record;
    }
};

} // namespace master
