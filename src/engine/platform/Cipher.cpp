/*
 * Runs AES and Base64 through OpenSSL, with text and raw bytes alike carried in std::string.
 * Encrypting and decrypting share one routine and differ only by a flag; no state is kept between
 * calls.
 */
#include "engine/platform/Cipher.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace spellbough::cipher {
namespace {

constexpr size_t keyBytes = 32;
constexpr size_t blockBytes = 16;

const unsigned char* input(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* output(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string aes(std::string_view bytes, std::string_view key, bool encrypting) {
    if (key.size() != keyBytes) throw std::runtime_error("the cipher key is not 32 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 plain bytes become 32.
    std::string result(bytes.size() + blockBytes, '\0');
    int body = 0, tail = 0;
    // ECB takes no initialisation vector, hence the null. Final checks the padding when
    // decrypting, so a wrong key usually shows up there too.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, input(key), nullptr, encrypting) ||
        !EVP_CipherUpdate(context.get(), output(result), &body, input(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), output(result) + body, &tail))
        throw std::runtime_error(encrypting ? "the cipher failed" : "the length or the padding is wrong");
    result.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return result;
}

} // namespace

std::string encrypt(std::string_view plain, std::string_view key) {
    return aes(plain, key, true);
}

std::string decrypt(std::string_view enciphered, std::string_view key) {
    return aes(enciphered, key, false);
}

std::string toBase64(std::string_view bytes) {
    // 5 bytes give (5 + 2) / 3 * 4 = 8 characters. OpenSSL also writes a closing zero, which lands
    // on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string fromBase64(std::string_view text) {
    if (text.empty()) return {};
    // OpenSSL decodes "=" as zero bits wherever it stands, so the padding is checked and removed here.
    const size_t digits = text.find_last_not_of('=') + 1;
    const size_t padding = text.size() - digits;
    // "QQ==" has 2 digits and 2 of padding: OpenSSL decodes 3 bytes, and dropping the padding
    // leaves 1. "====" counts 4 of padding and is rejected.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits ||
        EVP_DecodeBlock(output(bytes), input(text), static_cast<int>(text.size())) != std::ssize(bytes))
        throw std::runtime_error("the text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace spellbough::cipher
