#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Runtime/Core/Persistency/ISerializer.h"
#include "Runtime/Core/Persistency/StoredFile.h"

namespace Corvana::Platform {

/// One object, kept as the JSON of the whole of one file. There is one for each file, which its users share.
class IFilePersistency {
 public:
  virtual ~IFilePersistency() = default;

  [[nodiscard]] const std::filesystem::path& Path() const { return File().Path(); }

  /// Never throws. A missing file is Found::Nothing; one that can't be read now is left alone; one that does not
  /// decode, or whose object `finish` refuses by throwing, is damaged and moved aside.
  template <class T>
  [[nodiscard]] Base::Reading<T> Read() const {
    return File().Read(JsonDecoder<T>(Serializer()));
  }
  template <class T, class Finish>
  [[nodiscard]] Base::Reading<T> Read(Finish finish) const {
    return File().Read(JsonDecoder<T>(Serializer(), std::move(finish)));
  }

  /// The file's whole text, for a reader that looks at it before it decodes it; see Base::StoredFile::ReadText.
  [[nodiscard]] Base::Reading<std::string> ReadText() const { return File().ReadText(); }

  /// See Base::StoredFile::Peek.
  [[nodiscard]] Base::Reading<std::string> PeekText() const { return File().Peek(); }

  /// The T of a text that ReadText gave, as Read makes it.
  template <class T>
  [[nodiscard]] Base::Reading<T> Decode(const Base::Reading<std::string>& text) const {
    return File().Decode(text, JsonDecoder<T>(Serializer()));
  }

  /// Whether the latest read could not read the file, which is there. Until a read succeeds, nothing writes over it or
  /// deletes it.
  [[nodiscard]] bool IsLeftAlone() const { return File().IsLeftAlone(); }

  /// Throws std::system_error, and then leaves the old file; Base::JsonError for an object whose JSON would not read
  /// back.
  template <class T>
  void Write(const T& object) const {
    File().Replace(Text(object));
  }

  /// Write, but a failed write is tried again at each later chance; see Base::StoredFile::Keep.
  template <class T>
  bool Keep(const T& object) const {
    return File().Keep(Text(object));
  }

  /// Keep, of the object that `make` gives once what it needs is on the disk; see Base::StoredFile::Keep. `make` is
  /// called again at each later chance until it gives it, and reads give `meanwhile` until then.
  template <class T, class Make>
  bool KeepWhenMade(const T& meanwhile, Make make) const {
    return File().Keep(std::function<std::string()>([this, make = std::move(make)] { return Text(make()); }),
                       Text(meanwhile));
  }

  /// False, after a warning, when the file is still there.
  bool Delete() const { return File().Delete(); }

  /// Copies the file before something else takes its place; see Base::StoredFile::KeepACopy.
  void KeepACopy(Base::Copy why, std::string_view reason) const { File().KeepACopy(why, reason); }

 private:
  template <class T>
  [[nodiscard]] std::string Text(const T& object) const {
    std::string text = Serializer().SerializeObject(object);
    Base::CheckReadsBack(text);
    return text;
  }

  [[nodiscard]] virtual const Base::StoredFile& File() const = 0;
  [[nodiscard]] virtual const ISerializer& Serializer() const = 0;
};

}  // namespace Corvana::Platform
