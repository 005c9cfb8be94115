#include "core/EncryptionHelper.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Utf.h"

namespace master {

namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kKeyBytes = 32;   // AES-256
constexpr std::size_t kBlockBytes = 16; // AES block, also the IV size

struct CipherKey {
    std::array<std::uint8_t, kKeyBytes> key{};
    std::array<std::uint8_t, kBlockBytes> iv{};
};

// Thrown inside this file only; Encrypt and Decrypt turn it into a warning.
struct CipherError {
    std::string text;
};

// The full text of OpenSSL's pending errors (or the step alone when it left none).
CipherError OpenSslError(const char* step) {
    std::string text = step;
    bool first = true;
    while (unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += first ? ": " : "; ";
        text += buffer;
        first = false;
    }
    return {text};
}

CipherKey DeriveKey(std::string_view password, std::string_view salt) {
    const std::vector<std::uint8_t> saltBytes = engine::Utf8ToUtf16LeBytes(salt);
    CipherKey out;
    // The IV is the start of a restarted derivation, which gives the same
    // bytes as the start of the key's derivation.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), saltBytes.data(),
                               static_cast<int>(saltBytes.size()), kIterations, static_cast<int>(out.key.size()),
                               out.key.data()) != 1) {
        throw OpenSslError("deriving the key");
    }
    std::copy_n(out.key.begin(), kBlockBytes, out.iv.begin());
    return out;
}

// Deriving a key takes a thousand rounds of the hash, and a start reads and
// writes a few dozen files under the same password and salt: each pair is
// derived once a run (the few most recent pairs are kept).
CipherKey CachedKey(std::string_view password, std::string_view salt) {
    constexpr std::size_t kPairsKept = 4;
    static std::mutex mutex;
    static std::vector<std::pair<std::string, CipherKey>> kept;
    // The password's length first, so that no two pairs share an id.
    std::string id = std::to_string(password.size()) + ':';
    id.append(password).append(salt);
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [known, key] : kept)
        if (known == id) return key;
    const CipherKey key = DeriveKey(password, salt);
    if (kept.size() == kPairsKept) kept.erase(kept.begin());
    kept.emplace_back(std::move(id), key);
    return key;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<std::uint8_t> RunCipher(std::span<const std::uint8_t> input, std::string_view password,
                                    std::string_view salt, bool encipher) {
    ERR_clear_error();
    CipherKey k = CachedKey(password, salt);
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw OpenSslError("creating the cipher");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k.key.data(), k.iv.data(), encipher ? 1 : 0) != 1) {
        throw OpenSslError("starting the cipher");
    }
    OPENSSL_cleanse(k.key.data(), k.key.size());
    OPENSSL_cleanse(k.iv.data(), k.iv.size());
    if (!encipher && input.size() % kBlockBytes != 0) {
        throw CipherError{"the ciphertext length " + std::to_string(input.size()) + " is not a multiple of " +
                          std::to_string(kBlockBytes)};
    }
    std::vector<std::uint8_t> output(input.size() + kBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw OpenSslError(encipher ? "enciphering" : "deciphering");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &last) != 1) {
        throw OpenSslError(encipher ? "finishing the last block" : "removing the padding");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input, std::string_view password,
                                             std::string_view salt, bool encipher) {
    try {
        return RunCipher(input, password, salt, encipher);
    } catch (const CipherError& e) {
        const char* what = encipher ? "EncryptionHelper: cannot encipher: " : "EncryptionHelper: cannot decipher: ";
        engine::Log::Warning(what + e.text);
        return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> EncryptionHelper::Encrypt(std::string_view dataToEncrypt,
                                                                   std::string_view password, std::string_view salt) {
    const std::vector<std::uint8_t> plain = engine::Utf8ToUtf16LeBytes(dataToEncrypt);
    return Run(plain, password, salt, true);
}

std::optional<std::vector<std::uint8_t>> EncryptionHelper::Encrypt(std::span<const std::uint8_t> dataToEncrypt,
                                                                   std::string_view password, std::string_view salt) {
    return Run(dataToEncrypt, password, salt, true);
}

std::string EncryptionHelper::Decrypt(std::span<const std::uint8_t> dataToDecrypt, std::string_view password,
                                      std::string_view salt) {
    std::optional<std::vector<std::uint8_t>> plain = Run(dataToDecrypt, password, salt, false);
    if (!plain) return {};
    return engine::Utf16LeBytesToUtf8(*plain);
}

std::optional<std::vector<std::uint8_t>> EncryptionHelper::DecryptToByte(std::span<const std::uint8_t> dataToDecrypt,
                                                                         std::string_view password,
                                                                         std::string_view salt) {
    return Run(dataToDecrypt, password, salt, false);
}

} // namespace master

namespace master {

engine::Task<std::string> EncryptionHelper::DecryptAsync(std::vector<std::uint8_t> dataToDecrypt, std::string password,
                                                         std::string salt) {
    co_return Decrypt(dataToDecrypt, password, salt);
}

} // namespace master
