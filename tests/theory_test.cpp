// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/exact.h"
#include "theory/free_lot_states.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"

#include <QTest>

#include <cmath>

using namespace theory;

Q_DECLARE_METATYPE(theory::LaneRule)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<theory::ReplayRow>)

namespace {

constexpr double tolerance = 1e-12;

bool near(double a, double b) { return std::abs(a - b) <= tolerance; }

std::string describe(const std::vector<double>& values) {
    std::string text;
    for (double v : values)
        text += std::to_string(v) + " ";
    return text;
}

} // namespace

class TheoryTest : public QObject {
    Q_OBJECT

private slots:
    // Two rolls: the second car is blocked in the fixed lot when the first stands in front
    // of it in its lane, 6 of the 36 ordered pairs. Three rolls, fixed: enumerated by hand
    // over the 216 sequences. The free lot can only pay on the third roll, when the first
    // car leaves from behind the second; only `left` always, and `random` half the time,
    // puts the second car behind the first.
    void smallCases_data() {
        QTest::addColumn<int>("rolls");
        QTest::addColumn<int>("policy");
        QTest::addColumn<std::vector<double>>("expected");
        for (Policy policy : policies) {
            const QByteArray name(policyName(policy).data(),
                                  static_cast<qsizetype>(policyName(policy).size()));
            QTest::newRow(("1 roll, " + name).constData())
                << 1 << static_cast<int>(policy) << std::vector<double>{1, 0};
            const std::vector<double> two = policy == Policy::Fixed
                                                ? std::vector<double>{5.0 / 6, 1.0 / 6, 0}
                                                : std::vector<double>{1, 0, 0};
            QTest::newRow(("2 rolls, " + name).constData()) << 2 << static_cast<int>(policy) << two;
        }
        QTest::newRow("3 rolls, fixed") << 3 << static_cast<int>(Policy::Fixed)
                                        << std::vector<double>{67.0 / 108, 1.0 / 3, 5.0 / 108, 0};
        QTest::newRow("3 rolls, free-left") << 3 << static_cast<int>(Policy::FreeLeft)
                                            << std::vector<double>{31.0 / 36, 5.0 / 36, 0, 0};
        QTest::newRow("3 rolls, free-fewer")
            << 3 << static_cast<int>(Policy::FreeFewer) << std::vector<double>{1, 0, 0, 0};
        QTest::newRow("3 rolls, free-random") << 3 << static_cast<int>(Policy::FreeRandom)
                                              << std::vector<double>{67.0 / 72, 5.0 / 72, 0, 0};
        QTest::newRow("3 rolls, free-best")
            << 3 << static_cast<int>(Policy::FreeBest) << std::vector<double>{1, 0, 0, 0};
    }
    void smallCases() {
        QFETCH(int, rolls);
        QFETCH(int, policy);
        QFETCH(std::vector<double>, expected);
        const ExactResults results = exactResults(rolls, 1);
        const std::vector<double>& got =
            results.distribution(static_cast<Policy>(policy)).probability;
        QCOMPARE(got.size(), expected.size());
        for (std::size_t m = 0; m < got.size(); ++m)
            QVERIFY2(near(got[m], expected[m]),
                     (describe(got) + "vs " + describe(expected)).c_str());
    }

    void smallComparisons_data() {
        QTest::addColumn<int>("rolls");
        QTest::addColumn<LaneRule>("rule");
        QTest::addColumn<std::vector<double>>("expected"); // fixed more, equal, free more
        for (LaneRule rule : laneRules) {
            const std::string name(policyName(freePolicy(rule)));
            QTest::newRow(("1 roll, " + name).c_str()) << 1 << rule << std::vector<double>{0, 1, 0};
            QTest::newRow(("2 rolls, " + name).c_str())
                << 2 << rule << std::vector<double>{1.0 / 6, 5.0 / 6, 0};
        }
        QTest::newRow("3 rolls, free-left")
            << 3 << LaneRule::Left << std::vector<double>{35.0 / 108, 16.0 / 27, 1.0 / 12};
        QTest::newRow("3 rolls, free-fewer")
            << 3 << LaneRule::Fewer << std::vector<double>{41.0 / 108, 67.0 / 108, 0};
        QTest::newRow("3 rolls, free-random")
            << 3 << LaneRule::Random << std::vector<double>{19.0 / 54, 131.0 / 216, 1.0 / 24};
        QTest::newRow("3 rolls, free-best")
            << 3 << LaneRule::Best << std::vector<double>{41.0 / 108, 67.0 / 108, 0};
    }
    void smallComparisons() {
        QFETCH(int, rolls);
        QFETCH(LaneRule, rule);
        QFETCH(std::vector<double>, expected);
        const Comparison c = compare(rule, rolls, BestLane(rolls));
        const std::vector<double> got{c.fixedMore, c.equal, c.freeMore};
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY2(near(got[i], expected[i]),
                     (describe(got) + "vs " + describe(expected)).c_str());
    }

    // Every arrangement of six cars in two lanes of three is reachable from the empty lot,
    // and renaming each car to its twin in the other fixed lane is a true symmetry: mirrored
    // states pay the same moves on mirrored faces and step to mirrored states.
    void arrangementsAndTheirMirrors() {
        const FreeLotStates& states = FreeLotStates::all();
        QCOMPARE(states.size(), 3823);
        QCOMPARE(states.mirror(FreeLotStates::emptyIndex), FreeLotStates::emptyIndex);
        auto twin = [](int car) { return car % 2 == 1 ? car + 1 : car - 1; };
        for (int s = 0; s < states.size(); ++s) {
            const int m = states.mirror(s);
            QCOMPARE(states.mirror(m), s);
            for (int face = 1; face <= cars; ++face) {
                const auto& step = states.transition(s, face);
                const auto& mirrored = states.transition(m, twin(face));
                QCOMPARE(mirrored.fixedMoves, step.fixedMoves);
                QCOMPARE(mirrored.freeMoves, step.freeMoves);
                QCOMPARE(mirrored.laneChoice, step.laneChoice);
                QCOMPARE(int{mirrored.next[0]}, states.mirror(step.next[0]));
                QCOMPARE(int{mirrored.next[1]}, states.mirror(step.next[1]));
            }
        }
    }

    void everythingSumsToOne_data() {
        QTest::addColumn<int>("rolls");
        for (int rolls : {1, 7, 40, 101, 200})
            QTest::addRow("%d rolls", rolls) << rolls;
    }
    void everythingSumsToOne() {
        QFETCH(int, rolls);
        const ExactResults results = exactResults(rolls);
        for (Policy policy : policies) {
            const std::vector<double>& p = results.distribution(policy).probability;
            QCOMPARE(static_cast<int>(p.size()), rolls + 1);
            double sum = 0.0;
            for (double x : p) {
                QVERIFY(x >= 0.0);
                sum += x;
            }
            QVERIFY2(std::abs(sum - 1.0) < 1e-12, policyName(policy).data());
        }
        for (LaneRule rule : laneRules) {
            const Comparison& c = results.comparison(rule);
            QVERIFY(c.fixedMore >= 0 && c.equal >= 0 && c.freeMore >= 0);
            QVERIFY(std::abs(c.fixedMore + c.equal + c.freeMore - 1.0) < 1e-12);
        }
    }

    // No rule may beat the one that minimises the expected moves, and its mean is what its
    // own decision table expects.
    void bestIsNeverWorse() {
        for (int rolls = minRolls; rolls <= maxRolls; ++rolls) {
            const BestLane best(rolls);
            const double bestMean = freeDistribution(LaneRule::Best, rolls, best).mean();
            QVERIFY(std::abs(bestMean - best.expectedMoves(0, rolls)) < 1e-9);
            for (LaneRule rule : {LaneRule::Left, LaneRule::Fewer, LaneRule::Random})
                QVERIFY2(bestMean <= freeDistribution(rule, rolls, best).mean() + 1e-9,
                         qPrintable(QStringLiteral("%1 rolls, %2")
                                        .arg(rolls)
                                        .arg(policyName(freePolicy(rule)).data())));
        }
    }

    void replays_data() {
        QTest::addColumn<std::vector<int>>("faces");
        QTest::addColumn<std::vector<ReplayRow>>("rows");
        // Car 3 parks behind car 1 in the fixed lot; in the free lot car 1 is stuck only if
        // car 3 went into its lane.
        QTest::newRow("the lane choice decides")
            << std::vector<int>{1, 3, 1}
            << std::vector<ReplayRow>{{1, 1, 0, 0, 0}, {2, 3, 1, 0, 0}, {3, 1, 1, 0, 1}};
        QTest::newRow("one car in and out")
            << std::vector<int>{5, 5, 5}
            << std::vector<ReplayRow>{{1, 5, 0, 0, 0}, {2, 5, 0, 0, 0}, {3, 5, 0, 0, 0}};
        // With the lot full, car 1 came first into its lane and stands deepest, whatever
        // the choices were.
        QTest::newRow("a full lot leaves no choice")
            << std::vector<int>{1, 2, 3, 4, 5, 6, 1}
            << std::vector<ReplayRow>{{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 3, 1, 0, 0},
                                      {4, 4, 2, 0, 0}, {5, 5, 3, 0, 0}, {6, 6, 4, 0, 0},
                                      {7, 1, 4, 1, 1}};
        // Car 6 leaves first from the back of the right lane, then car 2 from its front.
        QTest::newRow("fixed pays on the way out too")
            << std::vector<int>{6, 2, 6, 2}
            << std::vector<ReplayRow>{
                   {1, 6, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 6, 1, 0, 1}, {4, 2, 1, 0, 1}};
    }
    void replays() {
        QFETCH(std::vector<int>, faces);
        QFETCH(std::vector<ReplayRow>, rows);
        const std::vector<ReplayRow> got = replay(faces);
        QCOMPARE(got.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(got[i].roll, rows[i].roll);
            QCOMPARE(got[i].face, rows[i].face);
            QCOMPARE(got[i].fixed, rows[i].fixed);
            QCOMPARE(got[i].freeLeast, rows[i].freeLeast);
            QCOMPARE(got[i].freeMost, rows[i].freeMost);
        }
    }

    void parsingFaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("faces"); // empty: refused
        QTest::newRow("as the record copies it") << "3,5,1" << std::vector<int>{3, 5, 1};
        QTest::newRow("blanks around commas") << " 6 , 2,4 \n" << std::vector<int>{6, 2, 4};
        QTest::newRow("one face") << "4" << std::vector<int>{4};
        QTest::newRow("empty") << "" << std::vector<int>{};
        QTest::newRow("only blanks") << "  " << std::vector<int>{};
        QTest::newRow("seven") << "3,7" << std::vector<int>{};
        QTest::newRow("zero") << "0" << std::vector<int>{};
        QTest::newRow("two digits") << "12" << std::vector<int>{};
        QTest::newRow("trailing comma") << "1,2," << std::vector<int>{1, 2};
        QTest::newRow("double comma") << "1,,2" << std::vector<int>{};
        QTest::newRow("letter") << "1,a" << std::vector<int>{};
    }
    void parsingFaces() {
        QFETCH(QString, text);
        QFETCH(std::vector<int>, faces);
        std::string error;
        const auto parsed = parseFaces(text.toStdString(), error);
        if (faces.empty()) {
            QVERIFY(!parsed);
            QVERIFY(!error.empty());
        } else {
            QVERIFY2(parsed, error.c_str());
            QCOMPARE(*parsed, faces);
        }
    }

    // The simulation plays the same rules: its means lie close to the exact ones, and its
    // interval is 1.96 standard errors of the exact spread wide.
    void simulationAgreesWithExact_data() {
        QTest::addColumn<int>("rolls");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("40 rolls, seed 1") << 40 << quint64{1};
        QTest::newRow("40 rolls, seed 2026") << 40 << quint64{2026};
        QTest::newRow("7 rolls, seed 99") << 7 << quint64{99};
    }
    void simulationAgreesWithExact() {
        QFETCH(int, rolls);
        QFETCH(quint64, seed);
        const std::int64_t experiments = 40000;
        const SimulationResult simulated = simulate({rolls, experiments, seed, 2});
        const ExactResults exact = exactResults(rolls);
        QVERIFY(!simulated.cancelled);
        for (Policy policy : policies) {
            const PolicySummary& s = simulated.summary(policy);
            const Distribution& d = exact.distribution(policy);
            const double mean = d.mean();
            double variance = 0.0;
            for (std::size_t m = 0; m < d.probability.size(); ++m)
                variance += d.probability[m] * std::pow(static_cast<double>(m) - mean, 2);
            const double halfWidth = (s.ci95High - s.ci95Low) / 2;
            const double expectedHalfWidth =
                1.96 * std::sqrt(variance / static_cast<double>(experiments));
            const QByteArray name(policyName(policy).data());
            QVERIFY2(std::abs(s.mean - (s.ci95Low + s.ci95High) / 2) < 1e-9, name);
            QVERIFY2(std::abs(halfWidth / expectedHalfWidth - 1.0) < 0.05, name);
            // Two half-widths: about four standard errors, so a fault shows and chance
            // hardly ever does.
            QVERIFY2(std::abs(s.mean - mean) < 2 * halfWidth, name);
            std::int64_t total = 0;
            for (std::int64_t count : s.histogram)
                total += count;
            QCOMPARE(total, experiments);
        }
    }

    void simulationDoesNotDependOnThreads() {
        const SimulationRequest one{40, 3 * simulationBlock + 17, 12345, 1};
        SimulationRequest eight = one;
        eight.threads = 8;
        const SimulationResult a = simulate(one);
        const SimulationResult b = simulate(eight);
        for (Policy policy : policies)
            QVERIFY(a.summary(policy) == b.summary(policy));
        SimulationRequest otherSeed = one;
        otherSeed.seed = 54321;
        QVERIFY(!(simulate(otherSeed).summary(Policy::Fixed) == a.summary(Policy::Fixed)));
    }

    void simulationReportsProgressAndStops() {
        SimulationProgress progress;
        const SimulationResult done = simulate({10, 2 * simulationBlock + 1, 3, 2}, &progress);
        QVERIFY(!done.cancelled);
        QCOMPARE(progress.experimentsDone.load(), 2 * simulationBlock + 1);

        SimulationProgress cancelled;
        cancelled.cancel = true;
        const SimulationResult stopped = simulate({10, 100 * simulationBlock, 3, 2}, &cancelled);
        QVERIFY(stopped.cancelled);
        QCOMPARE(cancelled.experimentsDone.load(), std::int64_t{0});
    }
};

QTEST_GUILESS_MAIN(TheoryTest)
#include "theory_test.moc"
