#pragma once
// One HTTP GET with the reply body as text.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace common::platform {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    int maxRedirects = 2;
    int timeoutMs = 10000;  // bounds the whole request, not only a silence
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // The reply body of a successful request; nothing on any failure (no network,
    // an error status, too many redirects, a time-out).
    virtual std::optional<std::string> get(const HttpRequest& request) = 0;
};

// Qt's network access; blocks in a local event loop until the reply or the failure.
class QtHttpClient : public HttpClient {
public:
    std::optional<std::string> get(const HttpRequest& request) override;
};

}  // namespace common::platform
