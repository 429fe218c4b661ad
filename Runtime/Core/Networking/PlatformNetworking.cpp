#include "Runtime/Core/Networking/PlatformNetworking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include <fmt/format.h>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Telemetry/IPlatformMetrics.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Networking/Bindings/Android/PlatformNetworkingAndroidBinding.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "base/Console.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"
#include "engine/web/Url.h"

namespace Corvana::Platform {
namespace {

using namespace PlatformServices;

RawNetworkResponse Refusal(std::string message) {
  return {.StatusCode = static_cast<int>(NetworkError::InternalError),
          .Error = NetworkResponseError{std::move(message)}};
}

// A view, not a copy: every request walks its headers this way, and every attempt again.
auto LastToFirst(const NameValueCollection& collection) { return std::views::reverse(collection.Entries()); }

Base::TextMap QueryMap(const NameValueCollection& parameters) {
  Base::TextMap query;
  for (const auto& [name, values] : LastToFirst(parameters)) query.Set(name, fmt::to_string(fmt::join(values, ", ")));
  return query;
}

bool HasFailed(IPlatformEngineWebRequestResponse& result) {
  return result.IsError || result.IsTimeout || !result.ErrorMessage.empty();
}

bool IsWorthRetrying(IPlatformEngineWebRequestResponse& result) {
  const bool isCallersFault = result.StatusCode >= 400 && result.StatusCode <= 499;
  return result.IsError && !result.IsTimeout && !isCallersFault;
}

int BackoffInMilliseconds(const PlatformNetworkingOptions& options, int failedAttempt) {
  const double milliseconds = std::ldexp(options.ExponentialBackoffRetryIntervalInSeconds * 1000.0, failedAttempt);
  return static_cast<int>(std::clamp<double>(milliseconds, 0, std::numeric_limits<int>::max()));
}

RawNetworkResponse ToResponse(PlatformEngineWebRequestResponse result) {
  RawNetworkResponse response{.StatusCode =
                                  result.IsTimeout ? static_cast<int>(NetworkError::Timeout) : result.StatusCode};
  if (HasFailed(result)) response.Error = NetworkResponseError{result.ErrorMessage};
  response.RawData = std::move(result.Data);
  return response;
}

}  // namespace

PlatformNetworking::PlatformNetworking(std::shared_ptr<IPlatformThreading> threading,
                                       const IPlatformIdentification& identification,
                                       const IPlatformDeviceInfo& deviceInfo,
                                       std::optional<PlatformNetworkingOptions> options,
                                       std::unique_ptr<IPlatformNetworkingBinding> binding)
    : threading(std::move(threading)),
      defaultOptions(options.value_or(PlatformNetworkingOptions::Default)),
      binding(std::move(binding)) {
  for (const ServiceHost& host : Hosts) platformHosts.insert(host.Name());
  SetPlatformHeader({{SDKVersionHeader, identification.PlatformVersion()},
                     {BundleIdHeader, identification.BundleId()},
                     {TenantIdHeader, identification.TenantId()},
                     {PlayerIdHeader, identification.Player().AccountId},
                     {RuntimePlatformHeader, Base::EnumName(deviceInfo.System().Platform)}});
}

std::unique_ptr<IPlatformNetworkingBinding> PlatformNetworking::GetNativeBinding() {
  return std::make_unique<PlatformNetworkingAndroidBinding>();
}

std::string PlatformNetworking::ParseHTTPMethodEnum(HTTPMethod method) {
  switch (method) {
    case HTTPMethod::Get: return "GET";
    case HTTPMethod::Post: return "POST";
    case HTTPMethod::Patch: return "PATCH";
    case HTTPMethod::Put: return "PUT";
    default: return "";
  }
}

void PlatformNetworking::SetLogger(const std::weak_ptr<IPlatformLogger>& newLogger) {
  logger = newLogger;
  binding->SetLogger(newLogger);
}

void PlatformNetworking::HookToAccountManager(IPlatformAccountManagerInternal& accountManager) {
  accountSubscription = accountManager.OnPlayerAccountDataReceived().Subscribe(
      Weakly(shared_from_this(), &PlatformNetworking::OnAccountDataReceived));
}

void PlatformNetworking::SendRawRequest(NetworkRequest request, RawCallback callback) {
  if (request.Method == HTTPMethod::Get && request.Body) {
    return Notify(callback, Refusal("GET method does not allow payload"));
  }
  std::string method = ParseHTTPMethodEnum(request.Method);
  if (method.empty()) return Notify(callback, Refusal("Invalid HTTP method"));

  RequestInfo info{.Url = CreateRequestUri(request.Url, QueryMap(request.QueryParams)),
                   .Method = std::move(method),
                   .Headers = std::move(request.Headers),
                   .Body = request.Body ? Base::JsonText(request.Body->Get()) : "",
                   .Options = request.Options.value_or(defaultOptions)};
  // The main thread would run the work inside the call all the same: without the tasks of a dispatch around it.
  if (Engine::MainThread::IsCurrent()) return PerformRequest(std::move(info), std::move(callback)).Forget();
  auto perform = [self = shared_from_this(), info = std::move(info), callback = std::move(callback)]() mutable {
    self->PerformRequest(std::move(info), std::move(callback)).Forget();
  };
  threading->Dispatch(std::move(perform)).Forget();
}

void PlatformNetworking::SetPlatformHeader(const NameValueCollection& headers, bool isEnabledOnNative) {
  std::vector<std::string_view> names;
  for (const auto& [name, values] : headers.Entries()) {
    persistentHeaders.Set(Base::ToLower(name), {name, fmt::to_string(fmt::join(values, ","))});
    names.emplace_back(name);
  }
  if (!isEnabledOnNative) return;

  try {
    binding->SetPlatformHeader(headers);
  } catch (const std::exception& error) {
    logger->LogWarning("[Networking] Platform headers ({0}) could not be set on native layers. Error: {1}",
                       fmt::to_string(fmt::join(names, ", ")), error.what());
  }
}

Task<> PlatformNetworking::PerformRequest(RequestInfo info, RawCallback callback) {
  const auto keepAlive = shared_from_this();
  const auto url = Engine::Url::Parse(info.Url);
  // The message never quotes the URL: its query may hold a provider's token, and callers log their errors.
  if (!url || HasDotSegment(info.Url)) co_return Notify(callback, Refusal("Invalid URL"));

  for (int attempt = 1;; ++attempt) {
    const Base::DateTime requestStartTime = Engine::Host::Current().UtcNow();
    auto result = co_await transport->SendWebRequest(BuildRequest(info, *url));
    if (!IsWorthRetrying(result) || attempt >= info.Options.ExponentialBackoffMaxAttempts) {
      RecordDuration(Engine::Host::Current().UtcNow() - requestStartTime, info.Method, url->Host, result);
      co_return Notify(callback, ToResponse(std::move(result)));
    }
    co_await threading->DispatchAfter(BackoffInMilliseconds(info.Options, attempt), [] {});
  }
}

Engine::WebRequest PlatformNetworking::BuildRequest(const RequestInfo& info, const Engine::Url& url) const {
  Engine::WebRequest request{.Method = info.Method,
                             .Url = info.Url,
                             .Body = info.Body,
                             .Timeout = std::chrono::seconds(info.Options.RequestTimeoutInSeconds),
                             .LargestBody = LargestAnswer};
  request.Headers.Set("Content-Type", "application/json; charset=UTF-8");

  for (const auto& [name, values] : LastToFirst(info.Headers)) {
    for (const std::string& value : values) {
      if (std::ranges::find(Headers, name) == Headers.end()) {
        request.Headers.Set(name, value);
      } else {
        logger->LogWarning("[Networking] Platform default header '{0}' cannot be overwritten.", name);
      }
    }
  }

  // Over plain HTTP anybody on the way would read the player's token.
  if (url.Scheme == "https" && platformHosts.contains(url.Host)) {
    for (const auto& [key, header] : persistentHeaders) request.Headers.Set(header.first, header.second);
  }
  return request;
}

void PlatformNetworking::RecordDuration(Base::TimeSpan duration, const std::string& method, const std::string& host,
                                        IPlatformEngineWebRequestResponse& result) const {
  // Timing the export would give every export another one to follow it.
  if (!requestDurationHistogram || telemetryHost.find(host) != std::string::npos) return;
  requestDurationHistogram->Observe(std::chrono::duration<double, std::milli>(duration).count(),
                                    {{"method", method},
                                     {"service_host", host},
                                     {"status_code", std::to_string(result.StatusCode)},
                                     {"success", Base::BoolText(!HasFailed(result))}});
}

void PlatformNetworking::OnAccountDataReceived(IPlayerAccount& account) {
  SetPlatformHeader(PlayerHeaders(account));
  logger->LogInfo("[Networking] Request headers {0} and {1} were updated.", PlayerIdHeader, PlayerTokenHeader);
}

}  // namespace Corvana::Platform
