#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace gb::engine::net {
namespace {

TEST(UrlTest, SplitsAcceptedAddresses) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* target;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/configs.json", "http", "127.0.0.1", 8080, "/configs.json"},
        {"HTTPS://Example.org", "https", "Example.org", 443, "/"},
        {"http://host?x=1", "http", "host", 80, "/?x=1"},
        {"http://host/a/b?x=1#part", "http", "host", 80, "/a/b?x=1"},
        {"http://[::1]:9000/c", "http", "[::1]", 9000, "/c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = Url::Parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
    }
    EXPECT_EQ(Url::Parse("http://host:81/x")->Origin(), "http://host:81");
}

TEST(UrlTest, RefusesAddressesItCannotFetchSafely) {
    const char* refused[] = {
        "",
        "host/configs.json",
        "file:///etc/passwd",
        "ftp://host/x",
        "http://user:secret@host/x",
        "http://host:0/",
        "http://host:65536/",
        "http://host:80x/",
        "http:///path",
        "http://ho st/",
        "http://host/\r\nInjected: yes",
        "http://[::1/x",
        "http://bad$host/",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        std::string problem;
        EXPECT_FALSE(Url::Parse(text, &problem));
        EXPECT_FALSE(problem.empty());
    }
}

}  // namespace
}  // namespace gb::engine::net
