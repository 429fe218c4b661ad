#pragma once

#include <string_view>

#include "engine/storage/StoredSettings.h"

namespace Engine {

/// Moves stored text that can't be read to "<key>.damaged", or beside earlier copies to "<key>.damaged.2" and on, so
/// that no copy is ever replaced, and warns with the reason. The key is then free for a sound value.
void SetAsideDamaged(StoredSettings& settings, std::string_view key, std::string_view reason);

}  // namespace Engine
