#pragma once
#include <httplib.h>

#include <cstddef>

namespace vorn::server {

/// An HTTP server that refuses, with 431, a request whose head runs past a bound, and serves one request a connection,
/// so that a client that keeps a connection idle does not hold its thread. The library bounds each header line once
/// it has ended, but neither their number nor a line that never ends, and each line it keeps costs it several times
/// its length: a client that sent header lines without end grew the server by 5 to 8 MB a MB, until it died.
class BoundedHeadServer : public httplib::Server {
public:
    /// The game's requests carry about a dozen header lines, 500 bytes in all.
    static constexpr size_t kMostHeaderLines = 100;
    /// Room for the request line and eight header lines as long as the library takes, 8 KiB. With the lines' count
    /// bounded, a refused head costs the server a few times this at most.
    static constexpr size_t kMostHeadBytes = 64 << 10;

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace vorn::server
