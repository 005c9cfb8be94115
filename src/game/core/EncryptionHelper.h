#pragma once
// The cipher of the enciphered save files: AES-256 in CBC mode with PKCS#7
// padding. Key and IV come from PBKDF2-HMAC-SHA1 (1000 iterations) over the
// password as UTF-8 bytes and the salt as UTF-16LE bytes: the key is the first
// 32 bytes of the derivation, the IV the first 16 bytes of the same derivation
// (so it equals the start of the key). Texts are enciphered as their UTF-16LE
// bytes, without a byte-order mark. The output is the bare ciphertext.

#include "engine/loop/Task.h"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace master {

class EncryptionHelper {
public:
    EncryptionHelper() = delete;

    // The ciphertext of the text's UTF-16LE bytes; empty (with a warning) on failure.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                                            std::string_view salt);
    // The ciphertext of the bytes as they are; empty (with a warning) on failure.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> dataToEncrypt,
                                                            std::string_view password, std::string_view salt);

    // The deciphered bytes read as UTF-16LE, in UTF-8. An empty text (with a
    // warning) when the bytes do not decipher: a length that is not a multiple
    // of 16, a wrong padding (another key, a damaged file).
    static std::string Decrypt(std::span<const std::uint8_t> dataToDecrypt, std::string_view password,
                               std::string_view salt);
    // The deciphered bytes; empty (with a warning) when they do not decipher.
    static std::optional<std::vector<std::uint8_t>> DecryptToByte(std::span<const std::uint8_t> dataToDecrypt,
                                                                  std::string_view password, std::string_view salt);
    // The awaitable form of Decrypt, deciphered on the main thread.
    static engine::Task<std::string> DecryptAsync(std::vector<std::uint8_t> dataToDecrypt, std::string password,
                                                  std::string salt);
};

} // namespace master
