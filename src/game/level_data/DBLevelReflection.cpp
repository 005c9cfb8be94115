/*
 * Reaches the schema's file descriptor through its DB_Level message type.
 */
#include "level_data/DBLevelReflection.h"

#include "level_data/DB_Level.pb.h"

const google::protobuf::FileDescriptor* DBLevelReflection::Descriptor() { return DB_Level::descriptor()->file(); }
