/*
 * Joins the event's id and its values into one key, and sets it in the stored settings unless it
 * is there already.
 */
#include "Runtime/Services/ABTest/DefaultLogger.h"

#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::ABTest {

void DefaultLogger::LogEvent(const std::string& eventId, const Base::OrderedMap<Base::JsonValue>& parameters) {
  std::string key = "ABTestLogEvent" + eventId;
  for (const auto& [name, value] : parameters) {
    // Parameter names stay out of the key, and a value equal to a default JsonValue adds nothing.
    if (value != Base::JsonValue()) key += value.ToString();
  }
  Engine::StoredSettings& stored = Engine::StoredSettings::Current();
  if (!stored.Contains(key)) stored.Set(key, 1);
}

}  // namespace Corvana::Platform::ABTest
