/*
 * Drives the two move counters, one per parking lot, through the experiment's up and down calls
 * and reads the result from recorded label captions instead of real widgets. The overflow case
 * sends the call through runHandler(), which turns an exception into a report and a false result.
 * Each test builds its own fixture, so no count carries over.
 */
#include "model/handler_boundary.h"
#include "support/recording_controls.h"

#include <QTest>

namespace {

class CollectingReporter final : public ErrorReporter {
public:
    // "handler: detail | explanation"
    std::vector<std::string> messages;
    // Copies the parts into strings of its own, so the messages can be read after the error object
    // is gone.
    void reportHandlerError(const HandlerError& error) override {
        messages.push_back(std::string(error.handler) + ": " + std::string(error.detail) + " | " +
                           std::string(error.explanation));
    }
};

} // namespace

class MoveCountersTest : public QObject {
    Q_OBJECT

private slots:
    // An empty expected caption belongs to the lot that the clicks leave alone: its label never
    // receives text.
    void counting_data() {
        QTest::addColumn<QString>("clicks"); // u/d: fixed lot ↑/↓, U/D: free lot ↑/↓
        QTest::addColumn<QString>("fixedShown");
        QTest::addColumn<QString>("freeShown");
        // clang-format off
        QTest::newRow("↑ from 0 shows 1") << "u" << "1" << "";
        QTest::newRow("↑ then ↓ returns to 0") << "ud" << "0" << "";
        QTest::newRow("↓ at 0 rewrites 0") << "d" << "0" << "";
        QTest::newRow("counters are independent") << "uuU" << "2" << "1";
        // The count goes 1, 0, 0, 0: further clicks at zero leave it there.
        QTest::newRow("free lot ↓ never goes below 0") << "UDDD" << "" << "0";
        // clang-format on
    }
    void counting() {
        QFETCH(QString, clicks);
        QFETCH(QString, fixedShown);
        QFETCH(QString, freeShown);
        ExperimentFixture f;
        for (QChar c : clicks) {
            switch (c.toLatin1()) {
            case 'u': f.experiment.fixedCountUp(); break;
            case 'd': f.experiment.fixedCountDown(); break;
            case 'U': f.experiment.freeCountUp(); break;
            case 'D': f.experiment.freeCountDown(); break;
            }
        }
        QCOMPARE(QString::fromStdString(f.controls.captions[label(11)]), fixedShown);
        QCOMPARE(QString::fromStdString(f.controls.captions[label(15)]), freeShown);
        QVERIFY(f.state().fixedMoveCount >= 0 && f.state().freeMoveCount >= 0);
    }

    // ↑ at 32767 is the counter's limit: nothing is stored or shown, the user is told.
    void countUpAtTheLimitOverflows() {
        ExperimentFixture f;
        // Set directly to one below the limit, so a single click reaches 32767, the largest 16-bit
        // signed value.
        f.state().fixedMoveCount = 32766;
        f.experiment.fixedCountUp();
        QCOMPARE(f.controls.captions[label(11)], std::string("32767"));
        // Empties the record, so that the later check for no writes covers the failing click only.
        f.controls.takeWrites();

        CollectingReporter reporter;
        const bool finished = runHandler(
            "Command11_Click", [&] { f.experiment.fixedCountUp(); }, reporter);
        QVERIFY(!finished);
        QCOMPARE(f.state().fixedMoveCount, Int16{32767});
        QVERIFY(f.controls.writes.empty());
        QCOMPARE(reporter.messages,
                 std::vector<std::string>{
                     "Command11_Click: オーバーフローしました。 | "
                     "数がいちばん大きい 32767 になっているので、これ以上増やせません。"});

        // The program goes on: ↓ still works from the limit.
        f.experiment.fixedCountDown();
        QCOMPARE(f.controls.captions[label(11)], std::string("32766"));
    }

    void refreshShowsBothCountersInOrder() {
        ExperimentFixture f;
        f.state().fixedMoveCount = 3;
        f.state().freeMoveCount = 12;
        f.experiment.refreshCounters();
        // Comparing the whole list fixes the order and also rules out further writes.
        QCOMPARE(f.controls.writes,
                 (std::vector<std::string>{R"(Label11.Caption="3")", R"(Label15.Caption="12")"}));
    }

    void boundaryReportsAnythingThrownAndKeepsEarlierSteps() {
        CollectingReporter reporter;
        int stepsDone = 0;
        QVERIFY(runHandler(
            "ok", [&] { ++stepsDone; }, reporter));
        QVERIFY(!runHandler(
            "h",
            [&] {
                ++stepsDone;
                // An int is not a std::exception, so only a catch-all can stop it. The step before
                // the throw still counts, which makes two with the one from "ok".
                throw 42;
            },
            reporter));
        QCOMPARE(stepsDone, 2);
        QCOMPARE(reporter.messages.size(), std::size_t{1});
        QVERIFY(reporter.messages[0].starts_with("h: "));
    }
};

// No application object is needed, as no widget is created.
QTEST_APPLESS_MAIN(MoveCountersTest)
#include "move_counters_test.moc"
