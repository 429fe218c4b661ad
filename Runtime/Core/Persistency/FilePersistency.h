#pragma once

#include <filesystem>
#include <stdexcept>

#include "Runtime/Core/Persistency/IFilePersistency.h"
#include "Runtime/Core/Persistency/JsonSerializer.h"
#include "base/Files.h"

namespace Corvana::Platform {

class InvalidFilePersistencyParametersException : public std::invalid_argument {
 public:
  explicit InvalidFilePersistencyParametersException(const std::filesystem::path& filepath);
};

/// Whether a write makes the file's folder, for the records that are written first; the folder's step waits and is
/// tried again with the file's.
using Folder = Base::Folder;

/// The one stored file of the SDK: the account, the player record, identification, the dummy login and the caches.
class FilePersistency final : public IFilePersistency {
 public:
  /// Refuses a path that is empty or holds a null character. It does not touch the disk.
  explicit FilePersistency(std::filesystem::path filepath, JsonSerializer serializer = JsonSerializer(),
                           Folder folder = Folder::MustExist);

 private:
  [[nodiscard]] const Base::StoredFile& File() const override { return file; }
  [[nodiscard]] const ISerializer& Serializer() const override { return serializer; }

  // Before the file, which may still make what waits when it ends.
  JsonSerializer serializer;
  Base::StoredFile file;
};

}  // namespace Corvana::Platform
