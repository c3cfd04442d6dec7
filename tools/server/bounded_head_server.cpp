#include "server/bounded_head_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace vorn::server {
namespace {

using std::chrono::steady_clock;

constexpr std::string_view kRefusal =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
/// How long a refused client may go on sending before its connection is reset. Closed with bytes unread, the
/// connection would be reset at once, which may throw away the refusal before the client has read it.
constexpr auto kLinger = std::chrono::seconds(1);

int Milliseconds(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

/// Waits up to `milliseconds` for the socket to be ready for `events`.
bool Await(socket_t socket, short events, int milliseconds) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    while ((ready = poll(&watched, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

/// Follows a request's head as it arrives: the request line, then header lines up to the blank one, each ended by
/// CRLF as the library reads them. What follows the blank line is the body, which is bounded elsewhere.
class HeadBound {
public:
    /// Takes the next bytes of the connection. False once the head has run past a bound.
    bool Take(std::string_view bytes) {
        for (const char byte : bytes) {
            if (mIsEnded) return true;
            if (++mBytes > BoundedHeadServer::kMostHeadBytes) return false;
            if (byte != '\n') {
                mIsCarriageReturn = ++mLineBytes == 1 && byte == '\r';
                continue;
            }
            // The library ends the head at a line of CRLF alone; a line of LF alone it skips, so it counts here.
            if (mLines > 0 && mIsCarriageReturn) {
                mIsEnded = true;
            } else if (++mLines > BoundedHeadServer::kMostHeaderLines + 1) {
                return false;
            }
            mLineBytes = 0;
            mIsCarriageReturn = false;
        }
        return true;
    }

private:
    size_t mBytes = 0;
    size_t mLines = 0;               ///< Ended, the request line among them.
    size_t mLineBytes = 0;           ///< Of the line that has not ended.
    bool mIsCarriageReturn = false;  ///< The line so far is CR alone.
    bool mIsEnded = false;
};

/// A connection's socket, read through a buffer, as the library reads a head a byte at a time. Once the head runs
/// past its bound, it answers 431 itself, and refuses every further read and write, so that the library gives up
/// on the request.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(socket_t socket, int readMilliseconds, int writeMilliseconds)
        : mSocket(socket), mReadMilliseconds(readMilliseconds), mWriteMilliseconds(writeMilliseconds) {}

    bool IsRefused() const { return mIsRefused; }

    bool is_readable() const override { return mNext < mEnd || Await(mSocket, POLLIN, mReadMilliseconds); }
    bool is_writable() const override { return !mIsRefused && Await(mSocket, POLLOUT, mWriteMilliseconds); }

    ssize_t read(char* data, size_t size) override {
        if (mIsRefused) return -1;
        if (mNext == mEnd) {
            if (!is_readable()) return -1;
            ssize_t got = 0;
            while ((got = recv(mSocket, mBuffer.data(), mBuffer.size(), 0)) < 0 && errno == EINTR) {
            }
            if (got <= 0) return got;
            mNext = 0;
            mEnd = static_cast<size_t>(got);
            if (!mHead.Take({mBuffer.data(), mEnd})) return Refuse();
        }
        const size_t given = std::min(size, mEnd - mNext);
        std::memcpy(data, mBuffer.data() + mNext, given);
        mNext += given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable()) return -1;
        return send(mSocket, data, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return mSocket; }

private:
    ssize_t Refuse() {
        if (is_writable()) send(mSocket, kRefusal.data(), kRefusal.size(), MSG_NOSIGNAL);
        mIsRefused = true;
        return -1;
    }

    void Address(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (ask(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        if (address.ss_family == AF_INET) {
            const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
            port = ntohs(inet.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& inet = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &inet.sin6_addr, text.data(), text.size());
            port = ntohs(inet.sin6_port);
        }
        ip = text.data();
    }

    socket_t mSocket;
    int mReadMilliseconds;
    int mWriteMilliseconds;
    HeadBound mHead;
    bool mIsRefused = false;
    std::array<char, 4096> mBuffer{};
    size_t mNext = 0;
    size_t mEnd = 0;
};

/// Drops what a refused client still sends until it closes the connection or `kLinger` has passed.
void Linger(socket_t socket) {
    shutdown(socket, SHUT_WR);
    const auto until = steady_clock::now() + kLinger;
    std::array<char, 16384> dropped{};
    for (auto now = steady_clock::now(); now < until; now = steady_clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        if (!Await(socket, POLLIN, static_cast<int>(left) + 1)) return;
        const ssize_t got = recv(socket, dropped.data(), dropped.size(), 0);
        if (got == 0 || (got < 0 && errno != EINTR)) return;
    }
}

}  // namespace

bool BoundedHeadServer::process_and_close_socket(socket_t socket) {
    BoundedStream stream(socket, Milliseconds(read_timeout_sec_, read_timeout_usec_),
                         Milliseconds(write_timeout_sec_, write_timeout_usec_));
    bool isClosed = false;
    const bool isServed = process_request(stream, true, isClosed, {});
    if (stream.IsRefused()) Linger(socket);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

}  // namespace vorn::server
