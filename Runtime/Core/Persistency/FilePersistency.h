#pragma once

#include <filesystem>
#include <stdexcept>

#include "Runtime/Core/Persistency/IFilePersistency.h"
#include "Runtime/Core/Persistency/JsonSerializer.h"

namespace Corvana::Platform {

class InvalidFilePersistencyParametersException : public std::invalid_argument {
 public:
  explicit InvalidFilePersistencyParametersException(const std::filesystem::path& filepath);
};

/// One object, kept as the JSON of one file. It holds the path and what its latest read found, and is passed by value.
class FilePersistency final : public IFilePersistency {
 public:
  /// Refuses a path that is empty or holds a null character. It does not touch the disk.
  explicit FilePersistency(std::filesystem::path filepath, JsonSerializer serializer = JsonSerializer());

 private:
  [[nodiscard]] const Base::StoredFile& File() const override { return file; }
  [[nodiscard]] const ISerializer& Serializer() const override { return serializer; }

  Base::StoredFile file;
  JsonSerializer serializer;
};

}  // namespace Corvana::Platform
