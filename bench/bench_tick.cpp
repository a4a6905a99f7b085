// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// Tick rate and cost of the die animation: Timer1 of the real window against a bare window of
// the same size whose timer makes the same two visibility changes per tick. Meant for a real
// window system (Xvfb), where every tick is painted and flushed.
//
//   bench_tick [ROUNDS [inside|outside]]
//
// ROUNDS per window (default 3), alternating between the windows, each 5 s idle and then 5 s
// rolling. The pointer rests on the roll button, where the user's is after the click, or with
// "outside" away from both windows.

#include "bench_stats.h"
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
constexpr auto period = 5s;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void runEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events delivered to any widget.
class PaintCounter final : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    long count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    long count_ = 0;
};

// Six 32x32 pictures stacked where the real window has its die, and a timer that hides the
// current one and shows the next, as the real tick does.
class FloorWindow final : public QWidget {
public:
    FloorWindow() {
        setWindowTitle(QStringLiteral("bench_tick floor"));
        setGeometry(257, 99, 490, 608);
        setFixedSize(490, 608);
        const std::array<Qt::GlobalColor, 6> colours{Qt::red,  Qt::green,   Qt::blue,
                                                     Qt::cyan, Qt::magenta, Qt::yellow};
        for (std::size_t k = 0; k < faces_.size(); ++k) {
            QPixmap face(32, 32);
            face.fill(colours[k]);
            faces_[k] = new QLabel(this);
            faces_[k]->setPixmap(face);
            faces_[k]->setGeometry(384, 256, 32, 32);
            faces_[k]->setVisible(k == 0);
        }
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            faces_[current_]->setVisible(false);
            current_ = (current_ + 1) % faces_.size();
            faces_[current_]->setVisible(true);
        });
    }

    QTimer& timer() { return timer_; }

private:
    std::array<QLabel*, 6> faces_{};
    std::size_t current_ = 0;
    QTimer timer_;
};

// What the rounds of one window add up to.
struct Totals {
    std::vector<double> intervalsMs;
    long ticks = 0;
    long paints = 0;
    double wall = 0, cpu = 0;         // over the rolls
    double idleWall = 0, idleCpu = 0; // over the idle stretches
};

// Shows the window, lets it sit idle for one period, then rolls for one period.
void measureRound(QWidget& window, QTimer& timer, const std::function<void()>& start,
                  const std::function<void()>& stop, const PaintCounter& paints,
                  const std::optional<QPoint>& pointer, Totals& totals) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "bench_tick: the window was never exposed\n");
        std::exit(1);
    }
    // While the pointer is in the window, every show of a child makes Qt ask the window system
    // where the pointer is; so both windows get the pointer at the same place, or neither does.
    QCursor::setPos(pointer ? window.mapToGlobal(*pointer) : QPoint(0, 0));
    runEventLoopFor(500ms); // the first paints, and the pointer's enter

    const double idleCpuStart = cpuSeconds();
    const Clock::time_point idleStart = Clock::now();
    runEventLoopFor(period);
    totals.idleCpu += cpuSeconds() - idleCpuStart;
    totals.idleWall += secondsBetween(idleStart, Clock::now());

    std::vector<Clock::time_point> ticks;
    ticks.reserve(2000);
    const auto recording = QObject::connect(&timer, &QTimer::timeout, &timer,
                                            [&ticks] { ticks.push_back(Clock::now()); });
    const long paintsBefore = paints.count();
    const double cpuStart = cpuSeconds();
    const Clock::time_point wallStart = Clock::now();
    start();
    runEventLoopFor(period);
    stop();
    totals.cpu += cpuSeconds() - cpuStart;
    totals.wall += secondsBetween(wallStart, Clock::now());
    totals.paints += paints.count() - paintsBefore;
    QObject::disconnect(recording);
    window.hide();

    totals.ticks += static_cast<long>(ticks.size());
    for (std::size_t i = 1; i < ticks.size(); ++i)
        totals.intervalsMs.push_back(secondsBetween(ticks[i - 1], ticks[i]) * 1000.0);
}

struct Figures {
    long ticks = 0;
    double ticksPerSecond = 0;
    double meanMs = 0, medianMs = 0, p99Ms = 0, maxMs = 0;
    double paintsPerTick = 0;
    double rawCpuUs = 0; // process CPU time over the rolls, per tick
    double netCpuUs = 0; // the same less the CPU time of idle stretches as long
};

Figures figures(const Totals& t) {
    Figures f;
    f.ticks = t.ticks;
    const auto ticks = static_cast<double>(t.ticks);
    f.ticksPerSecond = ticks / t.wall;
    f.meanMs = bench::mean(t.intervalsMs);
    f.medianMs = bench::median(t.intervalsMs);
    f.p99Ms = bench::percentile(t.intervalsMs, 99);
    f.maxMs = bench::percentile(t.intervalsMs, 100);
    f.paintsPerTick = static_cast<double>(t.paints) / ticks;
    f.rawCpuUs = t.cpu / ticks * 1e6;
    f.netCpuUs = (t.cpu - t.idleCpu * t.wall / t.idleWall) / ticks * 1e6;
    return f;
}

void row(const char* name, double form1, double baseline, int decimals, const char* goal) {
    std::printf("  %-30s %10.*f %10.*f %10.2f   %s\n", name, decimals, form1, decimals, baseline,
                form1 / baseline, goal);
}

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const bool pointerOutside = argc > 2 && std::strcmp(argv[2], "outside") == 0;
    if (rounds < 1 || (argc > 2 && !pointerOutside && std::strcmp(argv[2], "inside") != 0)) {
        std::fprintf(stderr, "usage: bench_tick [ROUNDS [inside|outside]]\n");
        return 1;
    }
    const PaintCounter paints;

    Form1 form;
    FloorWindow floorWindow;
    // Where the user's pointer is after clicking the roll button, unless asked to keep it away.
    std::optional<QPoint> pointer;
    if (!pointerOutside)
        pointer = form.button(4)->geometry().center();
    QTimer& floorTimer = floorWindow.timer();
    // The rounds alternate between the two windows so that drift hits both alike.
    Totals form1Totals, floorTotals;
    for (int round = 0; round < rounds; ++round) {
        measureRound(
            form, form.timer1(), [&form] { form.button(4)->click(); },
            [&form] { form.button(1)->click(); }, paints, pointer, form1Totals);
        measureRound(
            floorWindow, floorTimer, [&floorTimer] { floorTimer.start(); },
            [&floorTimer] { floorTimer.stop(); }, paints, pointer, floorTotals);
    }
    const Figures real = figures(form1Totals);
    const Figures bare = figures(floorTotals);

    std::printf("Tick rate (%s; pointer %s; %d rounds each of %lld s idle, then %lld s "
                "rolling; pooled)\n",
                qPrintable(QGuiApplication::platformName()),
                pointer ? "on the roll button" : "outside the window", rounds,
                static_cast<long long>(period.count()), static_cast<long long>(period.count()));
    std::printf("  %-30s %10s %10s %10s   %s\n", "", "Form1", "floor", "ratio", "goal");
    row("ticks", static_cast<double>(real.ticks), static_cast<double>(bare.ticks), 0, "");
    row("ticks per second", real.ticksPerSecond, bare.ticksPerSecond, 2, ">= 99.5");
    row("interval mean ms", real.meanMs, bare.meanMs, 3, "");
    row("interval median ms", real.medianMs, bare.medianMs, 3, "");
    row("interval p99 ms", real.p99Ms, bare.p99Ms, 3, "");
    row("interval max ms", real.maxMs, bare.maxMs, 3, "<= 20");
    row("paint events per tick", real.paintsPerTick, bare.paintsPerTick, 2, "");
    row("CPU us per tick, raw", real.rawCpuUs, bare.rawCpuUs, 1, "");
    row("CPU us per tick, less idle", real.netCpuUs, bare.netCpuUs, 1, "<= 1.2 x floor");
    std::printf("  goals: rate %s, max interval %s, CPU per tick %s (raw %s)\n",
                verdict(real.ticksPerSecond >= 99.5), verdict(real.maxMs <= 20.0),
                verdict(real.netCpuUs <= 1.2 * bare.netCpuUs),
                verdict(real.rawCpuUs <= 1.2 * bare.rawCpuUs));
    return 0;
}
