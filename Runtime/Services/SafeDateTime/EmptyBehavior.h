#pragma once

#include "engine/scene/Component.h"

namespace Corvana::Services::DateTime {

/// A component without logic, whose object hosts the routines of a class that is no component. A coroutine that takes
/// it as its first parameter is its own: it is not resumed once the component has gone.
class EmptyBehavior final : public Engine::Component {};

}  // namespace Corvana::Services::DateTime
