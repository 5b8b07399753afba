/*
 * Sends HTTP requests through libcurl's multi interface without holding up a frame. Send first
 * asks the desktop service for an outcome, and only on Done does a request reach the Session,
 * which is made on first use. Each frame then polls the Session, which moves the transfers along
 * and fills in the responses that callers are watching. A transfer holds its response weakly, so a
 * caller that lets go of it also ends the transfer at the next poll.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>

#include "engine/engine.h"

namespace {

// 16 MiB, or 16,777,216 bytes; Receive refuses the piece that would go beyond it.
constexpr size_t kLongestResponse = 16 << 20;

// Turns a C release function into a deleter type, so an Owned handle stores no function pointer. A
// unique_ptr does not call its deleter on null.
template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

struct Address {
  explicit Address(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // An address that does not parse leaves all three parts empty, and an empty scheme is not
    // allowed.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return;
    const auto part = [&parsed](CURLUPart which) {
      char* text = nullptr;
      curl_url_get(parsed.get(), which, &text, 0);
      // libcurl allocates the text and leaves the freeing to the caller. A part that the address
      // lacks stays null and becomes an empty string.
      const Owned<char, curl_free> owned(text);
      return std::string(text ? text : "");
    };
    scheme = part(CURLUPART_SCHEME);
    host = part(CURLUPART_HOST);
    path = part(CURLUPART_PATH);
  }

  // libcurl gives an IPv6 host with its brackets, hence "[::1]".
  bool IsLoopback() const { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }
  // Plain HTTP passes only when it stays on this machine: http to localhost is allowed, http to
  // another host is not.
  bool IsAllowed() const { return scheme == "https" || (scheme == "http" && IsLoopback()); }

  std::string scheme;
  std::string host;
  std::string path;
};

// One request on its way.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<HttpResponse> response)
      : _multi(multi), _response(std::move(response)) {
    Set(CURLOPT_URL, request.url.c_str());
    // From seconds to the milliseconds libcurl expects: 2.5 becomes 2500.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit * 1000));
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this pointer until the transfer ends, so a Transfer must not move. That is why
    // it cannot be copied and why the Session holds it in a list.
    Set(CURLOPT_WRITEDATA, this);
    // A proxy would carry plain text off the machine.
    if (Address(request.url).IsLoopback()) Set(CURLOPT_PROXY, "");
    // A file makes the request multipart, with the fields as further parts. Fields alone make a
    // form post, and with neither it stays a GET.
    if (request.file) {
      AttachMultipart(request);
    } else if (!request.fields.empty()) {
      AttachForm(request);
    }
    curl_multi_add_handle(_multi, _easy.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The handle must leave the multi handle before it is cleaned up, and this body runs before
  // _easy is destroyed.
  ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

  bool Is(const CURL* easy) const { return easy == _easy.get(); }
  bool IsUnwanted() const { return _response.expired(); }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 is a success with an empty error; 404 gives "status 404". A
    // failure of the transfer itself replaces this text on the next line.
    std::string error = status / 100 == 2 ? "" : fmt::format("status {}", status);
    if (result != CURLE_OK) error = curl_easy_strerror(result);
    // Emptying _response makes IsUnwanted true, so Poll removes this transfer in the same pass. If
    // the caller has let go, lock gives null and the result is dropped.
    if (const auto response = std::exchange(_response, {}).lock()) {
      *response = {true, std::move(error), std::move(_received)};
    }
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    std::string& received = static_cast<Transfer*>(self)->_received;
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error,
    // which Finish then reports.
    if (received.size() + count > kLongestResponse) return 0;
    received.append(bytes, count);
    return count;
  }

  void AttachForm(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.fields) {
      const Owned<char, curl_free> escaped(
          curl_easy_escape(_easy.get(), value.c_str(), static_cast<int>(value.size())));
      // Fields a = "x y" and b = "1" become "a=x%20y&b=1".
      body += fmt::format("{}{}={}", body.empty() ? "" : "&", name, escaped.get());
    }
    // The copying option is needed because body is gone when this method returns, long before the
    // data is sent.
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  void AttachMultipart(const HttpRequest& request) {
    _parts.reset(curl_mime_init(_easy.get()));
    const auto add = [this](const std::string& name, const std::string& bytes) {
      curl_mimepart* part = curl_mime_addpart(_parts.get());
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, bytes.data(), bytes.size());
      return part;
    };
    for (const auto& [name, value] : request.fields) add(name, value);
    curl_mimepart* file = add(request.file->field, request.file->bytes);
    curl_mime_filename(file, request.file->name.c_str());
    curl_mime_type(file, request.file->type.c_str());
    Set(CURLOPT_MIMEPOST, _parts.get());
  }

  CURLM* _multi;
  // Declared before _easy so that it is freed after the handle that refers to it.
  Owned<curl_mime, curl_mime_free> _parts;
  Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
  std::weak_ptr<HttpResponse> _response;
  std::string _received;
};

}  // namespace

class CurlHttpClient::Session {
 public:
  void Start(const HttpRequest& request, const std::shared_ptr<HttpResponse>& response) {
    _transfers.emplace_back(_multi.get(), request, response);
  }

  void Poll() {
    if (_transfers.empty()) return;
    int count = 0;
    // Does whatever can be done now and returns without waiting for the network.
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
      for (Transfer& transfer : _transfers) {
        if (transfer.Is(message->easy_handle)) transfer.Finish(message->data.result);
      }
    }
    // Waits until all messages are read, because removing a handle can invalidate a message that
    // points to it. This drops finished and abandoned transfers alike.
    _transfers.remove_if([](const Transfer& transfer) { return transfer.IsUnwanted(); });
  }

 private:
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
  };

  // The order of these three is needed: libcurl starts before the multi handle is made, and on the
  // way out the transfers leave it before it is cleaned up and the library closes.
  Library _library;
  Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
  std::list<Transfer> _transfers;
};

CurlHttpClient::CurlHttpClient() : DesktopService("http") {
  _frames = Engine::Get().frameBegan.Subscribe([this] {
    if (_session) _session->Poll();
  });
}

CurlHttpClient::~CurlHttpClient() { Engine::Get().frameBegan.Unsubscribe(_frames); }

std::shared_ptr<const HttpResponse> CurlHttpClient::Send(const HttpRequest& request) {
  const auto response = std::make_shared<HttpResponse>();
  const Address address(request.url);
  // The request is copied, as the outcome may come after the caller's own is gone.
  const auto start = [this, request, response, isAllowed = address.IsAllowed()](Outcome outcome) {
    // A forbidden address is refused whatever the outcome, but the attempt is still journalled by
    // Ask.
    if (!isAllowed || outcome != Outcome::Done) {
      *response = {true, isAllowed ? "the network is down" : "the address is not HTTPS", {}};
      return;
    }
    if (!_session) _session = std::make_unique<Session>();
    _session->Start(request, response);
  };
  // Fields and queries may hold secrets, so only the host and path are journalled.
  Ask(request.fields.empty() ? "get" : "post", {{"host", address.host}, {"path", address.path}}, start);
  return response;
}
