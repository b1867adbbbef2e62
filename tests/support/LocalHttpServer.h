#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace TestSupport {

// A small HTTP server on 127.0.0.1, on a free port, served by its own thread, for tests of web
// requests that must not leave the machine. It answers every request with the status and body
// set last, or stalls (reads the request and never answers, until the server stops).
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path = "/") const;

    void Answer(int status, std::string body);
    void Stall();

    // The request lines received ("GET /path HTTP/1.1"), in order.
    std::vector<std::string> requests() const;
    int requestCount() const;

    // An address on 127.0.0.1 where nothing listens, so a connection is refused.
    static std::string RefusingUrl();

private:
    void Serve();
    void Handle(int client);

    int _listener = -1;
    int _stopPipe[2] = {-1, -1};
    int _port = 0;
    mutable std::mutex _mutex;
    int _status = 200;
    std::string _body = "ok";
    bool _stall = false;
    std::vector<std::string> _requests;
    std::vector<int> _stalled;
    std::thread _thread;
};

}  // namespace TestSupport
