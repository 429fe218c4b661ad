#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "API/DeepLink/IDeepLinkService.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/DeepLink/DeepLinkApi.h"

namespace Corvana::Platform::DeepLink {

/// Follows the links that open the app, from its launch on, and the attribution service's click labels that name a
/// link, until it is disposed. A resolution that fails is dropped without a word.
class DeepLinkService final : public IDeepLinkService {
 public:
  /// What begins a click label that names a link; the short id follows.
  static constexpr std::string_view AdjustLabelPrefix = "DPSID-";

  /// Follows the launch link at once, if there is one.
  DeepLinkService(std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IDeepLinkApi> deepLinkApi,
                  std::shared_ptr<IPlatformIdentification> identification);

  [[nodiscard]] std::optional<Platform::DeepLink::Attribution> Attribution() const override;
  [[nodiscard]] Base::Event<const Platform::DeepLink::Attribution&>& OnAttribution() override;
  [[nodiscard]] Base::Event<const DeepLink&>& OnDeepLink() override;

  /// Stops following links and attributions. What was resolved, and the app's handlers, stay.
  void Dispose();

 protected:
  void ReadSessionParameter(const std::string& actionId, const PayloadReader& read) override;
  [[nodiscard]] Base::Subscription SubscribeToPayloads(const std::string& actionId, PayloadReader read) override;
  [[nodiscard]] Engine::Task<Result<DeepLink>> GenerateLinkFromJson(std::optional<std::string> domain,
                                                                    std::string actionId,
                                                                    std::int32_t expirationTimeInSeconds,
                                                                    PayloadWriter payload) override;

 private:
  class Links;

  /// What answers that arrive later may reach, while the service lives.
  const std::shared_ptr<Links> links;
  Base::Subscription attributionSubscription;
  Base::Subscription linkSubscription;
};

}  // namespace Corvana::Platform::DeepLink
