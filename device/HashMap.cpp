/*
 * Lets the Java side's callers build a map of texts, whose methods are lambdas over one shared
 * TextMap that lives as long as they do.
 */
#include "device/HashMap.h"

#include <fmt/format.h>

#include "base/OrderedMap.h"
#include "engine/java/JavaBridge.h"

namespace Device {
namespace {

using namespace Engine;

constexpr auto ClassName = "java.util.HashMap";

JavaObject NewHashMap() {
  const auto map = std::make_shared<Base::TextMap>();
  const auto put = [map](const std::string& key, const std::string& value) { map->Set(key, value); };
  const auto toString = [map] {
    std::vector<std::string> entries;
    for (const auto& [key, value] : *map) entries.push_back(fmt::format("{}={}", key, value));
    // Doubled braces stand for literal ones, so two entries give "{a=1, b=2}" and an empty map
    // gives "{}".
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
  };
  const auto keySet = [map] {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *map) keys.push_back(key);
    return keys;
  };
  // SetCustomPayload of the billing class calls this for the keys that keySet has listed.
  const auto get = [map](const std::string& key) { return *map->Find(key); };
  return {ClassName,
          JavaMembers().Method("put", put).Method("get", get).Method("keySet", keySet).Method("toString", toString)};
}

}  // namespace

void RegisterHashMap() { JavaBridge::Current().Register(ClassName, JavaMembers().Constructor(NewHashMap)); }

}  // namespace Device
