#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Runtime/Core/Persistency/FilePersistency.h"

namespace Corvana::Platform {

/// A stored file that makes its own folder, for the records that are written first.
class FileSaver {
 public:
  FileSaver(std::string_view fileName, const std::filesystem::path& filePath) : file(filePath / fileName) {}

  [[nodiscard]] bool Exists() const { return std::filesystem::is_regular_file(file.Path()); }

  template <class T>
  [[nodiscard]] std::optional<T> Read() const {
    return file.Read<T>();
  }

  /// Throws std::system_error.
  template <class T>
  void Write(const T& content) const {
    Base::CreateFolder(file.Path().parent_path());
    file.Write(content);
  }

 private:
  FilePersistency file;
};

}  // namespace Corvana::Platform
