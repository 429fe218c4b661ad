#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "API/Account/PlayerAccount.h"
#include "Runtime/Core/Persistency/FilePersistency.h"

namespace Corvana::Platform {

/// Why the stored account can't be read now. Its file is left as it is, for a later start.
class UnreadableAccount : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The stored account, with its token encrypted by the device's key store.
class AccountFile {
 public:
  explicit AccountFile(FilePersistency file) : file(std::move(file)) {}

  /// A token in clear, as earlier versions stored it, is still read. A file that does not decode or decrypt is moved
  /// aside and counts as absent. Throws UnreadableAccount when the file or the key store's key can't be read.
  [[nodiscard]] std::optional<PlayerAccount> Read() const;

  /// Throws std::runtime_error when the disk or the key store fails, and then leaves the old file.
  void Write(PlayerAccount account) const;

  void Delete() const { file.Delete(); }

 private:
  FilePersistency file;
};

}  // namespace Corvana::Platform
