#pragma once
// The file descriptor of the level schema "DB_Level.proto", with its
// message types in schema order (DB_Level first, GroupIndexLimitMove last).

#include <google/protobuf/descriptor.h>

class DBLevelReflection {
public:
    DBLevelReflection() = delete;

    // Built once, on first use, from the schema compiled into the program.
    static const google::protobuf::FileDescriptor* Descriptor();
};
