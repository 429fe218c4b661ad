#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "API/Account/PlayerAccount.h"
#include "Runtime/Core/Persistency/FilePersistency.h"

namespace Corvana::Platform {

/// Why the stored account can't be read now. Its file is left as it is, for a later start.
class UnreadableAccount : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Why an account that a sign-in brought can't be taken: its id is no UUID, or its id or token could not travel in a
/// request's header. Nothing of it is stored.
class UnusableAccount : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// The stored account, "platform_account_manager.json", with its token encrypted by the device's key store. There is
/// one for the SDK, which the player record and the account manager share.
class AccountFile {
 public:
  explicit AccountFile(std::filesystem::path path) : file(std::move(path), JsonSerializer(), Folder::IsMade) {}

  /// A token in clear, as earlier versions stored it, is still read. A file that does not decode or decrypt is moved
  /// aside; one that can't be read now, or whose key store key can't be, is left alone.
  [[nodiscard]] Base::Reading<PlayerAccount> Read() const;

  /// The id of the account that the file holds now, without decrypting it and without a failure changing what the
  /// file is known to be; nothing when there is none or it can't be told.
  [[nodiscard]] std::optional<std::string> StoredId() const;

  /// Writes the account, which every sign-in (a creation, an authentication, a recovery) stores through this or Write;
  /// either throws UnusableAccount first for an account that can't be used, and stores nothing. The key store's key
  /// reaches the disk before it, and an account of another id that the file holds is copied first. When any of these
  /// fails, the account waits, is what Read gives, and is sealed and written again at each later chance (see
  /// Base::StoredFile::Keep); this then returns false. Throws std::runtime_error while the file is left alone, and then
  /// leaves the old file.
  bool Keep(PlayerAccount account) const;

  /// As Keep, but a failure throws std::runtime_error (or UnusableAccount) and nothing waits.
  void Write(PlayerAccount account) const;

 private:
  [[nodiscard]] PlayerAccount Sealed(PlayerAccount account) const;

  FilePersistency file;
};

}  // namespace Corvana::Platform
