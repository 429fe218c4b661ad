/*
 * Reads, writes and sets aside the text of one record in the current StoredSettings. ReadWith
 * takes its text from Text and calls SetAside when decoding finds damage, which moves the text to
 * a copy's name and frees the key.
 */
#include "engine/storage/StoredRecord.h"

#include <fmt/format.h>

#include "base/Console.h"

namespace Engine {

Base::Reading<std::string> StoredRecord::Text() const {
  const StoredSettings& settings = StoredSettings::Current();
  auto text = settings.GetText(key);
  if (text && !text->empty()) return Base::Reading<std::string>::Of(std::move(text));
  // Asked only once no text was found, so a value set during this run is still read back.
  if (settings.IsLeftAlone()) {
    return Base::Reading<std::string>::Not(Base::Found::LeftAlone, "the stored settings can't be read now");
  }
  return {};
}

void StoredRecord::WriteText(std::string text) const {
  // Checked before Set, so that a throw leaves the old text in place.
  Base::CheckReadsBack(text);
  StoredSettings::Current().Set(key, std::move(text));
}

void StoredRecord::SetAside(const std::string& text, std::string_view reason) const {
  enum class Outcome { Kept, HeldAlready, WrittenSince };
  std::string copyName;
  const Outcome outcome = StoredSettings::Current().With([&](StoredSettings::Values& settings) {
    // What another thread wrote since the record was read is no damage, and stays.
    if (settings.GetText(key) != text) return Outcome::WrittenSince;
    const auto held = [&settings, &text](const std::string& name) {
      const auto there = settings.GetText(name);
      // An integer under the name yields no text but still occupies it, so it counts as other
      // contents.
      if (!there && !settings.Contains(name)) return Base::Name::Free;
      return there == text ? Base::Name::HoldsTheseContents : Base::Name::HoldsOthers;
    };
    const auto copy = Base::CopyName(key, Base::Copy::Damaged, held);
    // Without a name to copy to, an earlier copy already holds this text, and the key is just
    // deleted.
    if (copy) {
      for (const std::string& oldest : copy->Removed) settings.Delete(oldest);
      for (const auto& [from, to] : copy->Moved) {
        settings.Set(to, settings.GetText(from).value_or(""));
        settings.Delete(from);
      }
      settings.Set(copy->Name, text);
      copyName = copy->Name;
    }
    settings.Delete(key);
    return copy ? Outcome::Kept : Outcome::HeldAlready;
  });
  // The warnings wait until the lock is released. WrittenSince gets none, since nothing was moved.
  if (outcome == Outcome::Kept) {
    Base::Console::Warning("The stored \"{}\" can't be read, and is kept as \"{}\": {}", key, copyName, reason);
  } else if (outcome == Outcome::HeldAlready) {
    Base::Console::Warning("The stored \"{}\" can't be read, and an earlier copy holds it already: {}", key, reason);
  }
}

}  // namespace Engine
