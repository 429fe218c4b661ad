#include "Runtime/Core/Persistency/FileSaver.h"

#include "Runtime/Core/Persistency/StoredFile.h"

namespace Corvana::Platform {

std::optional<std::string> FileSaver::Read() const {
  return ReadStoredFile(path, [](const std::string& text) { return std::optional(text); });
}

void FileSaver::Write(std::string_view content) const {
  Base::CreateFolder(path.parent_path());
  Base::ReplaceFile(path, content);
}

}  // namespace Corvana::Platform
