#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Runtime/Core/Persistency/ISerializer.h"
#include "Runtime/Core/Persistency/StoredFile.h"

namespace Corvana::Platform {

/// One object, kept as the whole of one file.
class IFilePersistency {
 public:
  virtual ~IFilePersistency() = default;

  [[nodiscard]] const std::filesystem::path& Path() const { return File().Path(); }

  /// Never throws: see ReadJsonFile.
  template <class T>
  [[nodiscard]] std::optional<T> Read() const {
    return ReadJsonFile<T>(File(), Serializer());
  }
  template <class T, class Finish>
  [[nodiscard]] std::optional<T> Read(Finish finish) const {
    return ReadJsonFile<T>(File(), Serializer(), std::move(finish));
  }

  /// Why the latest read could not read the file, which is there. Until a read succeeds, Write and Delete leave it as
  /// it is.
  [[nodiscard]] const std::optional<std::string>& WhyLeftAlone() const { return File().WhyLeftAlone(); }

  /// The folder must exist. Throws std::system_error, and then leaves the old file.
  template <class T>
  void Write(const T& object) const {
    File().Replace(Serializer().SerializeObject(object));
  }

  /// False, after a warning, when the file is still there.
  bool Delete() const { return File().Delete(); }

 private:
  [[nodiscard]] virtual const Base::StoredFile& File() const = 0;
  [[nodiscard]] virtual const ISerializer& Serializer() const = 0;
};

}  // namespace Corvana::Platform
