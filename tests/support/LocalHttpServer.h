#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace gb::test {

// A real HTTP server on 127.0.0.1 at a port the system picks, answering GET and POST requests
// from a table of canned replies; the bodies of POSTs answered with success are kept in order. A reply may be held back
// for a while; stopping the server releases held replies at once, so a test never waits for them at teardown.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::chrono::milliseconds delay{0};
    };

    LocalHttpServer() {
        server_.set_keep_alive_max_count(1);
        server_.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (Answer(request, response) && response.status >= 200 && response.status < 300) {
                std::lock_guard lock(mutex_);
                posted_.push_back(request.body);
            }
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("LocalHttpServer: cannot bind a port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only takes effect once the accept loop runs.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!server_.is_running()) {
            thread_.join();  // listening failed: the thread has ended
            throw std::runtime_error("LocalHttpServer: the server did not start");
        }
    }

    ~LocalHttpServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }

    // The bodies of the POSTs answered with success, in the order they arrived.
    std::vector<std::string> posted() const {
        std::lock_guard lock(mutex_);
        return posted_;
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }
    int requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Answers from the table; false when the path has no reply (404).
    bool Answer(const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            ++requests_;
            auto it = replies_.find(request.path);
            if (it == replies_.end()) {
                response.status = 404;
                return false;
            }
            reply = it->second;
        }
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, reply.delay, [this] { return stopping_; });
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
        return true;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Reply> replies_;
    int requests_ = 0;
    std::vector<std::string> posted_;
    bool stopping_ = false;
};

}  // namespace gb::test
