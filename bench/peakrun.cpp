// quill-peakrun: runs a program and prints what it used: wall seconds, CPU seconds (user and
// system) and peak resident memory in KiB, then its exit status, on one line.
//
// A child started straight from a large process (a benchmark holding big jobs) reports that
// process's peak as its own: the kernel carries the peak of the old memory over when exec
// replaces it. Started from this small program, the child's peak is its own.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: quill-peakrun PROGRAM [ARGS...]   (the program's output is dropped)\n",
                   stderr);
        return 2;
    }
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], &acties, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 127;
    }
    int status = 0;
    rusage gebruik{};
    if (wait4(pid, &status, 0, &gebruik) != pid) {
        std::perror("wait4");
        return 127;
    }
    const double wand =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const auto seconden = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    const int uitgang = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.6f %.6f %ld %d\n", wand, seconden(gebruik.ru_utime) + seconden(gebruik.ru_stime),
                gebruik.ru_maxrss, uitgang);
    return uitgang;
}
