// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Keys held down on a real X server: pressed and released through XTest, repeated by the
// server's own auto-repeat, while the program shares its processor with busy work. On X11 each
// repeat is a release and a press of one time stamp, and Qt marks the pair as a repeat only
// when both have arrived by the time it looks; on a busy machine most come as fresh presses.

#include "support/form1_fixture.h"
#include "support/xtest_keyboard.h"

#include <QKeyEvent>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Work that keeps the processor the test runs on busy while it lives: the test's threads (the
// window's and Qt's X reader) are held to one processor, and processes that only spin share it.
// The rest of the machine is left alone.
class BusyProcessor {
public:
    explicit BusyProcessor(int spinners) {
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        holdThreads(one);
        for (int i = 0; i < spinners; ++i) {
            const pid_t child = fork();
            if (child == 0) {
                volatile unsigned long spins = 0;
                for (;;)
                    spins = spins + 1;
            }
            if (child > 0)
                children_.push_back(child);
        }
    }
    ~BusyProcessor() {
        for (pid_t child : children_) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        holdThreads(before_);
    }
    BusyProcessor(const BusyProcessor&) = delete;
    BusyProcessor& operator=(const BusyProcessor&) = delete;

    bool started(int spinners) const { return static_cast<int>(children_.size()) == spinners; }

private:
    static void holdThreads(const cpu_set_t& processors) {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            sched_setaffinity(task.toInt(), sizeof processors, &processors);
    }

    cpu_set_t before_;
    std::vector<pid_t> children_;
};

// Counts the presses of a key as the window system delivers them, before the program sees
// them: how many there were, and how many Qt did not mark as repeats.
class PressCounter final : public QObject {
public:
    explicit PressCounter(int qtKey) : key_(qtKey) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int presses = 0;
    int unmarkedRepeats = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each event reaches the window first, then the widgets: counted once, there.
        if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched) &&
            static_cast<QKeyEvent*>(event)->key() == key_) {
            if (presses > 0 && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                ++unmarkedRepeats;
            ++presses;
        }
        return false;
    }

private:
    int key_;
};

constexpr int spinners = 3;
constexpr int holdMs = 1500;

// Events the server has sent but the program has not yet handled, handled.
void settle() { QTest::qWait(300); }

} // namespace

class HeldKeyX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(keyboard_.usable(), "no XTest on this X server");
        // Half a second before the first repeat, then 30 a second, as many desktops have it.
        QCOMPARE(QProcess::execute(QStringLiteral("xset"), {"r", "on"}), 0);
        QCOMPARE(QProcess::execute(QStringLiteral("xset"), {"r", "rate", "500", "30"}), 0);
    }

    // Enter or Space held on ↑ counts one move; a fresh tap afterwards counts the next.
    void aHeldKeyOnTheCounterCountsOnce_data() {
        QTest::addColumn<bool>("enter"); // or Space
        QTest::newRow("Enter") << true;
        QTest::newRow("Space") << false;
    }
    void aHeldKeyOnTheCounterCountsOnce() {
        QFETCH(bool, enter);
        const XTestKeyboard::Key key =
            enter ? XTestKeyboard::Key::Enter : XTestKeyboard::Key::Space;
        auto form = showForm1();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->button(11)->setFocus();
        QCOMPARE(QApplication::focusWidget(), form->button(11));
        PressCounter counter(enter ? Qt::Key_Return : Qt::Key_Space);
        {
            const BusyProcessor busy(spinners);
            QVERIFY(busy.started(spinners));
            keyboard_.press(key);
            QTest::qWait(holdMs);
            keyboard_.release(key);
            settle();
        }
        settle();
        qInfo("%d presses, %d of them repeats Qt did not mark", counter.presses,
              counter.unmarkedRepeats);
        QVERIFY2(counter.presses > 10, "the server did not repeat the key");
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));

        keyboard_.press(key);
        keyboard_.release(key);
        QTRY_COMPARE(captionOf(form->control(label(11))), QStringLiteral("2"));
        QCOMPARE(form->state().fixedMoveCount, Int16{2});
    }

    // Enter held on 終了: its press asks, and the repeats, which reach the question with Yes
    // as its default, answer nothing; the question is still up after the key is let go.
    void aHeldEnterOnExitAnswersNothing() {
        auto form = showForm1();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->button(3)->setFocus();
        QCOMPARE(QApplication::focusWidget(), form->button(3));
        PressCounter counter(Qt::Key_Return);
        bool endedWhileAsking = true;
        // Kept up past the release, then answered No.
        MessageBoxAnswerer answer(
            QMessageBox::No, [&](QMessageBox&) { endedWhileAsking = form->hasEnded(); },
            holdMs + 700);
        {
            const BusyProcessor busy(spinners);
            QVERIFY(busy.started(spinners));
            // The release comes while the question waits.
            QTimer::singleShot(holdMs, [this] { keyboard_.release(XTestKeyboard::Key::Enter); });
            keyboard_.press(XTestKeyboard::Key::Enter);
            QTRY_VERIFY_WITH_TIMEOUT(answer.seen().has_value(), 8000);
        }
        qInfo("%d presses, %d of them repeats Qt did not mark", counter.presses,
              counter.unmarkedRepeats);
        QVERIFY2(counter.presses > 10, "the server did not repeat the key");
        QVERIFY2(answer.seen()->answered, "the question was gone before it was answered No");
        QCOMPARE(answer.seen()->text, QStringLiteral("終了していいですか？"));
        QVERIFY(!endedWhileAsking);
        QVERIFY(!form->hasEnded());
    }

    // Enter goes down on ↑ and another program takes the focus before it is let go: the
    // release goes there. Back in the window, the next press counts.
    void aKeyLetGoInAnotherProgramDoesNotSwallowTheNextPress() {
        auto form = showForm1();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->button(11)->setFocus();
        keyboard_.press(XTestKeyboard::Key::Enter);
        QTRY_COMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));
        keyboard_.takeFocus();
        QTRY_VERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive);
        keyboard_.release(XTestKeyboard::Key::Enter);
        settle();
        keyboard_.giveFocusTo(form->winId());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->button(11));
        keyboard_.press(XTestKeyboard::Key::Enter);
        keyboard_.release(XTestKeyboard::Key::Enter);
        QTRY_COMPARE(captionOf(form->control(label(11))), QStringLiteral("2"));
    }

private:
    XTestKeyboard keyboard_;
};

QTEST_MAIN(HeldKeyX11Test)
#include "held_key_x11_test.moc"
