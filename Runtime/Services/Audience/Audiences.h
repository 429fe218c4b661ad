/*
 * Puts the public audience interface on top of a client that is shared by pointer, set at
 * construction and never exchanged, so it must not be null.
 */
#pragma once

#include <memory>

#include "Runtime/Services/Audience/AudiencesClient.h"

namespace Corvana::Platform::Audience {

class Audiences final : public IAudiences {
 public:
  explicit Audiences(std::shared_ptr<IAudiencesClient> audiencesClient) : client(std::move(audiencesClient)) {}

  [[nodiscard]] Engine::Task<Result<std::vector<Audience>>> Fetch(std::optional<Attributes> attributes) override;

 private:
  const std::shared_ptr<IAudiencesClient> client;
};

}  // namespace Corvana::Platform::Audience
