#pragma once
// How a record kind is stored in its save file.

#include <cstdint>

namespace master {

enum class TypeSave : std::int32_t {
    None = 0,       // the JSON text as UTF-8 bytes
    Encryption = 1, // the JSON text enciphered (EncryptionHelper)
};

} // namespace master
