#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "engine/net/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace gb::engine::net {
namespace {
using namespace std::chrono_literals;
using test::LocalHttpServer;

// A loopback port bound for the test's lifetime without listening.
struct ClosedPort {
    ClosedPort() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot hold a loopback port");
        port = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(fd); }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int fd = -1;
    int port = 0;
};

TEST(HttpClientTest, ReturnsStatusAndBodyOfEveryAnswer) {
    LocalHttpServer server;
    server.Set("/ok", {200, R"({"a": "1"})"});
    server.Set("/broken", {500, "internal error"});

    auto ok = HttpClient::Get(server.Url("/ok"));
    EXPECT_EQ(ok.status, 200);
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_EQ(ok.body, R"({"a": "1"})");
    EXPECT_TRUE(ok.error.empty());

    auto broken = HttpClient::Get(server.Url("/broken"));
    EXPECT_EQ(broken.status, 500);
    EXPECT_FALSE(broken.IsSuccess());
    EXPECT_EQ(broken.body, "internal error");

    EXPECT_EQ(HttpClient::Get(server.Url("/missing")).status, 404);
}

TEST(HttpClientTest, EndsInAFailureResultWhenNoUsableAnswerArrives) {
    LocalHttpServer server;
    server.Set("/slow", {200, "late", "text/plain", 2000ms});
    server.Set("/huge", {200, std::string(64 * 1024, 'x')});

    HttpRequestOptions shortWait;
    shortWait.timeoutMilliseconds = 200;
    auto slow = HttpClient::Get(server.Url("/slow"), shortWait);
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(slow.error, "Request failed: Read") << "the answer did not come in time";

    HttpRequestOptions small;
    small.maxBodyBytes = 1024;
    auto huge = HttpClient::Get(server.Url("/huge"), small);
    EXPECT_EQ(huge.status, 0);
    EXPECT_TRUE(huge.body.empty());
    EXPECT_NE(huge.error.find("larger than 1024 bytes"), std::string::npos) << huge.error;

    auto invalid = HttpClient::Get("ftp://127.0.0.1/x");
    EXPECT_EQ(invalid.status, 0);
    EXPECT_NE(invalid.error.find("Invalid address"), std::string::npos);

    // A port held by a socket that is bound but never listens: connecting is refused, and no other
    // test can take the port meanwhile.
    ClosedPort closed;
    auto refused = HttpClient::Get("http://127.0.0.1:" + std::to_string(closed.port) + "/x", shortWait);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.error, "Request failed: Connection");
}

TEST(HttpClientTest, AsyncRequestRunsOnAWorkerAndResumesOnTheMainThread) {
    async::MainThread::SetCurrentAsMain();
    LocalHttpServer server;
    server.Set("/ok", {200, "hello", "text/plain"});

    async::ThreadPool pool(1);
    auto task = HttpClient::GetAsync(pool, server.Url("/ok"));
    bool continued = false;
    task.ContinueWith([&] {
        EXPECT_TRUE(async::MainThread::IsMainThread());
        continued = true;
    });
    for (int i = 0; i < 5000 && !continued; ++i) {
        async::MainThread::RunPending();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(continued);
    EXPECT_EQ(task.Result().body, "hello");
}

TEST(HttpClientTest, StoppingThePoolGivesUpARequestStillWaitingForTheServer) {
    async::MainThread::SetCurrentAsMain();
    LocalHttpServer server;
    server.Set("/slow", {200, "late", "text/plain", 60s});
    HttpRequestOptions patient;
    patient.timeoutMilliseconds = 60000;

    std::optional<async::Task<HttpResponse>> task;
    {
        async::ThreadPool pool(1);
        task = HttpClient::GetAsync(pool, server.Url("/slow"), patient);
        for (int i = 0; i < 5000 && server.requests() == 0; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(server.requests(), 1) << "the request never reached the server";
    }  // the pool stops: the request is given up, neither answered nor timed out

    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->Result().status, 0);
    EXPECT_EQ(task->Result().error, HttpClient::kCanceled);
}

TEST(HttpClientTest, ARequestAskedToStopBeforeItStartsIsNotSent) {
    LocalHttpServer server;
    server.Set("/ok", {200, "hello", "text/plain"});
    std::stop_source stop;
    stop.request_stop();

    auto response = HttpClient::Get(server.Url("/ok"), {}, stop.get_token());
    EXPECT_EQ(response.error, HttpClient::kCanceled);
    EXPECT_EQ(server.requests(), 0);
}

}  // namespace
}  // namespace gb::engine::net
