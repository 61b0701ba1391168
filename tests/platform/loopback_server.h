/*
 * Answers HTTP requests from canned replies, so web code can be tested without a network. The
 * constructor binds a port picked by the kernel and starts a thread in Run(), which accepts a
 * client, lets Serve() read the request and choose a reply by path, and closes the connection.
 * Waits are cut into 50 ms polls so that the thread keeps looking at stop_, which the destructor
 * sets before joining. Check ok() before using Url().
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the web tests. It runs on its own
// thread, serves one connection at a time from a fixed table of paths and stops
// within a fraction of a second of being destroyed.
#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tftest {

// fd_ and port_ are set before the thread starts and closed or left alone until it has been
// joined, so they need no lock; stop_ is the one member that changes while both threads run, hence
// atomic.
class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the kernel for a free port, so test runs side by side do not collide.
        addr.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd_, 8) != 0) {
            ::close(fd_);
            // Keeps the destructor from closing the descriptor a second time. port_ stays 0 and no
            // thread is started, so ok() is false.
            fd_ = -1;
            return;
        }
        // Reads back which port the kernel chose.
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackServer() {
        // The order matters: stop, join, then close. Closing first would pull the socket away from
        // a thread that is still polling it.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Not copyable: the thread holds a pointer to this object, and the descriptor has one owner.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool ok() const { return port_ != 0; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Body size of /big and /big-unsized, for tests that set a size limit around it.
    static constexpr int kBigSize = 4096;

private:
    // Waits for `fd` to be readable for up to 50 ms; false on stop.
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        // A timeout or poll error gives false. A closed peer counts as ready, and the recv() that
        // follows then reports the end.
        return ::poll(&p, 1, 50) > 0;
    }

    void Run() {
        while (!stop_) {
            if (!Readable(fd_))
                continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0)
                continue;
            // Served on this same thread, so further clients wait in the listen backlog until it
            // returns.
            Serve(client);
            ::close(client);
        }
    }

    void Send(int client, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return; the default SIGPIPE would end the test
            // process.
            const ssize_t n =
                ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    static std::string Reply(const char* status, const std::string& type, const std::string& body,
                             bool with_length = true) {
        std::string head = std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
                           "\r\nConnection: close\r\n";
        // Without a length the client learns the end of the body from the closed connection, so a
        // size limit can be applied only while reading.
        if (with_length)
            head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    void Serve(int client) {
        std::string request;
        char buf[1024];
        // Bounded: at most ~2 s of silence or 16 KiB of headers.
        for (int waits = 0; request.find("\r\n\r\n") == std::string::npos && waits < 40 &&
                            request.size() < 16384 && !stop_;) {
            if (!Readable(client)) {
                // Counts silent polls over the whole request, without restarting when data
                // arrives: 40 of 50 ms make the 2 s.
                ++waits;
                continue;
            }
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0)
                return;
            request.append(buf, static_cast<size_t>(n));
        }
        const auto sp = request.find(' ');
        const auto sp2 = request.find(' ', sp + 1);
        // For "GET /text HTTP/1.1" the spaces are at 3 and 9, so substr(4, 5) gives "/text". A
        // request without a space gives an empty path and ends in the final 404.
        const std::string path =
            sp == std::string::npos ? "" : request.substr(sp + 1, sp2 - sp - 1);

        if (path == "/text") {
            Send(client, Reply("200 OK", "text/plain; charset=utf-8", "hello, loopback"));
        } else if (path == "/bytes") {
            // The explicit length of 4 is needed because the data starts with a zero byte, where a
            // plain C string would end.
            Send(client,
                 Reply("200 OK", "application/octet-stream", std::string("\x00\x01\xff\x00", 4)));
        } else if (path == "/audio") {
            Send(client, Reply("200 OK", "audio/ogg", "OggS-fake"));
        } else if (path == "/page") {
            Send(client, Reply("200 OK", "text/html", "<html></html>"));
        } else if (path == "/video") {
            // The literal is split because "\x18f" would read the f as another hex digit. Its 12
            // bytes are 4 plus the 8 of "ftypmp42".
            Send(client, Reply("200 OK", "video/mp4",
                               std::string("\x00\x00\x00\x18"
                                           "ftypmp42",
                                           12)));
        } else if (path == "/missing") {
            Send(client, Reply("404 Not Found", "text/plain", "no such page"));
        } else if (path == "/error") {
            Send(client, Reply("500 Internal Server Error", "text/plain", "server broke"));
        } else if (path == "/big") {
            Send(client, Reply("200 OK", "text/plain", std::string(kBigSize, 'x')));
        } else if (path == "/big-unsized") {
            Send(client, Reply("200 OK", "text/plain", std::string(kBigSize, 'x'), false));
        } else if (path == "/hang") {
            // Never answers; waits (bounded) for the client to give up.
            for (int i = 0; i < 200 && !stop_; ++i) {
                // Incoming bytes are discarded; a result of 0 or less means that the client has
                // gone. With a silent client the 200 polls last about 10 s.
                if (Readable(client) && ::recv(client, buf, sizeof buf, 0) <= 0)
                    return;
            }
        } else {
            Send(client, Reply("404 Not Found", "text/plain", ""));
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace tftest
