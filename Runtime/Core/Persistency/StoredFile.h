#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Runtime/Core/Persistency/ISerializer.h"
#include "base/Files.h"

namespace Corvana::Platform {

/// A decoder, for Base::StoredFile, of the object that a stored file holds as JSON, made by `finish` from what decoded;
/// `finish` throws as such a decoder does (a record that fails its check is damage). An empty text, and one that holds
/// null, are absent. It refers to `serializer`, which must outlive it.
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

}  // namespace Corvana::Platform
