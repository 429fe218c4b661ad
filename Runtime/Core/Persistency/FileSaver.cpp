/*
 * Makes the file's folder before replacing its content, which needs it.
 */
#include "Runtime/Core/Persistency/FileSaver.h"

namespace Corvana::Platform {

void FileSaver::Write(std::string_view content) const {
  Base::CreateFolder(file.Path().parent_path());
  file.Replace(content);
}

}  // namespace Corvana::Platform
