// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// Launches programs again and again and reports their whole-process wall time, from fork to
// exit, and their peak resident memory.
//
//   bench_launch [-n RUNS] [-w WARMUPS] [-C DIR] [-e NAME=VALUE]... [-t TITLE] PROGRAM BASELINE
//
// Runs are interleaved (PROGRAM, BASELINE, PROGRAM, ...) so that drift hits both alike. The
// children run in DIR (default: the folder of PROGRAM) with the given variables added to the
// environment and their output discarded. Ratios are PROGRAM over BASELINE.

#include "bench_stats.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The limit holds for each launch on its own. A child that overruns it ends the whole benchmark
// through fail().
constexpr int timeoutSeconds = 60;

struct Sample {
    double wallMs;
    double peakMiB;
};

struct Program {
    std::string path;
    std::vector<Sample> samples;
};

double seconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Only the parent calls this. The forked child leaves through _exit() instead, because std::exit()
// there would flush a second copy of any output still buffered in the parent.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "bench_launch: %s\n", message.c_str());
    std::exit(1);
}

// SIGCHLD stays blocked in the parent so that sigtimedwait() can wait for it with a deadline.
Sample launch(const std::string& path, const std::string& directory) {
    timespec start{};
    // Read before fork() so that process creation counts, and from the monotonic clock so that a
    // change of the system time cannot distort the difference.
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        // A blocked signal stays blocked across fork() and execv(), so without this the measured
        // program would start with SIGCHLD blocked.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        if (chdir(directory.c_str()) != 0)
            _exit(126);
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        execv(path.c_str(), argv);
        // Reached only if execv() fails. Like the 126 above, the non-zero code makes the parent
        // stop rather than record a sample.
        _exit(127);
    }

    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    const timespec limit{timeoutSeconds, 0};
    // A child that ends before this call leaves SIGCHLD pending, so the wait returns at once.
    // Taking the signal here also clears it for the next launch, which works because only one
    // child runs at a time.
    if (sigtimedwait(&childSignal, nullptr, &limit) < 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        fail(path + " did not end within " + std::to_string(timeoutSeconds) + " s");
    }
    int status = 0;
    rusage usage{};
    // wait4() gives the usage of this one child, whereas getrusage(RUSAGE_CHILDREN) would give the
    // largest peak of all children reaped so far.
    if (wait4(child, &status, 0, &usage) != child)
        fail(std::string("wait4: ") + std::strerror(errno));
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    // The message shows the raw wait status, not the exit code: exit code 127 appears as 127 * 256
    // = 32512.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(path + " ended with status " + std::to_string(status));
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    return {(seconds(end) - seconds(start)) * 1000.0,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::vector<double> column(const Program& program, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : program.samples)
        values.push_back(sample.*field);
    return values;
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    int warmups = 3;
    std::string directory;
    std::string title = "Start-up";
    int option;
    while ((option = getopt(argc, argv, "n:w:C:e:t:")) != -1) {
        switch (option) {
        case 'n': runs = std::atoi(optarg); break;
        case 'w': warmups = std::atoi(optarg); break;
        case 'C': directory = optarg; break;
        // putenv() keeps the pointer itself, which is fine for argv strings as they last as long
        // as the process. The children inherit the variable.
        case 'e': putenv(optarg); break;
        case 't': title = optarg; break;
        default:
            fail("usage: bench_launch [-n RUNS] [-w WARMUPS] [-C DIR] [-e NAME=VALUE]... "
                 "[-t TITLE] PROGRAM BASELINE");
        }
    }
    if (argc - optind != 2 || runs < 1 || warmups < 0)
        fail("give one program and one baseline, and at least one run");
    Program programs[] = {{argv[optind], {}}, {argv[optind + 1], {}}};
    if (directory.empty()) {
        const auto slash = programs[0].path.rfind('/');
        directory = slash == std::string::npos ? "." : programs[0].path.substr(0, slash);
    }

    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    // Must come before the first launch: an unblocked SIGCHLD is discarded by default, and
    // sigtimedwait() would then wait out its full limit for a child that had already ended.
    sigprocmask(SIG_BLOCK, &childSignal, nullptr);

    // Warm-up samples are dropped, but a failing warm-up still ends the benchmark.
    for (int i = 0; i < warmups; ++i)
        for (Program& program : programs)
            launch(program.path, directory);
    for (int i = 0; i < runs; ++i)
        for (Program& program : programs)
            program.samples.push_back(launch(program.path, directory));

    std::printf("%s: %d runs each after %d warm-up runs, interleaved; ratio = first / second\n",
                title.c_str(), runs, warmups);
    std::printf("  %-22s %12s %12s %16s\n", "program", "median ms", "p90 ms", "median RSS MiB");
    double figures[2][3];
    for (int i = 0; i < 2; ++i) {
        const std::vector<double> wall = column(programs[i], &Sample::wallMs);
        figures[i][0] = bench::median(wall);
        // With 30 runs the rank is 0.9 * 29 = 26.1, so the result lies a tenth of the way from the
        // 27th to the 28th smallest time.
        figures[i][1] = bench::percentile(wall, 90);
        figures[i][2] = bench::median(column(programs[i], &Sample::peakMiB));
        std::printf("  %-22s %12.1f %12.1f %16.1f\n", baseName(programs[i].path).c_str(),
                    figures[i][0], figures[i][1], figures[i][2]);
    }
    // Each ratio divides two summary figures, not paired runs. Above 1 means that the program is
    // slower or larger than the baseline.
    std::printf("  %-22s %12.2f %12.2f %16.2f\n", "ratio", figures[0][0] / figures[1][0],
                figures[0][1] / figures[1][1], figures[0][2] / figures[1][2]);
    return 0;
}
