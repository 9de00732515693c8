// Answers too large in their headers are refused with the true reason.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "engine/net/HttpFetch.h"

namespace {

// Answers one request on 127.0.0.1 with `answer`, on a port the system picks.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string answer) : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len);
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      const int c = ::accept(listener_, nullptr, nullptr);
      if (c < 0) return;
      char request[4096];
      if (::recv(c, request, sizeof request, 0) > 0) {
        for (std::size_t sent = 0; sent < answer_.size();) {
          const ssize_t n = ::send(c, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
        }
      }
      ::close(c);
    });
  }
  ~OneAnswerServer() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::string answer_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace

TEST(HttpAnswerLimits, HeadersTooLargeSaySoRatherThanOutOfMemory) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
  struct Case {
    const char* name;
    std::string headers;
    const char* error;
  } cases[] = {
      {"one 300 KB header", "X-Big: " + std::string(300 * 1000, 'a') + "\r\n", "answer has a header line longer than"},
      {"300 headers of 1 KB", many, "answer headers longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneAnswerServer server("HTTP/1.1 200 OK\r\n" + c.headers + "Content-Length: 2\r\n\r\nok");
    const engine::net::FetchResult r = engine::net::fetch_text(server.url());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  OneAnswerServer plain("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  EXPECT_EQ(engine::net::fetch_text(plain.url()).body, "ok") << "a plain answer still passes";
}

// The one way game code starts a download: the answer, or the refusal of a
// non-web address, reaches the callback; the call itself never waits.
TEST(HttpAnswerLimits, AsyncFetchHandsTheAnswerToItsCallback) {
  OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  std::promise<engine::net::FetchResult> answer;
  engine::net::fetch_text_async(server.url(), {}, [&](engine::net::FetchResult r) { answer.set_value(r); });
  auto got = answer.get_future();
  ASSERT_EQ(got.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const engine::net::FetchResult r = got.get();
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "ok");

  std::promise<engine::net::FetchResult> refused;
  engine::net::fetch_text_async("file:///etc/hostname", {}, [&](engine::net::FetchResult r) { refused.set_value(r); });
  auto no = refused.get_future();
  ASSERT_EQ(no.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(no.get().error, "not an http or https address");
}
