/*
 * Moves the building state between plain value structs and JSON objects, with one to_json and
 * from_json template pair per struct. DataBuilding is the root and nests the chapter types, so
 * handling it reaches the inner types through JsonFields. The two halves of a pair are tied only
 * by their key strings, so a key renamed on one side alone no longer matches the other, nor
 * records already written. The structs hold plain data and check no ranges.
 */
#pragma once
// The player's home-building record, kept enciphered in "data_building.xbmu":
// the normal chapter in play with the decorations built in it, the normal
// chapters left behind, and the special chapters (the one in play and those
// set aside). Lists that older records wrote in another form
// (`chapterComplete`, `listObjectComplete`) are kept as read; the manager
// turns them into the new lists when it loads the record.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"

class DataChapter {
public:
    // One built decoration: its quest, the option shown and the options
    // recorded for it, in the order recorded.
    class ObjectUnlock {
    public:
        std::int32_t id = 0;
        std::int32_t selected = 0;
        // Order matters for equality: {1, 2} and {2, 1} make two records that compare as unequal.
        std::vector<std::int32_t> unlock;

        bool operator==(const ObjectUnlock&) const = default;
    };

    // 0 is a real chapter, the first one, as well as the default. The id alone therefore can't
    // tell a fresh record from one whose first chapter is under way.
    std::int32_t id = 0;
    bool isComplete = false;
    std::optional<std::vector<std::int32_t>> listObjectComplete;
    // The building screen reads no value and an empty list alike, as nothing built, yet operator==
    // treats the two as different.
    std::optional<std::vector<ObjectUnlock>> listObjectUnlock;

    bool operator==(const DataChapter&) const = default;
};

// Repeats the fields of DataChapter instead of deriving from it, so a field that both kinds need
// has to be added to both types and both template pairs.
class DataChapterSpecial {
public:
    std::int32_t id = 0;
    std::int32_t unlockByTicket = 0;
    bool isComplete = false;
    std::int64_t startTimePlay = 0;
    std::optional<std::vector<std::int32_t>> listObjectComplete;
    // Shares the normal chapter's element type, which lets the screen pass either list to the same
    // chapter-row methods.
    std::optional<std::vector<DataChapter::ObjectUnlock>> listObjectUnlock;

    bool operator==(const DataChapterSpecial&) const = default;
};

class DataBuildingSpecial {
public:
    std::vector<DataChapterSpecial> chapterPlay;
    // May be empty while the enclosing record exists; the building screen then falls back to the
    // normal chapter's id and list.
    std::optional<DataChapterSpecial> currentChapter;

    bool operator==(const DataBuildingSpecial&) const = default;
};

class DataBuilding {
public:
    std::int32_t tutorial = 0;
    std::optional<std::vector<std::int32_t>> chapterComplete;
    // UIBuilding::SetupButton dereferences this for a finished special chapter, so by then it must
    // hold a value, even if only an empty list.
    std::optional<std::vector<DataChapter>> chapterCompleteNew;
    // Not optional, so a default record already stands at chapter 0, not complete.
    DataChapter currentChapter;
    // Must hold a value whenever the screen is in special mode, because the screen looks inside it
    // without a test.
    std::optional<DataBuildingSpecial> dataChapterSpecial;

    bool operator==(const DataBuilding&) const = default;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataChapter::ObjectUnlock& o) {
    // Starting from a new object drops whatever j held before, so no stale key is left among the
    // written ones.
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", o.id);
    JsonFields::Write(j, "selected", o.selected);
    JsonFields::Write(j, "unlock", o.unlock);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataChapter::ObjectUnlock& o) {
    JsonFields::ExpectObject(j, "ObjectUnlock");
    JsonFields::Read(j, "id", o.id);
    JsonFields::Read(j, "selected", o.selected);
    JsonFields::Read(j, "unlock", o.unlock);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataChapter& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", c.id);
    JsonFields::Write(j, "isComplete", c.isComplete);
    JsonFields::Write(j, "listObjectComplete", c.listObjectComplete);
    JsonFields::Write(j, "listObjectUnlock", c.listObjectUnlock);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataChapter& c) {
    // Comes before the reads because they look up members by key, which needs an object.
    JsonFields::ExpectObject(j, "DataChapter");
    JsonFields::Read(j, "id", c.id);
    JsonFields::Read(j, "isComplete", c.isComplete);
    JsonFields::Read(j, "listObjectComplete", c.listObjectComplete);
    JsonFields::Read(j, "listObjectUnlock", c.listObjectUnlock);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataChapterSpecial& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", c.id);
    JsonFields::Write(j, "unlockByTicket", c.unlockByTicket);
    JsonFields::Write(j, "isComplete", c.isComplete);
    JsonFields::Write(j, "startTimePlay", c.startTimePlay);
    JsonFields::Write(j, "listObjectComplete", c.listObjectComplete);
    JsonFields::Write(j, "listObjectUnlock", c.listObjectUnlock);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataChapterSpecial& c) {
    JsonFields::ExpectObject(j, "DataChapterSpecial");
    JsonFields::Read(j, "id", c.id);
    JsonFields::Read(j, "unlockByTicket", c.unlockByTicket);
    JsonFields::Read(j, "isComplete", c.isComplete);
    JsonFields::Read(j, "startTimePlay", c.startTimePlay);
    JsonFields::Read(j, "listObjectComplete", c.listObjectComplete);
    JsonFields::Read(j, "listObjectUnlock", c.listObjectUnlock);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataBuildingSpecial& s) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "chapterPlay", s.chapterPlay);
    JsonFields::Write(j, "currentChapter", s.currentChapter);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataBuildingSpecial& s) {
    JsonFields::ExpectObject(j, "DataBuildingSpecial");
    JsonFields::Read(j, "chapterPlay", s.chapterPlay);
    JsonFields::Read(j, "currentChapter", s.currentChapter);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataBuilding& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "tutorial", d.tutorial);
    JsonFields::Write(j, "chapterComplete", d.chapterComplete);
    JsonFields::Write(j, "chapterCompleteNew", d.chapterCompleteNew);
    JsonFields::Write(j, "currentChapter", d.currentChapter);
    JsonFields::Write(j, "dataChapterSpecial", d.dataChapterSpecial);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataBuilding& d) {
    JsonFields::ExpectObject(j, "DataBuilding");
    JsonFields::Read(j, "tutorial", d.tutorial);
    JsonFields::Read(j, "chapterComplete", d.chapterComplete);
    JsonFields::Read(j, "chapterCompleteNew", d.chapterCompleteNew);
    JsonFields::Read(j, "currentChapter", d.currentChapter);
    JsonFields::Read(j, "dataChapterSpecial", d.dataChapterSpecial);
}
