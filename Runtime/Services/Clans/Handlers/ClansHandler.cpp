/*
 * Turns each clan operation into a request to the clan service, or to a second host for
 * recommendations, and the answer into entities. A call that needs a clan id first refuses an
 * empty one, then gives Send a route, a body where needed and a Convert function that picks what
 * the success callback receives. Initialize, for the player's record, and LeaveClan chain two
 * requests, the second sent from the first one's callback. The calls share gameClanConfig:
 * Initialize fills it, and later answers take the member limit and level numbers from it. Until
 * that configuration arrives, these are 0 and an empty list.
 */
#include "Runtime/Services/Clans/Handlers/ClansHandler.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Services/Clans/API/Service.h"
#include "Runtime/Services/Clans/ClansUtils.h"
#include "Runtime/Services/Clans/Encoders/ClansEncoder.h"
#include "engine/host/Host.h"

namespace Corvana::Platform::Clans::Handlers {
namespace {

using namespace API::Models;
using namespace HandlerUtils;
namespace Qel = API::Service::Qel;
using enum SuccessTest;

// Asked for when the filter's MaxResults is zero or negative.
constexpr std::int32_t DefaultRecommendationCount = 20;

/// Every clan operation but the searches and reads of players needs the clan's id.
bool Refuses(const std::optional<std::string>& clanId, const Callback<ClanError>& onFailure) {
  // An absent id and an empty one are treated alike. A result of true means that the failure has
  // already been reported, so the caller must return at once or the operation would answer twice.
  if (clanId && !clanId->empty()) return false;
  Notify(onFailure, ClanError{ClanErrorType::Forbidden, "Clan has invalid identifier"});
  return true;
}

// Ignores the content of the answer and always gives a Done, so an answer that passes Send's test
// counts as a success.
template <class Answer>
std::optional<Done> Reported(const Answer& /*answer*/) {
  return Done{};
}

/// A change to a clan, whose answer reports nothing but its success.
template <class Answer>
void Change(IPlatformNetworking& networking, const std::string& clanId, ServiceRoute route, Base::JsonValue body,
            Callback<> onSuccess, Callback<ClanError> onFailure) {
  // Callers have already built the route and body by now; for a refused id they are simply
  // dropped. The check has to come before onFailure is moved into Send.
  if (Refuses(clanId, onFailure)) return;
  // Send delivers a Done, and Then fits the callback without arguments to it.
  Send<Answer, Done>(networking, {.Route = std::move(route), .Body = std::move(body)}, {.Convert = Reported<Answer>},
                     Then(std::move(onSuccess)), std::move(onFailure));
}

// Filled by position, so the order must follow Player and not the answer's own layout. The answer
// is const, which makes this a real copy of its lists.
Player CopyOf(const RetrievePlayerResponse& answer) {
  return {answer.PublicID,  answer.Name,  answer.Metadata,   answer.CreatedAt,
          answer.UpdatedAt, answer.Clans, answer.Memberships};
}

/// The create and update bodies; a clan without metadata is sent with an empty map.
template <class Body>
Body ClanBody(const Clan& clan, const std::string& playerId) {
  // A clan holds one privacy setting where the service keeps two flags. This splits it; ClanOf and
  // SummariesOf join the flags again through EncodeIntoPrivacySettings.
  const auto flags = ClansUtils::DecodePrivacySettings(clan.PrivacySettings);
  Body body;
  body.Name = clan.Name;
  body.Metadata = clan.Metadata.value_or(Base::TextMap());
  // The calling player is sent as the owner, for an update as well as for a creation; clan.OwnerID
  // is not read.
  body.OwnerPublicId = playerId;
  body.AllowApplication = flags.AllowApplication;
  body.AutoJoin = flags.AutoJoin;
  body.Region = clan.Region;
  body.Description = clan.Description;
  return body;
}

/// The owner comes first, whether or not the roster names the owner too.
std::optional<Clan> ClanOf(const GetClanByIdResponse& answer, Entities::IReadOnlyGameClanConfig& config) {
  // Without an owner there is no clan to report. The test has to stand before the lines below,
  // which dereference Owner.
  if (!answer.Owner) return std::nullopt;
  // The answer carries no member limit, so it comes from the game configuration and is 0 while
  // that has not been fetched.
  Clan clan = Clan::WithIdentifier(answer.PublicID, answer.Name,
                                   ClansUtils::EncodeIntoPrivacySettings(answer.AllowApplication, answer.AutoJoin),
                                   answer.Metadata, answer.Region, answer.Description, config.MaxMembers);
  clan.OwnerID = answer.Owner->PublicID;
  clan.OwnerName = answer.Owner->Name;
  // Taken as the service counts it, not from the length of the roster built below.
  clan.MembershipCount = answer.MembershipCount;
  // This assignment also creates the list that the next statement dereferences, so the two cannot
  // be swapped. The owner's entry gets its title here and no level number from the configuration.
  clan.Roster = {
      {.MembershipLevelTitle = "Owner", .MemberID = answer.Owner->PublicID, .MemberName = answer.Owner->Name}};
  // Appends behind the owner: three roster entries give a list of four.
  std::ranges::move(Encoders::ClansEncoder::ToClanMemberEntity(answer.Roster, config.MembershipLevels),
                    std::back_inserter(*clan.Roster));
  return clan;
}

// Reads the applications from the clan's side: every pending entry is from a different record, so
// id, message and player are all taken from the entry itself.
std::vector<Entities::ClanMembershipRequest> ApplicationsTo(const GetClanByIdResponse& answer) {
  std::vector<Entities::ClanMembershipRequest> requests;
  requests.reserve(answer.Memberships.PendingApplications.size());
  for (const RosterMembership& entry : answer.Memberships.PendingApplications) {
    requests.push_back({entry.PublicID, entry.Message, entry.Player.PublicID, entry.Player.Name});
  }
  return requests;
}

// The same request type seen from the player's side: the clan's id and the message vary, while the
// player's id and name come from the answer and are the same in each request.
std::vector<Entities::ClanMembershipRequest> ApplicationsOf(const RetrievePlayerResponse& answer) {
  std::vector<Entities::ClanMembershipRequest> requests;
  for (const Membership& membership : answer.Memberships) {
    // A membership is an open application only while none of the three flags is set. Of four
    // memberships, one approved, one denied, one banned and one without a flag, only the last is
    // returned.
    if (membership.Approved || membership.Denied || membership.Banned) continue;
    requests.push_back({membership.Clan.PublicID, membership.Message, answer.PublicID, answer.Name});
  }
  return requests;
}

std::vector<Entities::ClanSummary> SummariesOf(const Qel::ClanRecommendationResponse& answer, std::int32_t maxMembers) {
  std::vector<Entities::ClanSummary> summaries;
  // Needs answer.Clans to hold a list; an empty one gives an empty result.
  summaries.reserve(answer.Clans->size());
  for (const Qel::RecommendedClan& clan : *answer.Clans) {
    // Recommendations bring a region and a description, which ToClanSummaryEntity has to leave
    // blank for search results.
    summaries.push_back({.ClanID = clan.PublicID,
                         .ClanName = clan.Name,
                         .MembershipCount = clan.MembershipCount,
                         .Region = clan.Region.Value(),
                         .Description = clan.Description.Value(),
                         .PrivacySettings = ClansUtils::EncodeIntoPrivacySettings(clan.AllowApplication, clan.AutoJoin),
                         .Metadata = clan.Metadata,
                         .MaxMembers = maxMembers});
  }
  return summaries;
}

// Makes an empty text absent, so that the OmitAbsent option in GetClanRecommendation leaves the
// field out of the body instead of sending an empty filter.
std::optional<std::string> UnlessEmpty(const std::optional<std::string>& text) {
  return text && !text->empty() ? text : std::nullopt;
}

}  // namespace

// In the initializers networkClient names the parameter, which is moved from; only the member may
// be used afterwards. The two route providers are built on different hosts.
ClansHandler::ClansHandler(std::shared_ptr<IPlatformNetworking> networkClient)
    : networkClient(std::move(networkClient)),
      routes(ServiceAddress::Of(PlatformServices::ClansHost)),
      recommendationsRouter(ServiceAddress::Of(PlatformServices::ClanRecommendationHost)) {}

void ClansHandler::Initialize(const std::string& gameId, const std::string& playerId, Callback<Player> onSuccess,
                              Callback<ClanError> onFailure) {
  // shared_from_this needs a handler that is already owned by a shared_ptr and throws
  // std::bad_weak_ptr otherwise. The callbacks hold this pointer so that the handler outlives the
  // call.
  const auto self = shared_from_this();
  // Replaces the whole configuration at once. Calls that read gameClanConfig when their answer
  // arrives see the new values, even if they were sent earlier.
  const auto keepConfig = [self](const GetGameConfigResponse& answer) {
    self->gameClanConfig = Encoders::ClansEncoder::ToGameConfig(answer);
    return std::optional(Done{});
  };
  // onFailure is copied here because it is moved into fetch below; the order matters. Nothing
  // waits for this answer, so the player may be reported while gameClanConfig still has its
  // defaults, and onFailure can run once for each of the two answers.
  Send<GetGameConfigResponse, Done>(*networkClient, {.Route = routes.GetGameConfig(gameId)},
                                    {.Test = Strict, .Convert = keepConfig}, {}, onFailure);

  // Whatever the upsert answers, the player's record tells.
  const auto unread = [](const RawNetworkResponse&) { return Done{}; };
  // Runs after the upsert, so that a player new to the service is registered before the record is
  // read. The ids and callbacks are captured by value, as Initialize has returned by then.
  const auto fetch = [self, gameId, playerId, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    self->FetchPlayer(gameId, playerId, Strict, onSuccess, onFailure);
  };
  // The converter turns every raw response into a Done, so a rejected upsert leads to fetch too;
  // only the fetch decides between success and failure.
  SendOnRoute<UpsertPlayerResponse>(
      *networkClient,
      {.Route = routes.UpsertPlayer(gameId, playerId), .Body = UpsertPlayerRequest{playerId, Base::TextMap()}}, unread,
      Then(fetch));
}

// Reads the record without registering the player and without touching gameClanConfig. It differs
// from the read in Initialize by its test, Plain instead of Strict.
void ClansHandler::RetrievePlayer(const std::string& gameId, const std::string& playerId, Callback<Player> onSuccess,
                                  Callback<ClanError> onFailure) {
  FetchPlayer(gameId, playerId, Plain, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::FetchPlayer(const std::string& gameId, const std::string& playerId, SuccessTest test,
                               Callback<Player> onSuccess, Callback<ClanError> onFailure) {
  // Always gives a player, so this conversion never turns an accepted answer into a failure.
  const auto copy = [](const RetrievePlayerResponse& answer) { return std::optional(CopyOf(answer)); };
  Send<RetrievePlayerResponse, Player>(*networkClient, {.Route = routes.RetrievePlayer(gameId, playerId)},
                                       {.Test = test, .Convert = copy}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::CreateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                              Callback<Clan> onSuccess, Callback<ClanError> onFailure) {
  // The id is chosen here, and the answer's is not read.
  CreateClanRequest body = ClanBody<CreateClanRequest>(clan, playerId);
  // Has to be set before the lambda below captures it: the id sent and the id reported are then
  // the same.
  body.PublicId = Engine::Host::Current().NewGuid();
  // The clan is captured by value, since the caller's reference need not last until the answer
  // arrives.
  const auto created = [self = shared_from_this(), clan, playerId, id = body.PublicId](const CreateClanResponse&) {
    // The result is put together from what the caller passed in. Only the member limit comes from
    // elsewhere, read from the configuration when the answer arrives.
    Clan reported = Clan::WithIdentifier(id, clan.Name, clan.PrivacySettings, clan.Metadata, clan.Region,
                                         clan.Description, self->gameClanConfig.MaxMembers);
    // Of the owner only the id is known here. Name, roster and member count are not filled in;
    // GetClanById reads them from the service.
    reported.OwnerID = playerId;
    return std::optional(std::move(reported));
  };
  Send<CreateClanResponse, Clan>(*networkClient, {.Route = routes.CreateClan(gameId), .Body = body},
                                 {.Convert = created}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::UpdateClan(const std::string& gameId, const std::string& playerId, const Clan& clan,
                              Callback<> onSuccess, Callback<ClanError> onFailure) {
  if (Refuses(clan.Id, onFailure)) return;
  const std::string& clanId = *clan.Id;  // NOLINT(bugprone-unchecked-optional-access): Refuses answers without one.
  // The reference clanId points into the caller's clan, which is fine because the route and body
  // are built before this call returns; no callback captures it.
  Send<UpdateClanResponse, Done>(
      *networkClient, {.Route = routes.UpdateClan(gameId, clanId), .Body = ClanBody<UpdateClanRequest>(clan, playerId)},
      {.Convert = Reported<UpdateClanResponse>}, Then(std::move(onSuccess)), std::move(onFailure));
}

void ClansHandler::GetClanById(const std::string& gameId, const std::string& clanId, Callback<Clan> onSuccess,
                               Callback<ClanError> onFailure) {
  if (Refuses(clanId, onFailure)) return;
  // The configuration is read when the answer arrives, not when the request is sent. If it is
  // still the default, its level list is empty and every roster member after the owner gets level
  // 0.
  const auto clan = [self = shared_from_this()](const GetClanByIdResponse& answer) {
    return ClanOf(answer, self->gameClanConfig);
  };
  Send<GetClanByIdResponse, Clan>(*networkClient, {.Route = routes.GetClanById(gameId, clanId)}, {.Convert = clan},
                                  std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::SearchClans(const std::string& gameId, const ClanQuery& query,
                               Callback<std::vector<Entities::ClanSummary>> onSuccess, Callback<ClanError> onFailure) {
  NameValueCollection terms;
  // A query without a name adds no term, while an empty name that is present does add one. The
  // name also goes into the route below, which gets an empty text when there is none.
  if (query.Name) terms.Add("term", *query.Name);
  const auto summaries = [self = shared_from_this()](const SearchClansResponse& answer) {
    return std::optional(Encoders::ClansEncoder::ToClanSummaryEntity(answer.Clans, self->gameClanConfig.MaxMembers));
  };
  Send<SearchClansResponse, std::vector<Entities::ClanSummary>>(
      *networkClient, {.Route = routes.SearchClans(gameId, query.Name.value_or("")), .Query = std::move(terms)},
      {.Convert = summaries}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::JoinClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                            const Text& membershipLevel, const Text& message, Callback<bool> onSuccess,
                            Callback<ClanError> onFailure) {
  if (Refuses(clanId, onFailure)) return;
  // False is a success as well: the service took the request but did not approve it at once. Only
  // a failed request reaches onFailure.
  const auto approved = [](const JoinClanResponse& answer) { return std::optional(answer.Approved); };
  Send<JoinClanResponse, bool>(
      *networkClient,
      {.Route = routes.JoinClan(gameId, clanId), .Body = JoinClanRequest{membershipLevel, playerId, message}},
      {.Convert = approved}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::LeaveClan(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                             Callback<bool> onSuccess, Callback<ClanError> onFailure) {
  if (Refuses(clanId, onFailure)) return;
  // Both callbacks are copied into the lambda because either may be needed after the fetch:
  // onFailure serves the fetch itself and also the request that follows. The copy must be made
  // before onFailure is moved below.
  const auto leave = [self = shared_from_this(), gameId, playerId, clanId, onSuccess, onFailure](const Player& player) {
    // Ownership is judged from the record just fetched, not from anything the caller says. An
    // owned entry without an id never equals clanId.
    const bool ownsClan = std::ranges::any_of(
        player.Clans.Owned, [&clanId](const PlayerClanInfo& owned) { return owned.PublicID == clanId; });
    self->Leave(gameId, playerId, clanId, ownsClan, onSuccess, onFailure);
  };
  // If the record cannot be read, the operation ends here with that failure and no request to
  // leave is sent.
  FetchPlayer(gameId, playerId, Plain, leave, std::move(onFailure));
}

void ClansHandler::Leave(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                         bool ownsClan, Callback<bool> onSuccess, Callback<ClanError> onFailure) {
  // The service hands an owner's clan to another member.
  if (ownsClan) {
    // The boolean is not read from the answer: it tells which of the two routes was taken, true
    // here and false for the removal below.
    const auto transferred = [](const LeaveClanResponse&) { return std::optional(true); };
    return Send<LeaveClanResponse, bool>(*networkClient, {.Route = routes.LeaveClan(gameId, clanId)},
                                         {.Test = Strict, .Convert = transferred}, std::move(onSuccess),
                                         std::move(onFailure));
  }
  const auto left = [](const RemoveMemberResponse&) { return std::optional(false); };
  // The player stands in both places of the body, as the member removed and as the one who asks
  // for it.
  Send<RemoveMemberResponse, bool>(
      *networkClient, {.Route = routes.RemoveMember(gameId, clanId), .Body = RemoveMemberRequest{playerId, playerId}},
      {.Test = Strict, .Convert = left}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::RemoveMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                                const std::string& userId, Callback<> onSuccess, Callback<ClanError> onFailure) {
  // The member to remove comes first in the body and the acting player second, the reverse of the
  // parameter order. Both are strings, so the compiler would not notice a swap.
  Change<RemoveMemberResponse>(*networkClient, clanId, routes.RemoveMember(gameId, clanId),
                               RemoveMemberRequest{userId, playerId}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::PromoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                                 const std::string& promotedPlayerId, Callback<> onSuccess,
                                 Callback<ClanError> onFailure) {
  // Promotion and demotion share request and answer types; the route alone tells them apart. The
  // affected member is first in the body, the acting player second.
  Change<PromoteOrDemoteMemberResponse>(*networkClient, clanId, routes.PromoteMember(gameId, clanId),
                                        PromoteOrDemoteMemberRequest{promotedPlayerId, playerId}, std::move(onSuccess),
                                        std::move(onFailure));
}

void ClansHandler::DemoteMember(const std::string& gameId, const std::string& playerId, const std::string& clanId,
                                const std::string& demotedPlayerId, Callback<> onSuccess,
                                Callback<ClanError> onFailure) {
  // Differs from PromoteMember only in the route.
  Change<PromoteOrDemoteMemberResponse>(*networkClient, clanId, routes.DemoteMember(gameId, clanId),
                                        PromoteOrDemoteMemberRequest{demotedPlayerId, playerId}, std::move(onSuccess),
                                        std::move(onFailure));
}

void ClansHandler::TransferOwnership(const std::string& gameId, const std::string& userId, const std::string& clanId,
                                     Callback<> onSuccess, Callback<ClanError> onFailure) {
  // The body holds userId alone; unlike the other membership changes, it names no acting player.
  Change<TransferOwnershipResponse>(*networkClient, clanId, routes.TransferOwnership(gameId, clanId),
                                    TransferOwnershipRequest{userId}, std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::ApproveMembership(const std::string& gameId, const std::string& requesterId,
                                     const std::string& userId, const std::string& clanId, Callback<> onSuccess,
                                     Callback<ClanError> onFailure) {
  // The body takes userId before requesterId, although the parameters come the other way round.
  Change<ApproveOrDenyMembershipResponse>(*networkClient, clanId, routes.ApproveMembership(gameId, clanId),
                                          ApproveOrDenyMembershipRequest{userId, requesterId}, std::move(onSuccess),
                                          std::move(onFailure));
}

void ClansHandler::DenyMembership(const std::string& gameId, const std::string& requesterId, const std::string& userId,
                                  const std::string& clanId, Callback<> onSuccess, Callback<ClanError> onFailure) {
  // Same body as an approval, in the same order; the route makes it a denial.
  Change<ApproveOrDenyMembershipResponse>(*networkClient, clanId, routes.DenyMembership(gameId, clanId),
                                          ApproveOrDenyMembershipRequest{userId, requesterId}, std::move(onSuccess),
                                          std::move(onFailure));
}

void ClansHandler::GetClanMembershipRequests(const std::string& gameId, const std::string& clanId,
                                             Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                             Callback<ClanError> onFailure) {
  if (Refuses(clanId, onFailure)) return;
  // Asks for the whole clan, as GetClanById does, and keeps only the pending applications. ClanOf
  // is not involved, so a clan without an owner still gives its list.
  const auto applications = [](const GetClanByIdResponse& answer) { return std::optional(ApplicationsTo(answer)); };
  Send<GetClanByIdResponse, std::vector<Entities::ClanMembershipRequest>>(
      *networkClient, {.Route = routes.GetClanById(gameId, clanId)}, {.Convert = applications}, std::move(onSuccess),
      std::move(onFailure));
}

void ClansHandler::GetPlayerMembershipRequests(const std::string& gameId, const std::string& playerId,
                                               Callback<std::vector<Entities::ClanMembershipRequest>> onSuccess,
                                               Callback<ClanError> onFailure) {
  // Needs no clan id and so no refusal. The player's whole record is fetched, and the open
  // applications are filtered out of it here.
  const auto applications = [](const RetrievePlayerResponse& answer) { return std::optional(ApplicationsOf(answer)); };
  Send<RetrievePlayerResponse, std::vector<Entities::ClanMembershipRequest>>(
      *networkClient, {.Route = routes.RetrievePlayer(gameId, playerId)}, {.Convert = applications},
      std::move(onSuccess), std::move(onFailure));
}

void ClansHandler::GetClanRecommendation(const std::string& gameId, Entities::IReadOnlyClanRecommendationFilter& filter,
                                         Callback<std::vector<Entities::ClanSummary>> onSuccess,
                                         Callback<ClanError> onFailure) {
  // The limit is read now for the body and again when the answer arrives for the summaries. As for
  // Size, a MaxResults of 5 asks for 5, while 0 or -3 asks for 20.
  const Qel::ClanRecommendationRequest body{
      .ClanMaxPlayers = gameClanConfig.MaxMembers,
      .Region = UnlessEmpty(filter.Region),
      .Description = UnlessEmpty(filter.Description),
      .Size = filter.MaxResults > 0 ? filter.MaxResults : DefaultRecommendationCount};
  const auto summaries = [self = shared_from_this()](const Qel::ClanRecommendationResponse& answer) {
    return std::optional(SummariesOf(answer, self->gameClanConfig.MaxMembers));
  };
  // The body is written to text and parsed back because OmitAbsent is an option of the text
  // writer: this is how absent filters disappear from the JSON. This request also uses its own
  // test, StatusOk, and its own error conversion instead of the defaults the other calls rely on.
  Send<Qel::ClanRecommendationResponse, std::vector<Entities::ClanSummary>>(
      *networkClient,
      {.Route = recommendationsRouter.RecommendClan(gameId, filter),
       .Body = Base::ParseJson(Base::ToJsonText(body, {.OmitAbsent = true})),
       .Query = {{"type", "search"}, {"simulation", "false"}, {"sync", "true"}, {"force", "true"}}},
      {.Test = StatusOk,
       .Convert = summaries,
       .ToError = ConvertRecommendationResponseErrorToClansError<Qel::ClanRecommendationResponse>},
      std::move(onSuccess), std::move(onFailure));
}

}  // namespace Corvana::Platform::Clans::Handlers
