#pragma once

#include "platform/desktop/desktop_service.h"
#include "platform/http.h"

// The one desktop service that really leaves the process. Nothing of libcurl is started until it is used.
class CurlHttpClient final : public HttpClient, private DesktopService {
 public:
  CurlHttpClient();
  ~CurlHttpClient();

  std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override;

 private:
  class Session;

  std::unique_ptr<Session> _session;
  Subscription _frames;
};
