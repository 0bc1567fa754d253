#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace teszt {

// Runs `munka` in a child process and gives back the text it returned; the child may change what
// the test process must not (its limits, its user, its mounts).
inline std::string KulonFolyamatban(const std::function<std::string()>& munka) {
    int cso[2];
    if (::pipe(cso) != 0) return "pipe";
    const pid_t gyerek = ::fork();
    if (gyerek == 0) {
        ::close(cso[0]);
        const std::string eredmeny = munka();
        (void)!::write(cso[1], eredmeny.data(), eredmeny.size());
        ::_exit(0);
    }
    ::close(cso[1]);
    std::string eredmeny;
    char puffer[4096];
    for (ssize_t n; (n = ::read(cso[0], puffer, sizeof puffer)) > 0;) {
        eredmeny.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(cso[0]);
    int allapot = 0;
    ::waitpid(gyerek, &allapot, 0);
    return eredmeny;
}

// In a child process: a root passes every permission check, so it becomes nobody to try one.
// The folders on the way must be open to others.
inline bool JogokElhagyasa() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

}  // namespace teszt
