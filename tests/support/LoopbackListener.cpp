/*
 * Opens a TCP socket on loopback, learns which port the kernel gave it, and hands out connections
 * by a timed poll.
 */
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace pelinor::harness {

LoopbackListener::LoopbackListener(const char* server)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // sin_port stays 0, which asks the kernel for a free port; getsockname() then reads back the
    // one it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(socket_, 8) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor doesn't run when a constructor throws, so the socket is closed here.
        if (socket_ >= 0)
            close(socket_);
        throw std::runtime_error(std::string("The ") + server + " cannot listen");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener()
{
    close(socket_);
}

int LoopbackListener::accept(std::chrono::milliseconds wait) const
{
    pollfd watched{socket_, POLLIN, 0};
    if (poll(&watched, 1, int(wait.count())) <= 0)
        return -1;
    return accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
}

} // namespace pelinor::harness
