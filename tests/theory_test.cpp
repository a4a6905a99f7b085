// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/block_stream.h"
#include "theory/exact.h"
#include "theory/free_lot_states.h"
#include "theory/joint_rows.h"
#include "theory/monte_carlo.h"
#include "theory/replay.h"
#include "theory/simulation_tables.h"
#include "theory/student_t.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <set>

using namespace theory;

Q_DECLARE_METATYPE(theory::LaneRule)
Q_DECLARE_METATYPE(theory::Lane)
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

    // `fewer` and `best` send a car left when the lanes are as good; `fewer` right only when
    // the right lane holds fewer cars.
    void tiesGoLeft_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<LaneRule>("rule");
        QTest::addColumn<Lane>("lane");
        QTest::newRow("fewer, empty lot") << 0 << 0 << 40 << LaneRule::Fewer << Lane::Left;
        QTest::newRow("fewer, one each") << 1 << 1 << 40 << LaneRule::Fewer << Lane::Left;
        QTest::newRow("fewer, two each") << 2 << 2 << 40 << LaneRule::Fewer << Lane::Left;
        QTest::newRow("fewer, right has fewer") << 2 << 1 << 40 << LaneRule::Fewer << Lane::Right;
        QTest::newRow("fewer, left has fewer") << 0 << 2 << 40 << LaneRule::Fewer << Lane::Left;
        // Lanes that mirror each other are equally good.
        QTest::newRow("best, empty lot") << 0 << 0 << 40 << LaneRule::Best << Lane::Left;
        QTest::newRow("best, one each") << 1 << 1 << 40 << LaneRule::Best << Lane::Left;
        QTest::newRow("best, two each") << 2 << 2 << 7 << LaneRule::Best << Lane::Left;
        // On the last roll nothing later can cost a move, whatever the lot.
        QTest::newRow("best, last roll, right empty")
            << 2 << 0 << 1 << LaneRule::Best << Lane::Left;
        // Otherwise a third car in front of two would block both.
        QTest::newRow("best, right empty") << 2 << 0 << 40 << LaneRule::Best << Lane::Right;
    }
    void tiesGoLeft() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, remaining);
        QFETCH(LaneRule, rule);
        QFETCH(Lane, lane);
        const FreeLot lot = lotOfShape(left * (laneDepth + 1) + right);
        QCOMPARE(lot.count(Lane::Left), left);
        QCOMPARE(lot.count(Lane::Right), right);
        const LaneBranches branches = laneBranches(rule, lot, remaining, BestLane(40));
        QCOMPARE(branches.count, 1);
        QCOMPARE(branches.lanes[0], lane);
    }

    // At most k moves counts k itself. Three rolls, fixed bays: no move in 67/108 of the
    // 216 sequences, one in 1/3; packed from the back, left lane first, no move unless the
    // first car leaves from behind the second: 1 - 5/36 = 31/36.
    void atMostIncludesTheCount() {
        const ExactResults results = exactResults(3, 1);
        const Distribution& fixed = results.distribution(Policy::Fixed);
        QVERIFY(near(fixed.atMost(-1), 0.0));
        QVERIFY(near(fixed.atMost(0), 67.0 / 108));
        QVERIFY(near(fixed.atMost(1), 103.0 / 108));
        QVERIFY(near(fixed.atMost(2), 1.0));
        QVERIFY(near(fixed.atMost(3), 1.0));
        QVERIFY(near(results.distribution(Policy::FreeLeft).atMost(0), 31.0 / 36));
        QVERIFY(near(results.distribution(Policy::FreeLeft).atMost(1), 1.0));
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

    // The simulation's packed entries, field by field as laid out: a free-lot entry holds the
    // next row in bits 0-15, the move in bit 16, the shape in 17-20 and the `fewer` lane in
    // 21; a fixed-lot entry the next row in bits 0-11 and the move in bit 12; the five
    // counts take twelve bits each.
    void packedSimulationEntries() {
        QCOMPARE(FreeEntry::pack(0, 1, 0, 0), 0x10000u);
        QCOMPARE(FreeEntry::pack(0, 0, 15, 0), 0x1E0000u);
        QCOMPARE(FreeEntry::pack(0, 0, 0, 1), 0x200000u);
        const std::uint32_t widest = FreeEntry::pack(3822 * 12, 1, 15, 1);
        QCOMPARE(widest, 0x3FB328u);
        QCOMPARE(FreeEntry::row(widest), 45864u);
        QCOMPARE(FreeEntry::moved(widest), 1u);
        QCOMPARE(FreeEntry::shape(widest), 15u);
        QCOMPARE(FreeEntry::fewerLane(widest), 1u);
        QCOMPARE(FixedEntry::pack(63 * 6, 1), std::uint16_t{0x117A});
        QCOMPARE(FixedEntry::row(0x117A), 378u);
        QCOMPARE(FixedEntry::moved(0x117A), 1u);

        // 200 rolls: fixed pays every time, `left` never, `fewer` all but once, `random`
        // once, `best` every time; no count spills into its neighbour.
        MoveCounts counts;
        const std::uint32_t paid = FreeEntry::pack(0, 1, 0, 0), free = FreeEntry::pack(0, 0, 0, 0);
        for (int r = 0; r < 200; ++r)
            counts.word += MoveCounts::movedInto<Policy::Fixed, 12>(FixedEntry::pack(0, 1)) |
                           MoveCounts::movedInto<Policy::FreeLeft, 16>(free) |
                           MoveCounts::movedInto<Policy::FreeFewer, 16>(r == 7 ? free : paid) |
                           MoveCounts::movedInto<Policy::FreeRandom, 16>(r == 7 ? paid : free) |
                           MoveCounts::movedInto<Policy::FreeBest, 16>(paid);
        QCOMPARE(counts.word, std::uint64_t{0x0C8'001'0C7'000'0C8});
        QCOMPARE(counts.count(Policy::Fixed), 200u);
        QCOMPARE(counts.count(Policy::FreeLeft), 0u);
        QCOMPARE(counts.count(Policy::FreeFewer), 199u);
        QCOMPARE(counts.count(Policy::FreeRandom), 1u);
        QCOMPARE(counts.count(Policy::FreeBest), 200u);

        const FreeLotStates& states = FreeLotStates::all();
        const SimulationTables tables(40);
        // The empty lot, car 3 sent right: it stands alone in the right lane (shape: no car
        // left, one right), nothing moved, and `fewer` then sends the next car left.
        FreeLot three;
        three.cars[1][0] = 3;
        three.counts = {0, 1};
        const std::uint32_t arrive = tables.free[FreeLotStates::emptyIndex * 12 + (3 - 1) * 2 + 1];
        QCOMPARE(FreeEntry::row(arrive), static_cast<unsigned>(states.index(three)) * 12);
        QCOMPARE(FreeEntry::moved(arrive), 0u);
        QCOMPARE(FreeEntry::shape(arrive), 1u);
        QCOMPARE(FreeEntry::fewerLane(arrive), 0u);
        // Car 1 deep in the left lane with car 3 in front of it: car 1 leaves with a move,
        // car 3 is left alone on the left (shape 4), and `fewer` sends the next car right.
        FreeLot oneThree;
        oneThree.cars[0] = {1, 3, 0};
        oneThree.counts = {2, 0};
        FreeLot leftThree;
        leftThree.cars[0][0] = 3;
        leftThree.counts = {1, 0};
        const std::uint32_t leave =
            tables.free[static_cast<std::size_t>(states.index(oneThree)) * 12 + (1 - 1) * 2];
        QCOMPARE(FreeEntry::row(leave), static_cast<unsigned>(states.index(leftThree)) * 12);
        QCOMPARE(FreeEntry::moved(leave), 1u);
        QCOMPARE(FreeEntry::shape(leave), 4u);
        QCOMPARE(FreeEntry::fewerLane(leave), 1u);
        // Fixed bays: car 3 arrives behind car 1 (parked set 1 to 5) at the cost of a move.
        QCOMPARE(tables.fixed[1 * 6 + 3 - 1], FixedEntry::pack(5 * 6, 1));
        // With one roll left no lane can cost anything later: ties go left.
        QCOMPARE(tables.bestGoesRight[1], 0u);
    }

    // The comparison's rows: the open d after t of n rolls, and where each entry lies.
    void comparisonRowLayout() {
        auto bounds = [](int t, int rolls) {
            const DifferenceBounds b = DifferenceBounds::after(t, rolls);
            return std::pair{b.lowest, b.highest};
        };
        QCOMPARE(bounds(0, 40), (std::pair{0, 0}));
        QCOMPARE(bounds(10, 40), (std::pair{5, 10})); // d >= -10/2, d <= 10 rolls
        QCOMPARE(bounds(35, 40), (std::pair{5, 5}));  // 5 to come; (6 + 5) / 2
        QCOMPARE(bounds(39, 40), (std::pair{1, 3}));  // 1 to come; (6 + 1) / 2
        QCOMPARE(bounds(40, 40), (std::pair{0, 3}));
        const RowLayout layout = RowLayout::around(DifferenceBounds::after(10, 40));
        QCOMPARE(layout.width, 18); // d from -6 to 11
        QCOMPARE(layout.centre, 6);
        QCOMPARE(layout.at(2, -6), std::size_t{36});
        QCOMPARE(layout.at(2, 11), std::size_t{53});
        // A roll carries d one step at most, so the next open entries always lie in the rows
        // laid out around the present bounds.
        for (int rolls = minRolls; rolls <= maxRolls; ++rolls)
            for (int t = 0; t < rolls; ++t) {
                const DifferenceBounds now = DifferenceBounds::after(t, rolls);
                const DifferenceBounds next = DifferenceBounds::after(t + 1, rolls);
                const RowLayout rows = RowLayout::around(now);
                QVERIFY(rows.centre - next.lowest >= 0);
                QVERIFY(rows.centre + next.highest <= rows.width - 1);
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

    // Neighbouring seeds must not hand out the same streams shifted by a block, as they would
    // were a block's stream made from seed + block or seed xor block.
    void seedsShareNoBlock_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {quint64{0}, quint64{1}, quint64{2026}, quint64{1} << 63})
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    }
    void seedsShareNoBlock() {
        QFETCH(quint64, seed);
        constexpr std::uint64_t blocks = 4096;
        auto start = [](std::uint64_t s, std::uint64_t block) {
            BlockStream stream(s, block);
            const std::uint64_t first = stream.next();
            return std::pair{first, stream.next()};
        };
        std::set<std::pair<std::uint64_t, std::uint64_t>> starts;
        for (std::uint64_t b = 0; b < blocks; ++b)
            starts.insert(start(seed, b));
        QCOMPARE(starts.size(), std::size_t{blocks});
        for (std::uint64_t b = 0; b < blocks; ++b)
            QVERIFY2(!starts.contains(start(seed ^ 1, b)), qPrintable(QString::number(b)));
    }

    // The interval of a few classes, worked out again from their histogram: the sample
    // variance divides by n - 1, and Student's t for n - 1 degrees of freedom is tan(0.475π)
    // for one and 0.95 / √(2 · 0.975 · 0.025) for two.
    void intervalOfAFewClasses_data() {
        QTest::addColumn<int>("experiments");
        QTest::addColumn<double>("t");
        QTest::newRow("2 classes") << 2 << std::tan(0.475 * std::numbers::pi);
        QTest::newRow("3 classes") << 3 << 0.95 / std::sqrt(2 * 0.975 * 0.025);
    }
    void intervalOfAFewClasses() {
        QFETCH(int, experiments);
        QFETCH(double, t);
        const SimulationResult result = simulate({40, experiments, 5, 1});
        int spread = 0;
        for (Policy policy : policies) {
            const PolicySummary& s = result.summary(policy);
            double sum = 0.0, squares = 0.0;
            for (std::size_t m = 0; m < s.histogram.size(); ++m) {
                sum += static_cast<double>(s.histogram[m] * static_cast<std::int64_t>(m));
                squares += static_cast<double>(s.histogram[m] * static_cast<std::int64_t>(m * m));
            }
            const double n = experiments;
            const double mean = sum / n;
            const double variance = (squares - n * mean * mean) / (n - 1);
            spread += variance > 0.0 ? 1 : 0;
            const QByteArray name(policyName(policy).data());
            QVERIFY2(std::abs(s.mean - mean) < 1e-12, name);
            QVERIFY2(std::abs(s.ci95High - (mean + t * std::sqrt(variance / n))) < 1e-9, name);
            QVERIFY2(std::abs(s.ci95Low - std::max(0.0, mean - t * std::sqrt(variance / n))) < 1e-9,
                     name);
        }
        QVERIFY2(spread > 0, "the classes all counted alike: pick another seed");
    }

    // Two classes of two rolls, one counting a move for fixed bays and one none: mean 1/2,
    // sample variance 1/2, standard error 1/2, so 1/2 ± 12.7062 · 1/2. No count is below 0,
    // and neither is the lower end shown.
    void aLowerEndBelowZeroIsZero() {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const SimulationResult result = simulate({2, 2, seed, 1});
            const PolicySummary& s = result.summary(Policy::Fixed);
            if (s.histogram != std::vector<std::int64_t>{1, 1, 0})
                continue;
            QCOMPARE(s.mean, 0.5);
            QCOMPARE(s.ci95Low, 0.0);
            QVERIFY(std::abs(s.ci95High - (0.5 + 12.706204736174707 * 0.5)) < 1e-9);
            return;
        }
        QFAIL("no seed up to 200 gave counts 0 and 1");
    }

    void studentsT_data() {
        QTest::addColumn<qint64>("degrees");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("within");
        QTest::newRow("1, Cauchy") << qint64{1} << std::tan(0.475 * std::numbers::pi) << 1e-12;
        QTest::newRow("2") << qint64{2} << 0.95 / std::sqrt(2 * 0.975 * 0.025) << 1e-12;
        // The printed tables, to their three decimals.
        QTest::newRow("3") << qint64{3} << 3.182 << 5e-4;
        QTest::newRow("10") << qint64{10} << 2.228 << 5e-4;
        QTest::newRow("29") << qint64{29} << 2.045 << 5e-4;
        QTest::newRow("120") << qint64{120} << 1.980 << 5e-4;
        QTest::newRow("1000") << qint64{1000} << 1.962 << 5e-4;
        QTest::newRow("1001") << qint64{1001} << 1.962 << 5e-4;
        QTest::newRow("a billion") << qint64{1'000'000'000} << 1.959964 << 1e-6;
    }
    void studentsT() {
        QFETCH(qint64, degrees);
        QFETCH(double, t);
        QFETCH(double, within);
        QVERIFY2(std::abs(studentT975(degrees) - t) <= within,
                 qPrintable(QString::number(studentT975(degrees), 'g', 17)));
    }

    // Where the closed form (up to 1000 degrees) hands over to the expansion the factor keeps
    // falling smoothly: its second difference there is that of the closed form just before
    // (about 4.8e-9), far finer than an error of either would allow.
    void studentsTIsSmoothAtTheHandOver() {
        auto secondDifference = [](qint64 n) {
            return studentT975(n - 1) - 2 * studentT975(n) + studentT975(n + 1);
        };
        QVERIFY(studentT975(1000) > studentT975(1001));
        const double closed = secondDifference(998), across = secondDifference(1000);
        QVERIFY2(closed > 4e-9 && closed < 6e-9, qPrintable(QString::number(closed)));
        QVERIFY2(std::abs(across - closed) < 1e-10, qPrintable(QString::number(across - closed)));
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
