#include "app/ExitWaiter.h"

#include <QFile>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

namespace {

// Runs in the forked child of a multi-threaded process: only async-signal-safe calls from here on.
[[noreturn]] void waitThenExec(pid_t pid, int pidfd, const char* program, char* const* argv)
{
    for (int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        ::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    if (pidfd >= 0) {
        if (pidfd > 3)
            ::close_range(3, pidfd - 1, 0);
        ::close_range(pidfd + 1, ~0U, 0);
        pollfd ready{pidfd, POLLIN, 0};
        while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
        }
        ::close(pidfd);
    } else {
        ::close_range(3, ~0U, 0);
        const timespec pause{0, 100'000'000};
        while (::kill(pid, 0) == 0 || errno == EPERM)
            ::nanosleep(&pause, nullptr);
    }
    ::execv(program, argv);
    ::_exit(127);
}

} // namespace

bool ExitWaiter::launchAfterExit(qint64 pid, const QString& program, const QStringList& arguments)
{
    // Everything the child needs is prepared before the fork: it may not allocate.
    std::vector<QByteArray> encoded;
    encoded.reserve(arguments.size() + 1);
    encoded.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        encoded.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& bytes : encoded)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);

    // Opened while the process is known to exist, a pidfd cannot be fooled by a reused pid. Called
    // through syscall(): glibc 2.36 declares pidfd_open without C linkage for C++.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        if (pidfd >= 0)
            ::close(pidfd);
        return false;
    }
    if (intermediate == 0) {
        // A second fork in a new session: the waiter is nobody's child here and is not ended
        // with the terminal or process group that started us.
        ::setsid();
        const pid_t waiter = ::fork();
        if (waiter == 0)
            waitThenExec(static_cast<pid_t>(pid), pidfd, argv[0], argv.data());
        ::_exit(waiter < 0 ? 1 : 0);
    }
    if (pidfd >= 0)
        ::close(pidfd);
    int status = 0;
    while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
