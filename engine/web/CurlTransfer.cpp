/*
 * Takes one web request through libcurl as a series of hops on a lent handle. BeginHop sets the
 * handle up, the transport runs it while Receive gathers the body, and EndHop either answers or
 * lets FollowRedirect rewrite the request for another BeginHop. Both return true while the request
 * goes on, and false once Answer has called the completion. During a hop libcurl holds bare
 * pointers to the body, the text lists and the transfer itself, so these must stay in place until
 * the hop has ended.
 */
#include "engine/web/CurlTransfer.h"

#include <algorithm>

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr int MostRedirects = 10;

// Other 3xx statuses, such as 300 and 304, are not followed and reach WebResponse::Answered as
// they came.
bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The list is released first because curl_slist_append usually returns the same head it was given,
// which reset would otherwise free.
void Append(auto& list, const std::string& line) { list.reset(curl_slist_append(list.release(), line.c_str())); }

}  // namespace

CurlTransfer::CurlTransfer(const CurlOptions& options, WebRequest request, IWebTransport::Completion completion)
    : options(options), request(std::move(request)), completion(std::move(completion)) {
  // The parameter has been moved from by now, so this reads the member. A URL that does not parse
  // is reported by BeginHop.
  url = Url::Parse(this->request.Url);
}

bool CurlTransfer::BeginHop() {
  if (!url) return Answer(WebResponse::ConnectionFailed("Malformed URL"));
  const bool isRerouted = IsRerouted();
  if (IsNowhere(url->Host) && !isRerouted) return Answer(WebResponse::ConnectionFailed("Cannot resolve the host"));
  if (!handle) return Answer(WebResponse::ConnectionFailed(curl_easy_strerror(CURLE_FAILED_INIT)));

  // A redirect may have brought a body of its own, which would otherwise precede the final one and
  // count towards its limit.
  received.clear();
  SetConnection(isRerouted);
  SetMessage();
  return true;
}

bool CurlTransfer::EndHop(CURLcode result) {
  if (result == CURLE_OPERATION_TIMEDOUT) return Answer(WebResponse::ConnectionFailed(WebResponse::TimeoutError));
  // Receive causes this code when it refuses bytes beyond the limit.
  if (result == CURLE_WRITE_ERROR) return Answer(WebResponse::TooLarge());
  if (result == CURLE_BAD_CONTENT_ENCODING) {
    return Answer({.State = WebRequestState::DataProcessingError, .Error = "The answer can't be read"});
  }
  if (result != CURLE_OK) return Answer(WebResponse::ConnectionFailed(curl_easy_strerror(result)));

  long status = 0;
  char* location = nullptr;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  // libcurl gives the redirect's target as an absolute URL, in memory that belongs to the handle.
  curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &location);
  // What a request with a body asks is for the server that it was sent to, so only a download follows: any other
  // redirect fails as an answer.
  const bool isDownload = request.Method == "GET" && request.Body.empty();
  if (location && IsRedirect(status) && isDownload) return FollowRedirect(location);
  return Answer(WebResponse::Answered(static_cast<int>(status), std::move(received), ReceivedHeaders()));
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  // A request can lower the transport's limit but not raise it: asking for 64 MiB where the
  // options allow 32 MiB still gives 32 MiB.
  const std::size_t largest = self.request.LargestBody == 0
                                  ? self.options.LargestBody
                                  : std::min(self.request.LargestBody, self.options.LargestBody);
  // The body arrives in pieces, so the limit applies to their sum. With a limit of 10 and 8 bytes
  // held, a piece of 2 is kept and a piece of 3 ends the transfer.
  if (self.received.size() + size * count > largest) return CURL_WRITEFUNC_ERROR;
  self.received.append(bytes, size * count);
  return size * count;
}

// Needs a parsed URL. For port 443 of shop.invalid, the entry "shop.invalid:443:localhost:8443"
// counts, but "shop.invalid:443::8443" does not, since it changes only the port and leaves the
// name to be looked up.
bool CurlTransfer::IsRerouted() const {
  return std::ranges::any_of(options.ConnectTo, [this](const std::string& entry) {
    const auto fields = Base::Split(entry, ':');
    return fields.size() >= 4 && (fields[0].empty() || Base::EqualsIgnoringCase(fields[0], url->Host)) &&
           (fields[1].empty() || Base::ParseNumber<int>(fields[1]) == url->Port) && !fields[2].empty();
  });
}

void CurlTransfer::SetConnection(bool isRerouted) {
  CURL* const curl = Handle();
  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a request waits for its host-name look-up.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);

  if (!options.CaFile.empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, options.CaFile.c_str());
    // Without this, libcurl's default certificate directory could be trusted beside the file.
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  connectTo.reset();
  for (const std::string& entry : options.ConnectTo) Append(connectTo, entry);
  curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo.get());
  // Set either way, because the handle keeps its options between hops and a redirect can lead from
  // a rerouted host to an ordinary one.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, isRerouted ? "*" : nullptr);

  const long silence = options.SilenceLimit.count();
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, silence);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, silence);
  if (request.Timeout > 0ms) {
    // Each hop gets only what is left: of 5000 ms, a hop that begins after 4200 ms has 800. The
    // minimum is 1 ms because libcurl takes 0 as no limit.
    const auto spent = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(request.Timeout - spent, 1ms).count()));
  }
}

void CurlTransfer::SetMessage() {
  CURL* const curl = Handle();
  if (request.Method == "GET" && request.Body.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else {
    // The explicit size lets a body hold null bytes. libcurl does not copy the body, which
    // therefore stays in the request.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.data());
  }
  // Replaces the verb only, so a PUT, or a GET with a body, goes out under its own name although
  // the branch above set up a POST.
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.Method.c_str());

  // To libcurl "Name:" removes a header of its own making, and "Name;" is a header with an empty value.
  headers.reset();
  Append(headers, "Expect:");
  // Keeps libcurl from labelling a body as form data when the caller named no type.
  if (!request.Headers.Get("Content-Type")) Append(headers, "Content-Type:");
  std::string line;  // One buffer for every line, since libcurl keeps a copy of each.
  for (const auto& [name, value] : request.Headers.Fields()) {
    line = name;
    if (Base::IsBlank(value)) {
      line += ';';
    } else {
      line.append(": ").append(value);
    }
    Append(headers, line);
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

bool CurlTransfer::FollowRedirect(const std::string& location) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a hop with a URL begins, and so ends here.
  const Url& from = *url;
  auto target = Url::Parse(location);
  // The count spans the whole request: the tenth redirect is followed, the eleventh fails.
  if (++redirects > MostRedirects) return Answer(WebResponse::ConnectionFailed("Too many redirects"));
  if (!target || (from.Scheme == "https" && target->Scheme != "https")) {
    return Answer(WebResponse::ConnectionFailed("Refused a redirect to an insecure address"));
  }

  // Headers may hold credentials meant for the first server. Once dropped they stay dropped, even
  // if a later hop returns there.
  if (!target->HasOriginOf(from)) request.Headers = {};
  request.Url = location;
  // Comes last, since "from" refers to the URL replaced here. It must match request.Url: libcurl
  // is given the text, while the rerouting and origin checks read the parsed form.
  url = std::move(target);
  return true;
}

HttpHeaders CurlTransfer::ReceivedHeaders() const {
  HttpHeaders fields;
  for (curl_header* field = nullptr; (field = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, field));) {
    fields.Set(field->name, field->value);
  }
  return fields;
}

bool CurlTransfer::Answer(WebResponse response) {
  completion(std::move(response));
  return false;
}

}  // namespace Engine
