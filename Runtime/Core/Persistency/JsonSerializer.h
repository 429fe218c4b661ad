#pragma once

#include "Runtime/Core/Persistency/ISerializer.h"

namespace Corvana::Platform {

/// Compact JSON under one set of options.
class JsonSerializer final : public ISerializer {
 public:
  JsonSerializer() = default;
  explicit JsonSerializer(Base::JsonOptions settings) : settings(settings) {}

 private:
  [[nodiscard]] Base::JsonOptions Settings() const override { return settings; }

  Base::JsonOptions settings;
};

}  // namespace Corvana::Platform
