#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace tippkaro::teszt {

// A peer on 127.0.0.1 that writes but never reads, with a small receive buffer so that what the
// host sends soon piles up on the host's side.
class NemOlvasoKliens {
public:
    explicit NemOlvasoKliens(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int puffer = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &puffer, sizeof puffer);
        sockaddr_in cim{};
        cim.sin_family = AF_INET;
        cim.sin_port = htons(static_cast<uint16_t>(port));
        cim.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        kapcsolodott_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&cim), sizeof cim) == 0;
    }
    ~NemOlvasoKliens() { ::close(fd_); }
    NemOlvasoKliens(const NemOlvasoKliens&) = delete;
    NemOlvasoKliens& operator=(const NemOlvasoKliens&) = delete;

    bool Kapcsolodott() const { return kapcsolodott_; }
    void Kuld(std::string_view bajtok) {
        [[maybe_unused]] auto n = ::send(fd_, bajtok.data(), bajtok.size(), 0);
    }

private:
    int fd_;
    bool kapcsolodott_ = false;
};

}  // namespace tippkaro::teszt
