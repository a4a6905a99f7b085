// Resident memory of the real window over long use: many open/close cycles of the help window,
// and a long roll of the die.
//
//   bench_memory help [CYCLES]   open and close the help window (default 10000 times)
//   bench_memory roll [TICKS]    roll the die for that many ticks (default 100000)
//
// Each part runs in a process of its own so that its peak (VmHWM) is its own.

#include "bench_stats.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr long goalKiB = 1024;

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "bench_memory: %s\n", message);
    std::exit(1);
}

// Runs the event loop until done() holds, waiting for events rather than spinning.
template <class Done> bool processEventsUntil(Done done, int timeoutMs = 5000) {
    QTimer wake; // so that a wait for events ends even if none come
    wake.start(50);
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// One Help click, until the window is up and active, then its "閉じる", until it is gone.
void helpCycle(Form1& form) {
    form.button(21)->click();
    HelpWindow* help = form.helpWindow();
    Form2* window = help ? help->form() : nullptr;
    if (!window)
        fail("Help did not load the help window");
    if (!processEventsUntil([window] { return QApplication::activeWindow() == window; }))
        fail("the help window never became active");
    window->command1()->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (help->form())
        fail("閉じる did not unload the help window");
}

void printHeader(const char* title) {
    std::printf("Memory, %s (%s)\n", title, qPrintable(QGuiApplication::platformName()));
    std::printf("  %-34s %12s %12s   %s\n", "", "VmHWM KiB", "VmRSS KiB", "goal KiB");
}

// Residency at 1, 10, 100, ... steps and at the last, so that a plateau shows apart from a leak.
class Checkpoints {
public:
    Checkpoints(const char* unit, long first) : unit_(unit), next_(first) {}

    void reached(long step) {
        if (step != next_)
            return;
        rows_.push_back({step, bench::residency()});
        next_ *= 10;
    }

    // The figure at the end, once the work is over.
    void finished(long step) {
        if (!rows_.empty() && rows_.back().first == step)
            rows_.pop_back();
        rows_.push_back({step, bench::residency()});
    }

    void print() const {
        for (const auto& [step, r] : rows_)
            std::printf("  %-34s %12ld %12ld\n", ("after " + steps(step)).c_str(), r.peakKiB,
                        r.nowKiB);
        // Against the first figure, and against the second: the allocator may keep memory of
        // the first steps for reuse rather than give it back, a one-off step that is no leak.
        for (std::size_t from = 0; from < 2 && from + 1 < rows_.size(); ++from)
            printGrowth(rows_[from], rows_.back());
    }

private:
    using Row = std::pair<long, bench::Residency>;

    std::string steps(long n) const {
        return std::to_string(n) + " " + unit_ + (n == 1 ? "" : "s");
    }

    // The goal is on the peak (VmHWM); the resident figure is shown beside it because the
    // allocator may keep freed memory mapped without the peak moving.
    void printGrowth(const Row& from, const Row& to) const {
        const long peak = to.second.peakKiB - from.second.peakKiB;
        const long now = to.second.nowKiB - from.second.nowKiB;
        std::printf("  %-34s %+12ld %+12ld   < %ld: %s\n",
                    ("growth since " + steps(from.first)).c_str(), peak, now, goalKiB,
                    peak < goalKiB ? "met" : "NOT MET");
    }

    std::string unit_;
    long next_;
    std::vector<Row> rows_;
};

void helpCycles(Form1& form, long cycles) {
    Checkpoints checkpoints("cycle", 1);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 1; i <= cycles; ++i) {
        helpCycle(form);
        checkpoints.reached(i);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    checkpoints.finished(cycles);

    printHeader("help window open/close");
    checkpoints.print();
    std::printf("  %-34s %12.3f\n", "ms per cycle", took.count() / static_cast<double>(cycles));
}

void longRoll(Form1& form, long ticks) {
    Checkpoints checkpoints("tick", 1000);
    long count = 0;
    QEventLoop loop;
    QTimer& timer = form.timer1();
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        checkpoints.reached(++count);
        if (count == ticks)
            loop.quit();
    });
    timer.setInterval(0); // as fast as the event loop goes
    const auto start = std::chrono::steady_clock::now();
    form.button(4)->click();
    loop.exec();
    form.button(1)->click();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    checkpoints.finished(ticks);

    printHeader("long roll");
    checkpoints.print();
    std::printf("  %-34s %12.0f\n", "ticks per second", static_cast<double>(ticks) / took.count());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const char* part = argc > 1 ? argv[1] : "";
    const bool help = std::strcmp(part, "help") == 0;
    if (!help && std::strcmp(part, "roll") != 0)
        fail("usage: bench_memory help [CYCLES] | roll [TICKS]");
    const long count = argc > 2 ? std::atol(argv[2]) : help ? 10000 : 100000;
    if (count < (help ? 2 : 1001))
        fail("too few cycles or ticks to compare");

    Form1 form;
    form.showAsStartupWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        fail("the main window was never exposed");
    if (help)
        helpCycles(form, count);
    else
        longRoll(form, count);
    return 0;
}
