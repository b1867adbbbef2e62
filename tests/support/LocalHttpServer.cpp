/*
 * Runs a one-thread HTTP server on the loopback address: the constructor binds, listens and starts
 * the thread, which takes one connection at a time, reads its request head, records the first line
 * and then replies or holds the socket. The test's thread sets the reply and reads the records
 * under the same mutex the server thread takes. A pipe wakes the server thread for shutdown.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace TestSupport {
namespace {

// A socket bound to 127.0.0.1 on a port the system picks; its port through `port`.
int BindLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port, which is known only after bind, hence the
    // getsockname call below.
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw std::runtime_error("bind to 127.0.0.1 failed");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    _listener = BindLoopback(_port);
    if (listen(_listener, 16) != 0 || pipe2(_stopPipe, O_CLOEXEC) != 0) {
        close(_listener);
        throw std::runtime_error("listen failed");
    }
    // The thread starts last, when the listener, port and pipe it relies on are ready.
    _thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The byte ends the thread's endless poll. The join must come before the closes, since the
    // thread still uses these descriptors, and after it _stalled can be read without the lock.
    const char stop = 's';
    (void)!write(_stopPipe[1], &stop, 1);
    _thread.join();
    for (int fd : _stalled) close(fd);
    close(_listener);
    close(_stopPipe[0]);
    close(_stopPipe[1]);
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LocalHttpServer::Answer(int status, std::string body) {
    std::lock_guard lock(_mutex);
    // Ends stalling for later requests only; connections already held stay unanswered.
    _stall = false;
    _status = status;
    _body = std::move(body);
}

void LocalHttpServer::Stall() {
    std::lock_guard lock(_mutex);
    _stall = true;
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

int LocalHttpServer::requestCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_requests.size());
}

std::string LocalHttpServer::RefusingUrl() {
    int port = 0;
    close(BindLoopback(port));  // bound and let go, never listened on
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LocalHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // Stop is checked before the listener, so connections still waiting are not served once
        // shutdown begins.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) Handle(client);
    }
}

void LocalHttpServer::Handle(int client) {
    // The request head, with a bound on how long a silent client may take.
    std::string head;
    char buffer[1024];
    // Reading ends at the blank line after the headers, at 64 KiB, or when the client closes or
    // sends nothing for 2 seconds. The wait starts anew after each read, and whatever arrived is
    // still recorded and handled.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd fd{client, POLLIN, 0};
        if (poll(&fd, 1, 2000) <= 0) break;
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    // Held through recording and sending, so status and body belong together and a client that has
    // its response finds its request already counted.
    std::lock_guard lock(_mutex);
    _requests.push_back(head.substr(0, head.find("\r\n")));
    if (_stall) {
        // The descriptor stays open so the client keeps waiting instead of seeing a close; the
        // destructor closes it.
        _stalled.push_back(client);
        return;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(_status) + " " + Reason(_status) +
                                 "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(_body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + _body;
    std::size_t sent = 0;
    while (sent < response.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error here instead of a SIGPIPE that would end the test program.
        const ssize_t n = send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    close(client);
}

}  // namespace TestSupport
