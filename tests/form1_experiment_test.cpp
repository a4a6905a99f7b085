// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "support/form1_fixture.h"
#include "support/form1_screen.h"
#include "support/recording_controls.h"
#include "support/standard_error.h"
#include "ui/help_window/help_window.h"

#include <QElapsedTimer>

#include <random>
#include <set>

namespace {

QString shown(Form1& form, ControlKey key) { return captionOf(form.control(key)); }

bool visible(Form1& form, ControlKey key) { return form.control(key)->isVisible(); }

std::set<int> visibleFaces(Form1& form) {
    std::set<int> faces;
    for (int k = 1; k <= 6; ++k)
        if (visible(form, image1(k)))
            faces.insert(k);
    return faces;
}

void clickPicture(Form1& form, int index) {
    QWidget* picture = form.control(car(index));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
}

// The die's chance fixed: every draw gives `r`.
Form1::Chance drawing(float r) {
    auto random = std::make_unique<ScriptedRandom>();
    random->values = {r};
    return {std::make_unique<FixedClock>(), std::move(random)};
}

// Whether the timer ticks `count` times: on a loaded machine a tick may come late, so the
// bound is the count, within a wait long enough for any machine, not ticks per time.
bool ticksAgain(Form1& form, int count) {
    int ticks = 0;
    const auto connection = QObject::connect(&form.timer1(), &QTimer::timeout, [&] { ++ticks; });
    const bool ticked = QTest::qWaitFor([&] { return ticks >= count; }, 10000);
    QObject::disconnect(connection);
    return ticked;
}

} // namespace

class Form1ExperimentTest : public QObject {
    Q_OBJECT

private slots:
    void aShortExperimentByClicks() {
        auto form = showForm1(drawing(0.4f)); // every draw is a 3
        form->button(4)->click();
        QVERIFY(form->timer1().isActive());
        QVERIFY(!form->button(2)->isEnabled());
        QTRY_VERIFY(!visible(*form, image1(1))); // the animation has moved on
        form->button(1)->click();
        QVERIFY(!form->timer1().isActive());
        QCOMPARE(shown(*form, labme(1)), QStringLiteral("3"));
        QCOMPARE(visibleFaces(*form), std::set<int>{3});
        QVERIFY(form->button(2)->isEnabled() && form->button(4)->isEnabled());

        form->button(7)->click(); // ③ of the fixed lot parks car 3
        QVERIFY(visible(*form, car(3)));
        for (int i = 0; i < 3; ++i)
            form->button(19)->click(); // the deepest left bay of the free lot: ① ② ③
        QCOMPARE(form->button(19)->text(), QStringLiteral("③"));
        QVERIFY(visible(*form, car(11)));

        clickPicture(*form, 11); // car 3 leaves the free lot
        QVERIFY(!visible(*form, car(11)));
        QCOMPARE(form->button(19)->text(), QString());
        QVERIFY(visible(*form, car(3)));

        form->button(11)->click();
        form->button(14)->click();
        form->button(14)->click();
        form->button(13)->click();
        QCOMPARE(shown(*form, label(11)), QStringLiteral("1"));
        QCOMPARE(shown(*form, label(15)), QStringLiteral("1"));
    }

    void theDieIsExhaustedAfterFortyRollsUntilInitialize() {
        auto form = showForm1(drawing(0.9f));
        for (int roll = 1; roll <= 40; ++roll) {
            form->button(4)->click();
            form->button(1)->click();
        }
        QCOMPARE(shown(*form, labme(40)), QStringLiteral("6"));
        QVERIFY(!form->button(4)->isEnabled() && !form->button(1)->isEnabled());
        QVERIFY(form->button(2)->isEnabled());

        form->button(2)->click();
        QCOMPARE(shown(*form, labme(40)), QString());
        QCOMPARE(visibleFaces(*form), std::set<int>{1});
        form->button(4)->click();
        form->button(1)->click();
        QCOMPARE(shown(*form, labme(1)), QStringLiteral("6"));
    }

    // ↑ at 32767: the user is told in plain words, nothing is lost and the program goes on;
    // the handler's name goes to standard error.
    void countingPastTheLimitIsReported() {
        auto form = showForm1();
        form->stateForTesting().fixedMoveCount = 32766;
        form->button(11)->click();
        QCOMPARE(shown(*form, label(11)), QStringLiteral("32767"));

        MessageBoxAnswerer answer(QMessageBox::Ok);
        const QString developerNote = standardErrorOf([&] { form->button(11)->click(); });
        QVERIFY(answer.seen() && answer.seen()->answered);
        const QString message = answer.seen()->text;
        QCOMPARE(answer.seen()->title, QStringLiteral("ロタミナの実験"));
        QVERIFY2(message.contains(QStringLiteral("これ以上増やせません")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("実験はこのまま続けられます")),
                 qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Command")), qPrintable(message));
        QVERIFY2(developerNote.contains(QStringLiteral("Command11_Click")),
                 qPrintable(developerNote));
        QCOMPARE(form->state().fixedMoveCount, Int16{32767});
        QCOMPARE(shown(*form, label(11)), QStringLiteral("32767"));

        form->button(12)->click();
        QCOMPARE(shown(*form, label(11)), QStringLiteral("32766"));
    }

    void theDieKeepsRollingWhileHelpOrTheExitQuestionIsOpen() {
        auto form = showForm1();
        form->button(4)->click();
        form->button(21)->click();
        QVERIFY(form->helpWindow() && form->helpWindow()->form());
        QVERIFY(ticksAgain(*form, 4));

        int ticksDuringQuestion = 0;
        // The question stays up until the die has ticked a few times under it.
        MessageBoxAnswerer answer(QMessageBox::No, [&](QMessageBox&) {
            static_cast<void>(QTest::qWaitFor([&] { return ticksDuringQuestion > 3; }, 10000));
        });
        const auto connection = connect(&form->timer1(), &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget())
                ++ticksDuringQuestion;
        });
        form->button(3)->click(); // returns once answered No
        disconnect(connection);
        QVERIFY(answer.seen() && answer.seen()->answered);
        QVERIFY(ticksDuringQuestion > 3);
        QVERIFY(form->timer1().isActive());
        QVERIFY(!form->hasEnded());
        form->button(1)->click();
    }

    // Long random event sequences on the real window; what the user sees must stay
    // consistent after every step. (bench_soak runs far longer ones.)
    void randomEventSequencesKeepTheInvariants() {
        const unsigned seed = 20261218;
        RandomUser user(seed);
        auto form = showForm1();
        form->timer1().setInterval(0); // a tick on every pass of the event loop
        connect(&form->timer1(), &QTimer::timeout, [&] {
            user.done({RandomUser::Event::Kind::Tick, 0});
        });
        Form1Screen screen(*form);
        for (int step = 0; step < 3000; ++step) {
            const RandomUser::Event event = user.next(screen);
            screen.cause(event);
            if (event.kind != RandomUser::Event::Kind::Tick)
                user.done(event);
            const std::vector<std::string> wrong = user.violations(screen, form->state());
            if (!wrong.empty())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(QString::fromStdString(wrong.front()))));
        }
    }
};

QTEST_MAIN(Form1ExperimentTest)
#include "form1_experiment_test.moc"
