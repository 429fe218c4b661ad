#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include "base/Files.h"

namespace Corvana::Platform {

/// What `decode` makes of a file's text, as a std::optional. A missing or empty file is absent. So is one that can't be
/// read or whose decoding throws; it is moved aside, where the next save won't destroy it.
template <class Decode>
[[nodiscard]] std::invoke_result_t<Decode, std::string> ReadStoredFile(const std::filesystem::path& path,
                                                                       Decode decode) {
  try {
    if (const auto text = Base::ReadFile(path); text && !text->empty()) return decode(*text);
  } catch (const std::exception& error) {
    Base::MoveAside(path, error.what());
  }
  return std::nullopt;
}

}  // namespace Corvana::Platform
