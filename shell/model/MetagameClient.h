#pragma once

#include "base/Lifetime.h"

namespace Metagame {

class MetagameProvider;

/// Fetches a piece of the model from outside.
class MetagameClient : public Base::Owner {
 public:
  explicit MetagameClient(MetagameProvider& provider) : Provider(provider) {}

  MetagameProvider& Provider;
};

/// The player's data has no copy on a server, so there is nothing to fetch.
class MetagamePlayerClient : public MetagameClient {
 public:
  using MetagameClient::MetagameClient;
};

}  // namespace Metagame
