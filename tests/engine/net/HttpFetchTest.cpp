#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpFetch.h"

TEST(HttpFetch, OnlyHttpAndHttpsAddressesWithAHostAreWebLinks) {
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"https://a.example/x?y=1", true},
      {"http://a.example", true},
      {"HTTPS://A.EXAMPLE/", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://?q", false},
      {"https://@host", false},
      {"file:///etc/passwd", false},
      {"ftp://a.example/x", false},
      {"javascript:alert(1)", false},
      {"-https://a.example", false},
      {" https://a.example", false},
      {"https://a.example/a b", false},
      {"https://a.example/\t", false},
      {"https://a.example/\x7f", false},
      {"https://good.example@evil.example/", false},
      {"https://user:secret@a.example/", false},
      {"https://:secret@a.example/", false},
      {"https://a.example\\@b.example/", false},
      {"https://a.example/\"onclick=\"x", false},
      {"https://a.example/'", false},
      {"https://a.example/<script>", false},
      {"https://a.example/\xff", false},
      {"https://a.example/\xc3", false},          // cut short
      {"https://a.example/\xc0\xaf", false},      // overlong '/'
      {"https://a.example/\xed\xa0\x80", false},  // a surrogate
      {"https://a.example/caf\xc3\xa9", true},
      {"https://a.example:99999/", false},
      {"https://a.example:8080/p#frag", true},
      {"https://[::1]/", true},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::net::is_web_url(c.url), c.web) << c.url;
  EXPECT_FALSE(engine::net::is_web_url("https://a.example/" + std::string(3000, 'a')));
}

TEST(HttpFetch, RefusesOtherProtocolsWithoutTouchingThem) {
  for (const char* url : {"file:///etc/hostname", "ftp://localhost/", "gopher://localhost/", "dict://localhost/"}) {
    const engine::net::FetchResult r = engine::net::fetch_text(url);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_EQ(r.error, "not an http or https address") << url;
    EXPECT_TRUE(r.body.empty());
  }
}
