#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64, padded and without line breaks. Bytes travel in a std::string, here as everywhere.
namespace Base {

[[nodiscard]] std::string ToBase64(std::string_view bytes);
[[nodiscard]] std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Base
