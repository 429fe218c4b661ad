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

/// One object, kept as the JSON of one file. It holds nothing but the path, so it is passed by value.
class FilePersistency final : public IFilePersistency {
 public:
  /// Refuses a path that is empty or holds a null character. It does not touch the disk.
  explicit FilePersistency(std::filesystem::path filepath, JsonSerializer serializer = JsonSerializer());

  [[nodiscard]] const std::filesystem::path& Path() const override { return filepath; }

  bool Delete() const override;

 private:
  [[nodiscard]] const ISerializer& Serializer() const override { return serializer; }

  std::filesystem::path filepath;
  JsonSerializer serializer;
};

}  // namespace Corvana::Platform
