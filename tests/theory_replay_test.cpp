// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/replay.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <set>

using namespace theory;

namespace {

// The lot as the class sees it, written out again for this test: two lanes, deepest car
// first, at most three cars each.
using Lanes = std::array<std::vector<int>, 2>;

// Every way the cars waiting beside the lot can go back, one at a time in any order, each
// to the back of either lane with room.
void putBack(const Lanes& lanes, std::vector<int> waiting, std::vector<Lanes>& out) {
    if (waiting.empty()) {
        out.push_back(lanes);
        return;
    }
    for (std::size_t w = 0; w < waiting.size(); ++w)
        for (std::size_t lane = 0; lane < 2; ++lane) {
            if (lanes[lane].size() == 3)
                continue;
            Lanes next = lanes;
            next[lane].push_back(waiting[w]);
            std::vector<int> rest = waiting;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(w));
            putBack(next, rest, out);
        }
}

struct Brute {
    std::vector<int> fixed; // after each roll
    std::vector<int> least, most;
};

// Follows every play at once as the set of (lot, count so far) a class could be in.
Brute bruteForce(const std::vector<int>& faces) {
    Brute result;
    std::set<std::pair<Lanes, int>> now{{Lanes{}, 0}};
    std::array<bool, 7> parked{}; // the fixed bays, by car
    int fixed = 0;
    for (int face : faces) {
        // Fixed bays: k - 2 and k - 4 stand between bay k and the road.
        bool blocked = false;
        for (int bay = face - 2; bay >= 1; bay -= 2)
            blocked = blocked || parked[static_cast<std::size_t>(bay)];
        fixed += blocked ? 1 : 0;
        parked[static_cast<std::size_t>(face)] = !parked[static_cast<std::size_t>(face)];
        result.fixed.push_back(fixed);

        std::set<std::pair<Lanes, int>> next;
        for (const auto& [lanes, count] : now) {
            std::vector<Lanes> outcomes;
            int cost = 0;
            bool found = false;
            for (std::size_t lane = 0; lane < 2 && !found; ++lane) {
                const auto at = std::find(lanes[lane].begin(), lanes[lane].end(), face);
                if (at == lanes[lane].end())
                    continue;
                found = true;
                Lanes rest = lanes;
                const auto position = at - lanes[lane].begin();
                std::vector<int> aside(lanes[lane].begin() + position + 1, lanes[lane].end());
                rest[lane].resize(static_cast<std::size_t>(position));
                cost = aside.empty() ? 0 : 1;
                putBack(rest, aside, outcomes);
            }
            if (!found)
                putBack(lanes, {face}, outcomes);
            for (const Lanes& lanes2 : outcomes)
                next.insert({lanes2, count + cost});
        }
        now = std::move(next);
        int least = 1000, most = -1;
        for (const auto& state : now) {
            least = std::min(least, state.second);
            most = std::max(most, state.second);
        }
        result.least.push_back(least);
        result.most.push_back(most);
    }
    return result;
}

void compareWithBruteForce(const std::vector<int>& faces) {
    const std::vector<ReplayRow> rows = replay(faces);
    const Brute brute = bruteForce(faces);
    QCOMPARE(rows.size(), faces.size());
    for (std::size_t r = 0; r < faces.size(); ++r) {
        const QByteArray where = QByteArray::number(static_cast<int>(r) + 1);
        QVERIFY2(rows[r].fixed == brute.fixed[r], where);
        QVERIFY2(rows[r].freeLeast == brute.least[r], where);
        QVERIFY2(rows[r].freeMost == brute.most[r], where);
    }
}

} // namespace

class TheoryReplayTest : public QObject {
    Q_OBJECT

private slots:
    // Every record of five rolls, and with them every shorter one as their first rolls (five
    // is the fewest where putting the cars moved aside back freely changes a count).
    void everyShortRecord() {
        std::vector<int> faces(5, 1);
        for (;;) {
            compareWithBruteForce(faces);
            if (QTest::currentTestFailed()) {
                QString record;
                for (int f : faces)
                    record += QString::number(f);
                QFAIL(qPrintable("record " + record));
            }
            std::size_t i = 0;
            while (i < faces.size() && faces[i] == 6)
                faces[i++] = 1;
            if (i == faces.size())
                break;
            ++faces[i];
        }
    }

    // Longer records drawn at random, where cars are moved aside in twos and come back
    // into the other lane.
    void randomLongerRecords() {
        std::mt19937 random(20261218);
        std::uniform_int_distribution<int> die(1, 6);
        for (int record = 0; record < 40; ++record) {
            std::vector<int> faces(14);
            for (int& f : faces)
                f = die(random);
            compareWithBruteForce(faces);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Moved aside and back: cars 1, 3, 5 arrive, all into one lane; car 1 leaves from behind
    // both (one move), and 5 may go back first, deepest, so that it is stuck behind 3 when
    // called next: two moves. Bound to return to their lane in their order, car 5 would
    // stand in front again and leave freely: at most one move. Fixed bays: car 3 parks
    // behind car 1, car 5 behind both, and leaves from behind car 3.
    void carsMovedAsideComeBackInAnyOrder() {
        const std::vector<ReplayRow> rows = replay({1, 3, 5, 1, 5});
        QCOMPARE(rows[3], (ReplayRow{4, 1, 2, 0, 1}));
        QCOMPARE(rows[4], (ReplayRow{5, 5, 3, 0, 2}));
    }

    // A class's forty rolls: played in every way the rules allow, packing from the back
    // costs from 3 to 14 moves.
    void aClassRecord() {
        const std::vector<int> faces{3, 5, 1, 3, 6, 2, 5, 4, 4, 1, 6, 2, 2, 5, 3, 1, 6, 6, 4, 3,
                                     5, 2, 1, 1, 4, 6, 3, 2, 5, 5, 6, 4, 1, 3, 2, 6, 4, 5, 1, 3};
        const ReplayRow last = replay(faces).back();
        QCOMPARE(last.roll, 40);
        QCOMPARE(last.freeLeast, 3);
        QCOMPARE(last.freeMost, 14);
        QCOMPARE(last.fixed, bruteForce(faces).fixed.back());
    }
};

QTEST_GUILESS_MAIN(TheoryReplayTest)
#include "theory_replay_test.moc"
