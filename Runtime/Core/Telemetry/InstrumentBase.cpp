#include "Runtime/Core/Telemetry/InstrumentBase.h"

#include <algorithm>
#include <stdexcept>

#include "Runtime/Core/Telemetry/MetricNames.h"
#include "base/Console.h"
#include "engine/host/Host.h"

namespace Corvana::Platform {

Base::TextMap WithTags(Base::TextMap tags, TagList more) {
  for (const auto& [key, value] : more) {
    if (tags.Contains(key)) throw std::invalid_argument(fmt::format("The tag \"{}\" is already set.", key));
    tags.Set(key, std::string(value));
  }
  return tags;
}

std::int64_t UtcNowInNanoSeconds() {
  // Unsigned, so that a clock set beyond the year 2262 wraps instead of overflowing. Recording never throws, so an
  // answer measured after the host has gone takes the system's time.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(Engine::Host::UtcNowOrSystem().UnixMilliseconds()) *
                                   1'000'000);
}

std::string_view SerializeDictionary(TagList tags) {
  // Reused, so that recording to an existing point allocates nothing.
  thread_local std::string buffer;
  std::size_t length = 0;
  for (const auto& [key, value] : tags) length += key.size() + value.size() + 2;
  if (buffer.size() < length) buffer.resize(length);

  char* next = buffer.data();
  for (const auto& [key, value] : tags) {
    next = std::ranges::copy(key, next).out;
    *next++ = ':';
    next = std::ranges::copy(value, next).out;
    *next++ = ',';
  }
  return {buffer.data(), length};
}

FormattedTags ToFormattedTags(const Base::TextMap& tags) {
  constexpr std::size_t LongestTag = 200;
  FormattedTags formatted;
  for (const auto& tag : tags) {
    std::string key = SanitizeTag(tag.first);
    std::string value = SanitizeTag(tag.second);
    if (key.size() + value.size() <= LongestTag) {
      formatted.emplace_back(std::move(key), std::move(value));
    } else {
      Base::Console::Warning("Ignoring invalid tag {} with value {}, errors found: should have at most {} characters.",
                             key, value, LongestTag);
    }
  }
  return formatted;
}

std::vector<Serialization::Attribute> ToOpenTelemetryAttributes(const FormattedTags& tags) {
  std::vector<Serialization::Attribute> attributes;
  for (const auto& [key, value] : tags) attributes.push_back({key, {value}});
  return attributes;
}

}  // namespace Corvana::Platform
