#include "engine/net/HttpFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine::net {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;
// An answer of a line of text needs a few headers, not pages of them.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

struct Sink {
  std::string body;
  std::size_t max = 0;
  bool too_long = false;
  std::size_t header_bytes = 0;
  bool headers_done = false;  // the blank line after the last header came
  bool headers_too_long = false;
};

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) sink->headers_done = false;  // a redirect's next answer
  if (line == "\r\n" || line == "\n") sink->headers_done = true;
  sink->header_bytes += line.size();
  if (sink->header_bytes > kMaxHeaderBytes) {
    sink->headers_too_long = true;
    return 0;  // aborts the transfer
  }
  return line.size();
}

std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  if (sink->body.size() + n > sink->max) {
    sink->too_long = true;
    return 0;  // aborts the transfer
  }
  sink->body.append(data, n);
  return n;
}

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool is_web_url(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  const bool control_or_space = std::any_of(url.begin(), url.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f;
  });
  if (control_or_space) return false;
  std::size_t rest = 0;
  if (starts_with_nocase(url, "https://"))
    rest = 8;
  else if (starts_with_nocase(url, "http://"))
    rest = 7;
  else
    return false;
  // A host must follow: not an empty authority, a path or a query.
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#' && url[rest] != '@';
}

FetchResult fetch_text(const std::string& url, const FetchLimits& limits) {
  FetchResult out;
  if (!is_web_url(url)) {
    out.error = "not an http or https address";
    return out;
  }
  global_init_once();
  CURL* curl = curl_easy_init();
  if (!curl) {
    out.error = "no transfer handle";
    return out;
  }
  Sink sink;
  sink.max = limits.max_bytes;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts from a worker thread
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (sink.too_long) {
    out.error = "answer longer than " + std::to_string(limits.max_bytes) + " bytes";
  } else if (sink.headers_too_long) {
    out.error = "answer headers longer than " + std::to_string(kMaxHeaderBytes) + " bytes";
  } else if (code == CURLE_OUT_OF_MEMORY && !sink.headers_done) {
    // libcurl refuses a single header line over its own limit with this code.
    out.error = "answer has a header line longer than " + std::to_string(CURL_MAX_HTTP_HEADER) + " bytes";
  } else if (code != CURLE_OK) {
    out.error = curl_easy_strerror(code);
  } else {
    out.ok = true;
    out.body = std::move(sink.body);
  }
  return out;
}

}  // namespace engine::net
