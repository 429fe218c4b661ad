#pragma once

#include <exception>
#include <utility>

#include "API/Logging/IPlatformLogger.h"

namespace Corvana::Platform {

/// Calls into the app's code, and logs what that throws, so that the SDK can finish what it has begun.
template <class Call>
void CallApp(IPlatformLogger& logger, Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const std::exception& error) {
    logger.LogError("A handler threw an exception: {0}", error.what());
  }
}

}  // namespace Corvana::Platform
