#include "Runtime/Services/DeepLink/DeepLinkData.h"

namespace Corvana::Platform::DeepLink {

DeepLink DeepLinkDataExtension::ToDeepLink(const DeepLinkData& data) {
  return {.ActionId = data.ActionId,
          .ShortId = data.ShortId,
          .CreatorAccountId = data.CreatorAccountId,
          .Domain = data.Domain,
          .ShortLink = data.ShortLink,
          .PayloadString = data.PayloadString,
          .ExpirationTimestamp = data.ExpirationTimestamp};
}

}  // namespace Corvana::Platform::DeepLink
