// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// How long the companion's window stops answering while a teacher types 200 over 40 into the
// number of rolls: the longest gap between turns of the window's event loop, from the first key
// until the charts show 200 rolls, beside the time the exact figures for 200 rolls take, which
// is what the window would stand still for if it worked them out on its own thread.
#include "bench_stats.h"

#include "theory/exact.h"
#include "ui/theory_window/theory_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    constexpr int runs = 5;
    std::vector<double> stalls, exact;
    for (int run = 0; run < runs; ++run) {
        TheoryWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        window.recomputeNow();
        // Another number each run, so that nothing is reused: 200, then 199, …
        const QString typed = QString::number(200 - run);
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        window.rollsBox()->setFocus();
        window.rollsBox()->selectAll();
        clock.start();
        beat.start();
        QTest::keyClicks(window.rollsBox(), typed);
        while (window.exact().rolls != typed.toInt())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
        beat.stop();
        stalls.push_back(static_cast<double>(longest) / 1e6);

        const auto start = std::chrono::steady_clock::now();
        const theory::ExactResults results = theory::exactResults(typed.toInt() - 5);
        exact.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        (void)results;
    }
    std::printf("Companion window, typing 200 over 40 (%d runs)\n", runs);
    std::printf("  longest stop of the window's event loop: median %.1f ms, most %.1f ms\n",
                bench::median(stalls), *std::max_element(stalls.begin(), stalls.end()));
    std::printf("  the exact figures for about 200 rolls, for comparison: median %.1f ms\n",
                bench::median(exact));
    return 0;
}
