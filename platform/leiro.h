#pragma once

#include <unistd.h>

namespace platform {

// An open file descriptor, closed when it goes; -1 holds none.
class Leiro {
public:
    explicit Leiro(int fd = -1) : fd_(fd) {}
    ~Leiro() {
        if (fd_ >= 0) ::close(fd_);
    }
    Leiro(const Leiro&) = delete;
    Leiro& operator=(const Leiro&) = delete;
    int fd() const { return fd_; }
    // Closes now, so that the error of the close is seen.
    int lezar() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

}  // namespace platform
