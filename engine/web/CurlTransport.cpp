#include "engine/web/CurlTransport.h"

#include <map>
#include <thread>

#include <fmt/core.h>

#include "base/Mutex.h"
#include "engine/storage/DeploymentSettings.h"
#include "engine/web/CurlTransfer.h"

namespace Engine {
namespace {

class CurlTransport final : public IWebTransport {
 public:
  explicit CurlTransport(CurlOptions options) : options(std::move(options)) {
    if (!multi) throw std::runtime_error("libcurl could not be started.");
  }

  void Send(WebRequest request, Completion completion) override {
    auto transfer = std::make_unique<CurlTransfer>(options, std::move(request), std::move(completion));
    {
      const Base::MutexLock lock(mutex);
      waiting.push_back(std::move(transfer));
      if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    curl_multi_wakeup(multi.get());
  }

 private:
  using Transfers = std::vector<std::unique_ptr<CurlTransfer>>;

  void Run(const std::stop_token& stop) {
    constexpr int LongestWaitInMilliseconds = 10'000;
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    while (!stop.stop_requested()) {
      for (auto& transfer : TakeWaiting()) {
        transfer->Use(IdleOrNewHandle());
        BeginHop(std::move(transfer));
      }
      int runningCount = 0;
      curl_multi_perform(multi.get(), &runningCount);
      EndFinishedHops();
      curl_multi_poll(multi.get(), nullptr, 0, LongestWaitInMilliseconds, nullptr);
    }
    for (const auto& entry : running) curl_multi_remove_handle(multi.get(), entry.first);
  }

  Transfers TakeWaiting() {
    const Base::MutexLock lock(mutex);
    return std::exchange(waiting, {});
  }

  void BeginHop(std::unique_ptr<CurlTransfer> transfer) {
    if (!transfer->BeginHop()) return KeepIdle(transfer->Release());
    CURL* const handle = transfer->Handle();
    if (curl_multi_add_handle(multi.get(), handle) == CURLM_OK) {
      running[handle] = std::move(transfer);
    } else {
      // The handle goes with the transfer: what refused it may refuse it again.
      std::ignore = transfer->EndHop(CURLE_FAILED_INIT);
    }
  }

  void EndFinishedHops() {
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unread)) {
      const CURLcode result = message->data.result;
      auto transfer = std::move(running.extract(message->easy_handle).mapped());
      curl_multi_remove_handle(multi.get(), transfer->Handle());
      if (transfer->EndHop(result)) {
        BeginHop(std::move(transfer));
      } else {
        KeepIdle(transfer->Release());
      }
    }
  }

  // Making and destroying a handle costs a tenth of what a request on a warm connection costs in libcurl, so an
  // answered request leaves its handle, reset to the defaults, to the next one. The connections belong to the multi
  // handle either way.
  CurlTransfer::EasyHandle IdleOrNewHandle() {
    if (idle.empty()) return {curl_easy_init(), curl_easy_cleanup};
    CurlTransfer::EasyHandle handle = std::move(idle.back());
    idle.pop_back();
    return handle;
  }

  void KeepIdle(CurlTransfer::EasyHandle handle) {
    // A burst of requests leaves no more handles behind than a few requests at a time use again.
    constexpr std::size_t MostIdle = 4;
    if (!handle || idle.size() >= MostIdle) return;
    curl_easy_reset(handle.get());
    idle.push_back(std::move(handle));
  }

  const CurlOptions options;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  Base::Mutex mutex;
  Transfers waiting GUARDED_BY(mutex);
  // Both for the transport's thread only.
  std::map<CURL*, std::unique_ptr<CurlTransfer>> running;
  std::vector<CurlTransfer::EasyHandle> idle;
  // Last, so that it is joined before anything it uses is destroyed.
  std::jthread thread GUARDED_BY(mutex);
};

}  // namespace

CurlOptions CurlOptions::From(const DeploymentSettings& settings) {
  CurlOptions options{.CaFile = settings.Get("CaFile"),
                      .ConnectTo = settings.Get<std::vector<std::string>>("ConnectTo")};
  if (!options.CaFile.empty() && !std::filesystem::is_regular_file(options.CaFile)) {
    throw std::runtime_error(fmt::format("The setting \"CaFile\" names no file: {}", options.CaFile));
  }
  for (const std::string& entry : options.ConnectTo) {
    if (Base::Split(entry, ':').size() < 4) {
      throw std::runtime_error(fmt::format("The setting \"ConnectTo\" needs host:port:host:port, not \"{}\".", entry));
    }
  }
  return options;
}

std::unique_ptr<IWebTransport> MakeCurlTransport(CurlOptions options) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlTransport>(std::move(options));
}

}  // namespace Engine
