#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "Runtime/Core/Persistency/JsonSerializer.h"
#include "Runtime/Core/Persistency/StoredFile.h"

namespace Corvana::Platform {

class InvalidFilePersistencyParametersException : public std::invalid_argument {
 public:
  explicit InvalidFilePersistencyParametersException(const std::filesystem::path& filepath);
};

/// One object, kept as the JSON of one file. It holds nothing but the path, so it is passed by value.
class FilePersistency {
 public:
  /// Refuses a path that is empty or holds a null character. It does not touch the disk.
  explicit FilePersistency(std::filesystem::path filepath, JsonSerializer serializer = {});

  [[nodiscard]] const std::filesystem::path& Path() const { return filepath; }

  /// Never throws: a damaged file is moved aside and counts as absent.
  template <class T>
  [[nodiscard]] std::optional<T> Read() const {
    return ReadStoredFile(filepath, [this](std::string_view text) { return serializer.DeserializeObject<T>(text); });
  }

  /// The folder must exist. Throws std::system_error, and then leaves the old file.
  template <class T>
  void Write(const T& object) const {
    Base::ReplaceFile(filepath, serializer.SerializeObject(object));
  }

  /// False, after a warning, when the file is still there.
  bool Delete() const;

 private:
  std::filesystem::path filepath;
  JsonSerializer serializer;
};

}  // namespace Corvana::Platform
