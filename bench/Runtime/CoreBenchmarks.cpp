/*
 * Measures what single platform calls cost: a debug log call, a lock, a counter, an idle
 * trusted-time update, and a web request beside one made with bare curl to the same address.
 * Benchmarks that need the platform build a RunningSdk, which brings up a loopback server, the
 * application and the platform, and quits the application at the end. The server's and the
 * transport's callbacks pass results to the benchmark thread through two atomics in it. The
 * replaced operator new at the end counts allocations for the benchmarks that report them.
 */
#include <atomic>
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "API/Core/CorvanaPlatformBuilder.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Networking/IPlatformNetworking.h"
#include "API/SafeDateTime/SafeDateTime.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "base/Mutex.h"
#include "device/Phone.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptedBackEnd.h"
#include "tests/support/base/ConsoleCapture.h"
#include "tests/support/base/Disk.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;

// The top-level domain .invalid is reserved and never resolves, so requests depend on the
// connect-to route in the loopback server's client options.
constexpr const char* Url = "https://wallet.corvana.invalid/v1/wallet";

// One count per thread, so a benchmark sees its own thread's allocations and none that other
// threads make meanwhile.
thread_local std::int64_t allocationCount = 0;

double ProcessorMicroseconds(clockid_t clock) {
  timespec time{};
  ::clock_gettime(clock, &time);
  // 2 s and 500,000 ns give 2,000,000 + 500 = 2,000,500 microseconds.
  return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

/// Says when an answer is waiting for the next frame.
class WatchedTransport : public Engine::IWebTransport {
 public:
  WatchedTransport(std::unique_ptr<IWebTransport> real, std::atomic<bool>& answered)
      : real(std::move(real)), answered(answered) {}

  void Send(Engine::WebRequest request, Completion completion) override {
    real->Send(std::move(request), [this, completion = std::move(completion)](Engine::WebResponse response) {
      // The completion must come before the flag: the waiting thread runs the posted work as soon
      // as it wakes, and would find no answer there if it were woken first.
      completion(std::move(response));
      answered = true;
      answered.notify_one();
    });
  }

 private:
  std::unique_ptr<IWebTransport> real;
  std::atomic<bool>& answered;
};

/// The SDK in production, on the system's clock and over real TLS.
struct RunningSdk {
  // The body runs before any member is destroyed, so the application quits while the platform, the
  // phone and the server still exist.
  ~RunningSdk() { Application.Quit(); }

  /// One connection is served by one thread.
  std::atomic<double> ServerMicroseconds = 0;
  LoopbackServer Server{[this](const auto&) {
    // This is the serving thread's total so far, not the time of one request. It is read before
    // the answer is made, so the work of answering shows up in the next request's reading.
    ServerMicroseconds = ProcessorMicroseconds(CLOCK_THREAD_CPUTIME_ID);
    return Http(200, R"({"gems":"10"})");
  }};
  // Declared before Application, whose transport holds a reference to it: members are destroyed in
  // reverse order, so the flag outlives the transport's owner.
  std::atomic<bool> Answered = false;
  ConsoleCapture Console;
  TemporaryFolder Folder;
  const Engine::Published<Engine::Host> Host;
  Engine::Application Application{
      {.BundleId = "bench", .DataFolder = Folder.Path(), .Settings = Engine::DeploymentSettings::Bundled()},
      std::make_unique<WatchedTransport>(Engine::MakeCurlTransport(Server.ClientOptions()), Answered)};
  Device::Phone Phone;
  std::shared_ptr<ICorvanaPlatform> Platform = CorvanaPlatformBuilder({.ShouldSkipAuthentication = true}).Build();
};

void LogBelowTheLevel(benchmark::State& state) {
  const RunningSdk sdk;
  IPlatformLogger& logger = sdk.Platform->Logger();
  // 100 characters exceed the small-string storage of the common standard libraries, so a copy of
  // the argument would show up in the count.
  const std::string argument(100, 'x');
  const std::int64_t before = allocationCount;
  for (auto _ : state) logger.LogDebug("{0} and {1}", argument, 1.5);
  // A total over all iterations, not an average. The right side is evaluated first, so what the
  // counter's own map entry allocates is not included.
  state.counters["allocations"] = static_cast<double>(allocationCount - before);
}
BENCHMARK(LogBelowTheLevel);

void LockAndAdd(benchmark::State& state) {
  const RunningSdk sdk;
  Base::Mutex mutex;
  std::int64_t sum = 0;
  for (auto _ : state) {
    const Base::MutexLock lock(mutex);
    benchmark::DoNotOptimize(++sum);
  }
}
BENCHMARK(LockAndAdd);

void CounterAddWithThreeTags(benchmark::State& state) {
  const RunningSdk sdk;
  const auto counter = sdk.Platform->Telemetry().Metrics().CreateCounter("requests");
  // The tag list is built anew in each iteration, so its cost is part of the figure; creating the
  // counter is not.
  for (auto _ : state) counter->Add(1, {{"method", "GET"}, {"status_code", "200"}, {"success", "True"}});
}
BENCHMARK(CounterAddWithThreeTags);

void ReadTwoFlags(benchmark::State& state) {
  const std::atomic<bool> waiting = false, validated = false;
  // Both flags are false, so the || never stops early and an iteration makes two loads.
  for (auto _ : state) benchmark::DoNotOptimize(waiting.load() || validated.load());
}
BENCHMARK(ReadTwoFlags);

/// Trusted time's work in a frame while no sync is pending and nothing is validated.
void TrustedTimeFrameWithNothingPending(benchmark::State& state) {
  const RunningSdk sdk;
  benchmark::DoNotOptimize(Services::SafeDateTime::Validated());
  const std::int64_t before = allocationCount;
  for (auto _ : state) Services::SafeDateTime::OnUpdate();
  state.counters["allocations"] = static_cast<double>(allocationCount - before);
}
BENCHMARK(TrustedTimeFrameWithNothingPending);

/// Reports, as "client_us", a request's processor time on a warm connection, in every thread but the server's.
void MeasureRequests(benchmark::State& state, const RunningSdk& sdk, const std::function<bool()>& request) {
  // The process clock adds up all threads, the server's included, so that thread's total is taken
  // off: 900 less 300 leaves 600 microseconds for the client.
  const auto clientTime = [&sdk] { return ProcessorMicroseconds(CLOCK_PROCESS_CPUTIME_ID) - sdk.ServerMicroseconds; };
  // This request is outside the measurement. It opens the connection and gives ServerMicroseconds
  // its first value, which the first subtraction needs.
  bool succeeded = request();
  const double before = clientTime();
  // Unlike &&, &= still makes the request after an earlier one has failed, and one failure is
  // enough to mark the whole run.
  for (auto _ : state) succeeded &= request();
  state.counters["client_us"] = {clientTime() - before, benchmark::Counter::kAvgIterations};
  if (!succeeded) state.SkipWithError("A request failed.");
}

void RequestThroughBareCurl(benchmark::State& state) {
  const RunningSdk sdk;
  const auto options = sdk.Server.ClientOptions();
  // Curl keeps pointers to its lists and does not copy them. Both lists are declared before the
  // handle, so they are freed after it.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> route(
      curl_slist_append(nullptr, options.ConnectTo[0].c_str()), curl_slist_free_all);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(nullptr, "Content-Type: application/json; charset=UTF-8"), curl_slist_free_all);
  for (const auto& [name, value] : sdk.Phone.PlatformHeaders->Get()) {
    // Appending copies the text, so the temporary may go. The head of a list that is not empty
    // stays the same, so the result is not needed.
    curl_slist_append(headers.get(), fmt::format("{}: {}", name, value).c_str());
  }

  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  curl_easy_setopt(curl.get(), CURLOPT_URL, Url);
  curl_easy_setopt(curl.get(), CURLOPT_CAINFO, options.CaFile.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CONNECT_TO, route.get());
  // The asterisk turns proxies off for every host, so one set in the environment cannot reroute
  // the request.
  curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  // The unary plus makes the lambda a plain function pointer, which a variadic function needs. The
  // body is dropped, but its full size must be returned, or curl ends the transfer with an error.
  curl_easy_setopt(
      curl.get(), CURLOPT_WRITEFUNCTION, +[](char*, std::size_t, std::size_t count, void*) { return count; });
  // The one handle serves all requests, which lets curl reuse its open connection.
  MeasureRequests(state, sdk, [&curl] { return curl_easy_perform(curl.get()) == CURLE_OK; });
}
BENCHMARK(RequestThroughBareCurl)->MeasureProcessCPUTime();

void RequestThroughTheSdk(benchmark::State& state) {
  RunningSdk sdk;
  MeasureRequests(state, sdk, [&sdk] {
    bool succeeded = false;
    sdk.Platform->NetworkClient().SendRequest<Base::TextMap>(
        {.Method = HTTPMethod::Get, .Url = Url}, [&](const auto& response) { succeeded = response.Data.has_value(); });
    sdk.Answered.wait(false);
    // Cleared before the next request is sent; otherwise the next wait would return at once, on
    // the old signal.
    sdk.Answered = false;
    // Runs the response callback on this thread. It writes to the local variable by reference, so
    // it has to run before the return.
    Engine::MainThread::Current().RunPosted();
    return succeeded;
  });
}
BENCHMARK(RequestThroughTheSdk)->MeasureProcessCPUTime();

}  // namespace
}  // namespace Corvana::Platform

// Replaces the allocator of the whole program. Array new comes here too by default, while new for
// over-aligned types does not and goes uncounted.
void* operator new(std::size_t size) {
  ++Corvana::Platform::allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

// Memory comes from malloc, so it must go back through free; the default sized delete forwards
// here.
void operator delete(void* memory) noexcept { std::free(memory); }
