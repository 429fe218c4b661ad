#pragma once

#include <string>
#include <utility>

#include "Runtime/Core/Networking/ServiceRoute.h"
#include "Runtime/Services/Clans/Entities/ClansPlayer.h"

// Where each clans request goes. Every id is encoded as one segment of the path; the tenant's ":" stays.
namespace Corvana::Platform::Clans::Handlers {

class IClansRouteProvider {
 public:
  virtual ~IClansRouteProvider() = default;

  [[nodiscard]] virtual ServiceRoute RetrievePlayer(const std::string& gameId, const std::string& playerId) const = 0;
  [[nodiscard]] virtual ServiceRoute UpsertPlayer(const std::string& gameId, const std::string& playerId) const = 0;
  [[nodiscard]] virtual ServiceRoute CreateClan(const std::string& gameId) const = 0;
  [[nodiscard]] virtual ServiceRoute UpdateClan(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute GetClanById(const std::string& gameId, const std::string& clanId) const = 0;
  /// The term goes in the query.
  [[nodiscard]] virtual ServiceRoute SearchClans(const std::string& gameId, const std::string& term) const = 0;
  [[nodiscard]] virtual ServiceRoute JoinClan(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute LeaveClan(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute RemoveMember(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute PromoteMember(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute DemoteMember(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute TransferOwnership(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute ApproveMembership(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute DenyMembership(const std::string& gameId, const std::string& clanId) const = 0;
  [[nodiscard]] virtual ServiceRoute GetGameConfig(const std::string& gameId) const = 0;
};

class ClansRouteProvider final : public IClansRouteProvider {
 public:
  explicit ClansRouteProvider(ServiceAddress address) : address(std::move(address)) {}

  [[nodiscard]] ServiceRoute RetrievePlayer(const std::string& gameId, const std::string& playerId) const override {
    return address.Route(Get, "/games/{}/players/{}", gameId, playerId);
  }
  [[nodiscard]] ServiceRoute UpsertPlayer(const std::string& gameId, const std::string& playerId) const override {
    return address.Route(Put, "/games/{}/players/{}", gameId, playerId);
  }
  [[nodiscard]] ServiceRoute CreateClan(const std::string& gameId) const override {
    return address.Route(Post, "/games/{}/clans", gameId);
  }
  [[nodiscard]] ServiceRoute UpdateClan(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Put, "/games/{}/clans/{}", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute GetClanById(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Get, "/games/{}/clans/{}", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute SearchClans(const std::string& gameId, const std::string& /*term*/) const override {
    return address.Route(Get, "/games/{}/clans/search", gameId);
  }
  [[nodiscard]] ServiceRoute JoinClan(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/memberships/application", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute LeaveClan(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/leave", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute RemoveMember(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/memberships/delete", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute PromoteMember(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/memberships/promote", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute DemoteMember(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/memberships/demote", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute TransferOwnership(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/transfer-ownership", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute ApproveMembership(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/memberships/application/approve", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute DenyMembership(const std::string& gameId, const std::string& clanId) const override {
    return address.Route(Post, "/games/{}/clans/{}/memberships/application/deny", gameId, clanId);
  }
  [[nodiscard]] ServiceRoute GetGameConfig(const std::string& gameId) const override {
    return address.Route(Get, "/games/{}", gameId);
  }

  [[nodiscard]] const std::string& Host() const { return address.Host; }
  [[nodiscard]] const std::string& Port() const { return address.Port; }

 private:
  using enum HTTPMethod;

  const ServiceAddress address;
};

class IRecommendationsRouteProvider {
 public:
  virtual ~IRecommendationsRouteProvider() = default;

  /// The filter goes in the body.
  [[nodiscard]] virtual ServiceRoute RecommendClan(const std::string& gameId,
                                                   Entities::IReadOnlyClanRecommendationFilter& filter) const = 0;
};

class RecommendationsRouteProvider final : public IRecommendationsRouteProvider {
 public:
  explicit RecommendationsRouteProvider(ServiceAddress address) : address(std::move(address)) {}

  [[nodiscard]] ServiceRoute RecommendClan(const std::string& gameId,
                                           Entities::IReadOnlyClanRecommendationFilter& /*filter*/) const override {
    return address.Route(HTTPMethod::Post, "/clans/games/{}/recommend", gameId);
  }

  [[nodiscard]] const std::string& Host() const { return address.Host; }
  [[nodiscard]] const std::string& Port() const { return address.Port; }

 private:
  const ServiceAddress address;
};

}  // namespace Corvana::Platform::Clans::Handlers
