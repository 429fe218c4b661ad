// The log level of the native real-time client, a shared library that the SDK calls through its C entry points.

#include <atomic>

namespace {

constexpr int Disabled = 4;

std::atomic<int> defaultLogLevel = Disabled;

}  // namespace

extern "C" [[gnu::visibility("default")]] void qz_lib_set_default_log_level(int level) { defaultLogLevel = level; }
