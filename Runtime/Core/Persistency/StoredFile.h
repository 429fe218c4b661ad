#pragma once

#include <optional>
#include <string>

#include "Runtime/Core/Persistency/ISerializer.h"
#include "base/Files.h"

namespace Corvana::Platform {

/// The object that a stored file holds as JSON, made by `finish` from what decoded; `finish` throws as a decoder of
/// Base::StoredFile does. A file that is missing or empty, or holds null, is absent; so is one that can't be read now,
/// which is then left alone, and one that does not decode, which is then moved aside.
template <class T, class Finish>
[[nodiscard]] std::optional<T> ReadJsonFile(const Base::StoredFile& file, const ISerializer& serializer,
                                            Finish finish) {
  return file.Read([&](const std::string& text) {
    auto object = text.empty() ? std::nullopt : serializer.DeserializeObject<T>(text);
    if (object) finish(*object);
    return object;
  });
}

template <class T>
[[nodiscard]] std::optional<T> ReadJsonFile(const Base::StoredFile& file, const ISerializer& serializer) {
  return ReadJsonFile<T>(file, serializer, [](const T&) {});
}

}  // namespace Corvana::Platform
