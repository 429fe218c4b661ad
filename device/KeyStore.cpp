/*
 * Seals and opens texts for the Java side with AES-256-GCM through OpenSSL. Encrypt and Decrypt
 * both get the key from Key, which loads or makes it once under a lock, and leave the cipher work
 * to Transform. Failures of the cipher or of the key's file leave as Java exceptions.
 */
#include "device/KeyStore.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "base/Base64.h"
#include "base/Files.h"
#include "base/Mutex.h"
#include "engine/host/Host.h"
#include "engine/java/JavaBridge.h"

namespace Device {
namespace {

using namespace Engine;

constexpr int KeySize = 32;
// This is OpenSSL's default nonce length for GCM, which is why Transform sets none. Both lengths
// are part of the sealed format, so changing either makes stored texts unreadable.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

std::uint8_t* BytesOf(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Host::Current().FillRandom({BytesOf(bytes), count});
  return bytes;
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Works in place. Encrypting fills the tag, and decrypting checks it.
void Transform(Direction direction, std::string key, std::string nonce, std::string& text, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* const cipher = owned.get();
  const bool isEncrypting = direction == Direction::Encrypt;
  int length = 0;
  // The steps stop at the first failure, and their order matters: decrypting needs the expected
  // tag before the final step, which checks it, while encrypting has a tag only after that step.
  // GCM output is as long as its input, so the text can be overwritten in place.
  const bool succeeded =
      cipher &&
      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(nonce),
                        static_cast<int>(direction)) == 1 &&
      EVP_CipherUpdate(cipher, BytesOf(text), &length, BytesOf(text), static_cast<int>(text.size())) == 1 &&
      (isEncrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
      EVP_CipherFinal_ex(cipher, BytesOf(text) + length, &length) == 1 &&
      (!isEncrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
  if (!succeeded) throw JavaException(isEncrypting ? "The key store can't encrypt." : "The text does not decrypt.");
}

/// A sealed text is the Base64 of the nonce, the tag and the encrypted bytes.
class KeyStore {
 public:
  explicit KeyStore(const std::optional<std::filesystem::path>& folder) {
    if (folder) keyFile.emplace(*folder / "key_store.key", Base::Folder::IsMade);
  }

  std::string Encrypt(std::string text) {
    // A new nonce for each text, because GCM loses its protection when one is repeated under the
    // same key. It also makes equal texts seal differently.
    const std::string nonce = RandomBytes(NonceSize);
    std::string tag(TagSize, '\0');
    Transform(Direction::Encrypt, Key(), nonce, text, tag);
    // A text of 5 bytes becomes 12 + 16 + 5 = 33 bytes, which is 44 characters of Base64.
    return Base::ToBase64(nonce + tag + text);
  }

  std::string Decrypt(const std::string& sealed) {
    // Text that isn't Base64 becomes empty and fails the length check below. Exactly 28 bytes
    // pass, as the sealed form of an empty text.
    const std::string bytes = Base::FromBase64(sealed).value_or("");
    if (bytes.size() < NonceSize + TagSize) throw JavaException("The text was not encrypted by a key store.");
    std::string tag = bytes.substr(NonceSize, TagSize);
    std::string text = bytes.substr(NonceSize + TagSize);
    // When the tag doesn't match, this throws, and the bytes already decrypted are dropped with
    // the local text.
    Transform(Direction::Decrypt, Key(), bytes.substr(0, NonceSize), text, tag);
    return text;
  }

 private:
  std::string Key() {
    // Held while the key is loaded or made, so that two threads can't each create one and seal
    // texts with different keys.
    const Base::MutexLock lock(mutex);
    try {
      if (key.empty()) key = keyFile ? LoadOrCreateKey(*keyFile) : RandomBytes(KeySize);
    } catch (const std::system_error& error) {
      throw JavaIOException(error.what());
    }
    return key;
  }

  /// A key that can't be read now is no reason for a new one, which would make every sealed text useless. A new key is
  /// on the disk before anything is sealed with it; when it can't be saved, nothing is, and a later call makes another.
  static std::string LoadOrCreateKey(const Base::StoredFile& file) {
    const auto stored = file.Read([](const std::string& text) {
      if (text.size() != KeySize) throw std::length_error("it is not a key");
      return std::optional(text);
    });
    if (stored.Value) return *stored.Value;
    if (stored.Outcome == Base::Found::LeftAlone) throw JavaIOException(stored.Why);
    std::string created = RandomBytes(KeySize);
    file.Replace(created);
    return created;
  }

  std::optional<Base::StoredFile> keyFile;
  Base::Mutex mutex;
  std::string key GUARDED_BY(mutex);
};

}  // namespace

void RegisterKeyStore(const std::optional<std::filesystem::path>& folder) {
  // Both methods share one store; with separate ones and no folder, each would have its own random
  // key.
  const auto store = std::make_shared<KeyStore>(folder);
  JavaBridge::Current().Register(
      "com.corvanaworks.platform.core.KeyStore",
      JavaMembers()
          .Method("encrypt", [store](const std::string& text) { return store->Encrypt(text); })
          .Method("decrypt", [store](const std::string& sealed) { return store->Decrypt(sealed); }));
}

}  // namespace Device
