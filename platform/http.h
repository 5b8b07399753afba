#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/facility.h"

// A GET when it has no fields; a form post with them; a multipart post when it also has a file.
struct HttpRequest {
  struct File {
    std::string field;
    std::string name;
    std::string type;
    std::string bytes;
  };

  // HTTPS, which is verified, or plain HTTP to this machine. Redirects are not followed.
  std::string url;
  std::vector<std::pair<std::string, std::string>> fields;
  std::optional<File> file;
  float timeLimit = 30;  // Real seconds.
};

struct HttpResponse {
  bool isDone = false;
  // Empty only when it is done and the server answered with success.
  std::string error = "no answer";
  std::string text;
};

class HttpClient : public Facility<HttpClient> {
 public:
  // Returns at once; the response is filled in at the start of a later frame. Dropping it cancels the
  // request.
  virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;

 protected:
  ~HttpClient() = default;
};
