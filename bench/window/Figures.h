#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// What the game and its yardstick measure in the same way. Each figure is a line "name value", for scripts/bench.
namespace Figures {

using Milliseconds = std::chrono::duration<double, std::milli>;

inline void Print(const char* name, double value) { std::printf("%s %.2f\n", name, value); }

/// The script sets STARTED_AT, in nanoseconds, just before it starts the program.
inline double MillisecondsSinceLaunch() {
  const char* const launch = std::getenv("STARTED_AT");
  if (!launch) std::abort();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return Milliseconds(now - std::chrono::nanoseconds(std::stoll(launch))).count();
}

inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmRSS:";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// How long each of 300 frames takes, shortest first.
std::vector<double> TimeFrames(const auto& showFrame) {
  std::vector<double> times(300);
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    showFrame();
    time = Milliseconds(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(times);
  return times;
}

double MedianFrame(const auto& showFrame) {
  const std::vector<double> times = TimeFrames(showFrame);
  return times[times.size() / 2];
}

}  // namespace Figures
