// Resident memory of the real window over long use: many open/close cycles of the help window,
// and a long roll of the die.
//
//   bench_memory help [CYCLES]   open and close the help window (default 2000 times), beside a
//                                bare toolkit window doing the same (the floor)
//   bench_memory roll [TICKS]    roll the die for that many ticks (default 100000)
//
// Each part runs in a process of its own so that its peak (VmHWM) is its own; the help part
// starts the program's and the floor's cycles as two more processes of this one.

#include "bench_stats.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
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

// Shows the window, waits until it is the active one, then clicks the button that closes it
// and lets the closed window go.
void openAndClose(QWidget& window, QAbstractButton& close) {
    if (!processEventsUntil([&window] { return QApplication::activeWindow() == &window; }))
        fail("the window never became active");
    close.click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // And what the program does once the window has gone, as its event loop would.
    QCoreApplication::processEvents();
}

// One Help click, until the window is up and active, then its "閉じる", until it is gone.
void helpCycle(Form1& form) {
    form.button(21)->click();
    HelpWindow* help = form.helpWindow();
    Form2* window = help ? help->form() : nullptr;
    if (!window)
        fail("Help did not load the help window");
    QPointer<Form2> gone(window);
    openAndClose(*window, *window->command1());
    if (gone)
        fail("閉じる did not unload the help window");
}

// The floor: a bare window of the help window's design size with a button and a white box,
// created, shown, activated and closed the same way, with nothing of the program in it.
void floorCycle() {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setFixedSize(617, 577);
    auto* button = new QPushButton(QStringLiteral("閉じる"), window);
    button->setGeometry(560, 0, 49, 25);
    auto* box = new QWidget(window);
    box->setGeometry(8, 32, 601, 537);
    box->setAutoFillBackground(true);
    box->setPalette(QPalette(Qt::white));
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    QPointer<QWidget> gone(window);
    window->show();
    window->raise();
    window->activateWindow();
    openAndClose(*window, *button);
    if (gone)
        fail("the floor window did not go");
}

// The residency figures the help part compares, taken before the first cycle and after these.
constexpr std::array<long, 4> helpCheckpoints{1, 10, 300, 2000};

// One side of the help part, in a process of its own: prints "cycles VmRSS VmHWM RssAnon
// RssFile" lines.
int helpSide(bool floor, long cycles) {
    // The floor's main window is a bare one of the main window's size.
    std::unique_ptr<Form1> form;
    std::unique_ptr<QWidget> main;
    if (floor) {
        main = std::make_unique<QWidget>();
        main->setFixedSize(490, 608);
    } else {
        form = std::make_unique<Form1>();
    }
    QWidget& shown = floor ? *main : *form;
    shown.show();
    shown.activateWindow();
    if (!QTest::qWaitForWindowExposed(&shown) ||
        !processEventsUntil([&shown] { return QApplication::activeWindow() == &shown; }))
        fail("the main window was never shown and active");

    const auto report = [](long step) {
        const bench::Residency r = bench::residency();
        std::printf("%ld %ld %ld %ld %ld\n", step, r.nowKiB, r.peakKiB, r.anonKiB, r.fileKiB);
    };
    report(0);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 1; i <= cycles; ++i) {
        if (floor)
            floorCycle();
        else
            helpCycle(*form);
        if (std::find(helpCheckpoints.begin(), helpCheckpoints.end(), i) != helpCheckpoints.end() ||
            i == cycles)
            report(i);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("ms %.3f\n", took.count() / static_cast<double>(cycles));
    return 0;
}

struct SideFigures {
    std::map<long, bench::Residency> at; // by cycles done, 0 before the first
    double msPerCycle = 0;
};

SideFigures runSide(const char* side, long cycles) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(side), QString::number(cycles)});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        fail("a side of the help part failed");
    SideFigures figures;
    std::istringstream out(process.readAllStandardOutput().toStdString());
    std::string first;
    while (out >> first) {
        if (first == "ms") {
            out >> figures.msPerCycle;
            continue;
        }
        bench::Residency& r = figures.at[std::stol(first)];
        out >> r.nowKiB >> r.peakKiB >> r.anonKiB >> r.fileKiB;
    }
    if (figures.at.count(0) == 0 || figures.at.count(cycles) == 0)
        fail("a side of the help part printed no figures");
    return figures;
}

void helpCycles(long cycles) {
    const SideFigures program = runSide("help-program", cycles);
    const SideFigures floor = runSide("help-floor", cycles);

    std::printf("Memory, help window open/close (%s), KiB\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  %-28s %10s %10s %10s %10s %12s\n", "", "VmRSS", "VmHWM", "RssAnon", "RssFile",
                "floor VmRSS");
    for (const auto& [step, r] : program.at) {
        const std::string title =
            step == 0 ? "before the first cycle"
                      : "after " + std::to_string(step) + (step == 1 ? " cycle" : " cycles");
        const auto f = floor.at.find(step);
        std::printf("  %-28s %10ld %10ld %10ld %10ld %12ld\n", title.c_str(), r.nowKiB, r.peakKiB,
                    r.anonKiB, r.fileKiB, f == floor.at.end() ? -1L : f->second.nowKiB);
    }
    // The goal: after any number of cycles, within 1 MiB of the figure before the first. The
    // file-backed part is shared pages mapped once per run (the audio stack with the first cue,
    // the fonts of the first text drawn), so the process's own memory is shown apart.
    const auto mostAbove = [](const SideFigures& side, long bench::Residency::*field) {
        long most = 0;
        for (const auto& [step, r] : side.at)
            most = std::max(most, r.*field - side.at.at(0).*field);
        return most;
    };
    const long rss = mostAbove(program, &bench::Residency::nowKiB);
    const long anon = mostAbove(program, &bench::Residency::anonKiB);
    std::printf("  %-28s %+10ld %10s %+10ld %+10ld %+12ld\n", "most above the first figure", rss,
                "", anon, mostAbove(program, &bench::Residency::fileKiB),
                mostAbove(floor, &bench::Residency::nowKiB));
    std::printf("  %-28s %10s %10s %10s   VmRSS %s, RssAnon %s\n", "goal < 1024", "", "", "",
                rss < goalKiB ? "met" : "NOT MET", anon < goalKiB ? "met" : "NOT MET");
    std::printf("  %-28s %10.3f %10s %10s %10s %12.3f\n", "ms per cycle", program.msPerCycle, "",
                "", "", floor.msPerCycle);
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
    const std::string part = argc > 1 ? argv[1] : "";
    const bool help = part == "help" || part == "help-program" || part == "help-floor";
    if (!help && part != "roll")
        fail("usage: bench_memory help [CYCLES] | roll [TICKS]");
    const long count = argc > 2 ? std::atol(argv[2]) : help ? 2000 : 100000;
    if (count < (help ? 1 : 1001))
        fail("too few cycles or ticks to compare");

    if (part == "help") {
        helpCycles(count);
        return 0;
    }
    if (help)
        return helpSide(part == "help-floor", count);

    Form1 form;
    form.showAsStartupWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        fail("the main window was never exposed");
    longRoll(form, count);
    return 0;
}
