#include "Runtime/Core/Persistency/FilePersistency.h"

#include "base/Console.h"

namespace Corvana::Platform {

InvalidFilePersistencyParametersException::InvalidFilePersistencyParametersException(
    const std::filesystem::path& filepath)
    : invalid_argument(
          fmt::format("Error trying to create new FilePersistency with parameters: filepath: `{0}`, serializer: `{1}`",
                      filepath.c_str(), "JsonSerializer")) {}

FilePersistency::FilePersistency(std::filesystem::path filepath, JsonSerializer serializer, Folder folder)
    : file(std::move(filepath)), serializer(std::move(serializer)), folder(folder) {
  const std::string& text = Path().native();
  if (text.empty() || text.find('\0') != std::string::npos) throw InvalidFilePersistencyParametersException(Path());
}

void FilePersistency::PrepareFolder() const {
  if (folder == Folder::IsMade) Base::CreateFolder(Path().parent_path());
}

}  // namespace Corvana::Platform
