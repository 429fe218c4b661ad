#include "API/Configuration/ConfigurationErrors.h"

#include <fmt/core.h>

#include "base/Console.h"
#include "base/Json.h"

namespace Corvana::Platform::Configuration {
namespace {

/// The members that an error body may have.
struct ErrorBody {
  StatusCode Code = StatusCode::Ok;
  std::string Message;
  std::vector<std::shared_ptr<SingleError>> Details;

  static constexpr auto Fields =
      std::tuple{Base::Key{"code", &ErrorBody::Code}, Base::Key{"message", &ErrorBody::Message},
                 Base::Key{"details", &ErrorBody::Details}};
};

template <class Detail>
std::shared_ptr<SingleError> ReadDetail(const Base::JsonReader& reader) {
  auto detail = std::make_shared<Detail>();
  Base::ReadJson(reader, *detail);
  return detail;
}

}  // namespace

std::string TypeUrlOf(std::string_view fullTypeName) { return fmt::format("type.googleapis.com/{}", fullTypeName); }

ResourceInfo::ResourceInfo() { Type = TypeUrlOf("google.rpc.ResourceInfo"); }

std::string ResourceInfo::ToString() const {
  return fmt::format("ResourceType = {}\nResourceName = {}\nOwner = {}\nDescription = {}", ResourceType, ResourceName,
                     Owner, Description);
}

std::string BadRequest::ToString() const {
  if (FieldViolations.empty()) return "";
  std::string text = "Field violations:";
  for (const auto& violation : FieldViolations)
    text += fmt::format("\n{} = {}", violation.Field, violation.Description);
  return text;
}

void ErrorDetailsConverter::Read(const Base::JsonReader& reader, std::shared_ptr<SingleError>& detail) {
  std::string type;
  reader.ForEachMember([&type](std::string_view key, const Base::JsonReader& member) {
    if (Base::EqualsIgnoringCase(key, "@type") && member.IsText()) type = member.Text();
  });
  if (type == TypeUrlOf("google.rpc.RequestInfo")) {
    detail = ReadDetail<RequestInfo>(reader);
  } else if (type == TypeUrlOf("google.rpc.ResourceInfo")) {
    detail = ReadDetail<ResourceInfo>(reader);
  } else if (type == TypeUrlOf("google.rpc.BadRequest")) {
    detail = ReadDetail<BadRequest>(reader);
  } else {
    detail = ReadDetail<SingleError>(reader);
  }
}

void ErrorDetailsConverter::Write(const Base::JsonWriter& /*writer*/, const std::shared_ptr<SingleError>& /*detail*/) {
  throw std::logic_error("Writing an error detail is not implemented.");
}

ConfigurationApiException ConfigurationApiException::FromJsonString(const std::string& responseBody) {
  auto body = Base::FromJsonText<ErrorBody>(responseBody);
  ConfigurationApiException exception(body.Message);
  exception.Code = body.Code;
  exception.Details = std::move(body.Details);
  return exception;
}

ConfigurationApiException ConfigurationApiException::FromPlatformNetworkResponse(const RawNetworkResponse& response) {
  try {
    return FromJsonString(response.RawData.value_or(""));
  } catch (const std::exception&) {
    ConfigurationApiException exception("Failed to parse Configuration error response", std::current_exception());
    exception.Code = StatusCode::Unknown;
    if (response.Error) {
      auto detail = std::make_shared<ResourceInfo>();
      detail->ResourceName = "configuration";
      detail->ResourceType = "configuration";
      detail->Owner = "ConfigurationManager";
      // The status is all that an empty or unreadable body leaves of the answer.
      detail->Description = response.ErrorText();
      exception.Details.push_back(std::move(detail));
    }
    return exception;
  }
}

std::string ConfigurationApiException::ToString() const {
  std::string text = fmt::format("{0}ApiException: {1}. Code={2} ({3})", ServiceName, what(), Base::EnumName(Code),
                                 static_cast<int>(Code));
  if (innerException) text += "\nCaused by " + Base::MessageOf(innerException);
  if (Details.empty()) return text;
  text += "\nDetails:\n";
  for (std::size_t index = 0; index < Details.size(); ++index) {
    text += fmt::format("{}\n{}:\n{}", index > 0 ? "\n" : "", Details[index]->Type, Details[index]->ToString());
  }
  return text;
}

}  // namespace Corvana::Platform::Configuration
