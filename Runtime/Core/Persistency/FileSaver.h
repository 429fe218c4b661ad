#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Core/Persistency/JsonSerializer.h"
#include "base/Files.h"

namespace Corvana::Platform {

/// The text of one file.
class IFileSaver {
 public:
  virtual ~IFileSaver() = default;

  [[nodiscard]] virtual bool Exists() const = 0;
  /// Absent when the file is missing or empty. One that can't be read is moved aside and counts as absent.
  [[nodiscard]] virtual std::optional<std::string> Read() const = 0;
  /// Throws std::system_error.
  virtual void Write(std::string_view content) const = 0;
  /// Keeps a damaged file where the next write won't destroy it.
  virtual void MoveAside(const std::string& reason) const = 0;
};

/// Makes its own folder, for the records that are written first.
class FileSaver final : public IFileSaver {
 public:
  FileSaver(std::string_view fileName, const std::filesystem::path& filePath) : path(filePath / fileName) {}

  [[nodiscard]] bool Exists() const override { return std::filesystem::is_regular_file(path); }
  [[nodiscard]] std::optional<std::string> Read() const override;
  void Write(std::string_view content) const override;
  void MoveAside(const std::string& reason) const override { Base::MoveAside(path, reason); }

 private:
  std::filesystem::path path;
};

/// Absent also when the text does not decode; the file is then moved aside.
template <class T>
[[nodiscard]] std::optional<T> DecodeSavedText(const IFileSaver& file, const std::optional<std::string>& text) {
  try {
    if (text) return JsonSerializer().DeserializeObject<T>(*text);
  } catch (const std::exception& error) {
    file.MoveAside(error.what());
  }
  return std::nullopt;
}

}  // namespace Corvana::Platform
