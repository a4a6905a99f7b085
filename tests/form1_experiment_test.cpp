#include "support/form1_fixture.h"
#include "support/recording_controls.h"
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

int ticksWithin(Form1& form, int milliseconds) {
    int ticks = 0;
    const auto connection = QObject::connect(&form.timer1(), &QTimer::timeout, [&] { ++ticks; });
    QTest::qWait(milliseconds);
    QObject::disconnect(connection);
    return ticks;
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

    // ↑ at 32767: the user is told, nothing is lost and the program goes on.
    void countingPastTheLimitIsReported() {
        auto form = showForm1();
        form->stateForTesting().fixedMoveCount = 32766;
        form->button(11)->click();
        QCOMPARE(shown(*form, label(11)), QStringLiteral("32767"));

        QString message;
        answerNextMessageBox(QMessageBox::Ok, &message);
        form->button(11)->click();
        QVERIFY2(message.contains(QStringLiteral("オーバーフロー")), qPrintable(message));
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
        QVERIFY(ticksWithin(*form, 100) > 3);

        QTimer::singleShot(150, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        int ticksDuringQuestion = 0;
        const auto connection = connect(&form->timer1(), &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget())
                ++ticksDuringQuestion;
        });
        form->button(3)->click(); // returns once answered No
        disconnect(connection);
        QVERIFY(ticksDuringQuestion > 3);
        QVERIFY(form->timer1().isActive());
        QVERIFY(!form->hasEnded());
        form->button(1)->click();
    }

    // Long random click sequences on the real window; what the user sees must stay
    // consistent after every step.
    void randomClickSequencesKeepTheInvariants() {
        const unsigned seed = 20261218;
        std::mt19937 rng(seed);
        auto form = showForm1();
        form->timer1().setInterval(0); // a tick on every pass of the event loop
        std::array<bool, 7> removedSinceToggle{};
        int stopsSinceInitialize = 0;

        for (int step = 0; step < 3000; ++step) {
            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            const int action = std::uniform_int_distribution<int>(0, 25)(rng);
            if (action < 19) {
                const int buttons[] = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20};
                const int n = buttons[action];
                if (!form->button(n)->isEnabled())
                    continue;
                form->button(n)->click();
                if (n >= 5 && n <= 10)
                    removedSinceToggle[static_cast<std::size_t>(n - 4)] = false;
                if (n == 1)
                    ++stopsSinceInitialize;
                if (n == 2) {
                    stopsSinceInitialize = 0;
                    removedSinceToggle.fill(false);
                }
            } else if (action < 22) {
                const int index = std::uniform_int_distribution<int>(1, 12)(rng);
                if (!visible(*form, car(index)))
                    continue;
                clickPicture(*form, index);
                if (index <= 6)
                    removedSinceToggle[static_cast<std::size_t>(index)] = true;
            } else {
                QCoreApplication::processEvents(); // the timer's ticks
            }

            const ExperimentState& s = form->state();
            const bool rolling = form->timer1().isActive();
            QVERIFY2(rolling == form->button(1)->isEnabled(), qPrintable(where));
            QVERIFY2(rolling != form->button(2)->isEnabled(), qPrintable(where));
            if (rolling)
                QVERIFY2(!form->button(4)->isEnabled(), qPrintable(where));
            else
                QVERIFY2(visibleFaces(*form) == std::set<int>{s.diceFace}, qPrintable(where));
            for (int k = 1; k <= 6; ++k) {
                const bool parked = s.fixedSlotState(k) == 1;
                const bool removed = removedSinceToggle[static_cast<std::size_t>(k)];
                QVERIFY2(visible(*form, car(k)) == (parked && !removed), qPrintable(where));
                const bool named = !form->button(14 + k)->text().isEmpty();
                QVERIFY2(visible(*form, car(k + 6)) == named, qPrintable(where));
            }
            QVERIFY2(s.fixedMoveCount >= 0 && s.freeMoveCount >= 0, qPrintable(where));
            QCOMPARE(shown(*form, label(11)), QString::number(s.fixedMoveCount));
            QCOMPARE(shown(*form, label(15)), QString::number(s.freeMoveCount));
            const int filled = std::min(stopsSinceInitialize, 40);
            for (int n = 1; n <= 40; ++n)
                QVERIFY2(shown(*form, labme(n)).isEmpty() == (n > filled), qPrintable(where));
        }
    }
};

QTEST_MAIN(Form1ExperimentTest)
#include "form1_experiment_test.moc"
