#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Runtime/Core/Persistency/ISerializer.h"
#include "base/Files.h"

namespace Corvana::Platform {

/// A decoder, for Base::StoredFile, of the object that a stored file holds as JSON, made by `finish` from what decoded;
/// `finish` throws as such a decoder does. An empty text, and one that holds null, are absent. It refers to
/// `serializer`, which must outlive it.
template <class T, class Finish>
[[nodiscard]] auto JsonDecoder(const ISerializer& serializer, Finish finish) {
  return [&serializer, finish = std::move(finish)](const std::string& text) {
    auto object = text.empty() ? std::nullopt : serializer.DeserializeObject<T>(text);
    if (object) finish(*object);
    return object;
  };
}

template <class T>
[[nodiscard]] auto JsonDecoder(const ISerializer& serializer) {
  return JsonDecoder<T>(serializer, [](const T&) {});
}

/// The object that a stored file holds as JSON; see JsonDecoder. A missing file is absent; so is one that can't be read
/// now, which is then left alone, and one that does not decode, which is then moved aside.
template <class T, class Finish>
[[nodiscard]] std::optional<T> ReadJsonFile(const Base::StoredFile& file, const ISerializer& serializer,
                                            Finish finish) {
  return file.Read(JsonDecoder<T>(serializer, std::move(finish)));
}

template <class T>
[[nodiscard]] std::optional<T> ReadJsonFile(const Base::StoredFile& file, const ISerializer& serializer) {
  return file.Read(JsonDecoder<T>(serializer));
}

}  // namespace Corvana::Platform
