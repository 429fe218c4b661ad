#pragma once

#include "engine/scene/Component.h"

namespace Corvana::Services::DateTime {

/// A component without logic, whose object hosts the routines of a class that is no component: a routine goes no
/// further once its host has gone.
class EmptyBehavior final : public Engine::Component {};

}  // namespace Corvana::Services::DateTime
