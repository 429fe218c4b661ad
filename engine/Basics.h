#pragma once

#include <chrono>
#include <functional>

#include "base/Lifetime.h"

namespace Engine {

using Base::Lifeline;
using Base::Weak;

using Seconds = std::chrono::duration<double>;
using Job = std::function<void()>;

}  // namespace Engine
