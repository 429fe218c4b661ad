#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Runtime/Core/Persistency/ISerializer.h"
#include "Runtime/Core/Persistency/StoredFile.h"

namespace Corvana::Platform {

/// One object, kept as the whole of one file.
class IFilePersistency {
 public:
  virtual ~IFilePersistency() = default;

  [[nodiscard]] virtual const std::filesystem::path& Path() const = 0;

  /// Never throws: a damaged file is moved aside and counts as absent.
  template <class T>
  [[nodiscard]] std::optional<T> Read() const {
    return ReadStoredFile(Path(), [this](std::string_view text) { return Serializer().DeserializeObject<T>(text); });
  }

  /// The folder must exist. Throws std::system_error, and then leaves the old file.
  template <class T>
  void Write(const T& object) const {
    Base::ReplaceFile(Path(), Serializer().SerializeObject(object));
  }

  /// False, after a warning, when the file is still there.
  virtual bool Delete() const = 0;

 private:
  [[nodiscard]] virtual const ISerializer& Serializer() const = 0;
};

}  // namespace Corvana::Platform
