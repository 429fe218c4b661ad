/*
 * Sets up the persistency of one file and throws for a path that can't name one. The check comes
 * after the members are built.
 */
#include "Runtime/Core/Persistency/FilePersistency.h"

#include "base/Console.h"

namespace Corvana::Platform {

InvalidFilePersistencyParametersException::InvalidFilePersistencyParametersException(
    const std::filesystem::path& filepath)
    : invalid_argument(
          fmt::format("Error trying to create new FilePersistency with parameters: filepath: `{0}`, serializer: `{1}`",
                      filepath.c_str(), "JsonSerializer")) {}

FilePersistency::FilePersistency(std::filesystem::path filepath, JsonSerializer serializer, Folder folder)
    : serializer(std::move(serializer)), file(std::move(filepath), folder) {
  // Taken from the file, because `filepath` has been moved from by now.
  const std::string& text = Path().native();
  if (text.empty() || text.find('\0') != std::string::npos) throw InvalidFilePersistencyParametersException(Path());
}

}  // namespace Corvana::Platform
