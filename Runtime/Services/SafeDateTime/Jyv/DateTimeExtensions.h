#pragma once

#include "API/SafeDateTime/DateTimeExtensions.h"

namespace Jyv::DateTimeExtensions {

using Corvana::Services::DateTime::DateTimeExtensions::FromEpoch;

}  // namespace Jyv::DateTimeExtensions
