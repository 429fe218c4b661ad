#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Core/Persistency/JsonSerializer.h"
#include "Runtime/Core/Persistency/StoredFile.h"

namespace Corvana::Platform {

/// The text of one file.
class IFileSaver {
 public:
  virtual ~IFileSaver() = default;

  [[nodiscard]] virtual bool Exists() const = 0;

  /// The JSON of a T that the file holds; see ReadJsonFile.
  template <class T>
  [[nodiscard]] std::optional<T> Read() const {
    return ReadJsonFile<T>(File(), JsonSerializer());
  }

  /// The file's whole text; see Base::StoredFile::ReadText.
  [[nodiscard]] std::optional<std::string> ReadText() const { return File().ReadText(); }

  /// The T of a text that ReadText gave, as Read makes it: a text that does not decode moves the file aside.
  template <class T>
  [[nodiscard]] std::optional<T> Decode(const std::string& text) const {
    const JsonSerializer serializer;
    return File().Decode(text, JsonDecoder<T>(serializer));
  }

  /// Why the latest read could not read the file, which is there. Until a read succeeds, Write leaves it as it is.
  [[nodiscard]] const std::optional<std::string>& WhyLeftAlone() const { return File().WhyLeftAlone(); }

  /// Throws std::system_error.
  virtual void Write(std::string_view content) const = 0;

 private:
  [[nodiscard]] virtual const Base::StoredFile& File() const = 0;
};

/// Makes its own folder, for the records that are written first.
class FileSaver final : public IFileSaver {
 public:
  FileSaver(std::string_view fileName, const std::filesystem::path& filePath) : file(filePath / fileName) {}

  [[nodiscard]] bool Exists() const override { return std::filesystem::is_regular_file(file.Path()); }
  void Write(std::string_view content) const override;

 private:
  [[nodiscard]] const Base::StoredFile& File() const override { return file; }

  Base::StoredFile file;
};

}  // namespace Corvana::Platform
