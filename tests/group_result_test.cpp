// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// A group's result as the line the teacher gets and as the companion's address, both composed
// once for the page and the desktop.
#include "support/recording_view.h"
#include "ui/session/group_result.h"

#include <QTest>

#include <string>

namespace {

// Builds a result by hand, so that a row can pair counts and faces freely, even ones that no
// played session would give together.
GroupResult result(std::string group, int rolls, int fixed, int free, std::string faces) {
    GroupResult r;
    r.group = std::move(group);
    r.rolls = rolls;
    r.fixed = fixed;
    r.free = free;
    r.faces = std::move(faces);
    return r;
}

} // namespace

// Qt Test runs a private slot once per row of the slot of the same name ending in _data, and one
// without such a partner once.
class GroupResultTest : public QObject {
    Q_OBJECT

private slots:
    // Fields are parted by an ideographic space, while an ordinary space stands inside a field, as
    // in "3 回". Changing either kind breaks these comparisons.
    void lineHasItsFieldsInOrder_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("rolls");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("free");
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("line");
        QTest::newRow("named, with its link") << "1班" << 3 << 2 << 1 << "3,5,1"
                                              << "https://school.example/p/companion.html#x"
                                              << "1班　3 回　固定 2　固定しない 1　記録 "
                                                 "3,5,1　https://school.example/p/companion.html#x";
        // An empty name or link takes its separator with it, so the line neither starts nor ends
        // with a blank. Counts of 0 are still written.
        QTest::newRow("no name, no link") << "" << 1 << 0 << 0 << "6"
                                          << ""
                                          << "1 回　固定 0　固定しない 0　記録 6";
        // Without faces the label 記録 goes too, instead of standing there with nothing after it.
        QTest::newRow("nothing rolled yet: no record") << "" << 0 << 0 << 0 << ""
                                                       << ""
                                                       << "0 回　固定 0　固定しない 0";
        // Two faces beside 40 rolls: the line prints the count it is given and does not work it
        // out from the faces.
        QTest::newRow("two-digit counts") << "3組A" << 40 << 16 << 7 << "1,2"
                                          << ""
                                          << "3組A　40 回　固定 16　固定しない 7　記録 1,2";
    }
    void lineHasItsFieldsInOrder() {
        QFETCH(QString, group);
        QFETCH(int, rolls);
        QFETCH(int, fixed);
        QFETCH(int, free);
        QFETCH(QString, faces);
        QFETCH(QString, link);
        QFETCH(QString, line);
        const GroupResult r = result(group.toStdString(), rolls, fixed, free, faces.toStdString());
        QCOMPARE(QString::fromStdString(resultLine(r, link.toStdString())), line);
    }

    // The group comes last and is percent-encoded as UTF-8: 班 is the bytes E7 8F AD, hence
    // %E7%8F%AD. The commas between faces stay as they are.
    void addressCarriesEveryKnownField_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("rolls");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("free");
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("address");
        QTest::newRow("named")
            << "1班" << 3 << 2 << 1 << "3,5,1"
            << "companion.html#faces=3,5,1&rolls=3&fixed=2&free=1&group=1%E7%8F%AD";
        QTest::newRow("no name: no group field")
            << "" << 10 << 4 << 3 << "1,2,3,4,5,6,1,2,3,4"
            << "companion.html#faces=1,2,3,4,5,6,1,2,3,4&rolls=10&fixed=4&free=3";
        // Here a count of 0 rolls is left out along with the faces, unlike in the line, which
        // still says "0 回"; fixed and free stay at 0.
        QTest::newRow("nothing rolled: counts only") << "" << 0 << 0 << 0 << ""
                                                     << "companion.html#fixed=0&free=0";
        // Left bare, & would end the field early and the rest of the name would be read as another
        // one. The space becomes %20, not a plus sign.
        QTest::newRow("characters of an address in the name")
            << "A&B=C #1" << 1 << 0 << 1 << "2"
            << "companion.html#faces=2&rolls=1&fixed=0&free=1&group=A%26B%3DC%20%231";
        QTest::newRow("unreserved characters stay")
            << "a-b.c_d~9" << 1 << 0 << 0 << "4"
            << "companion.html#faces=4&rolls=1&fixed=0&free=0&group=a-b.c_d~9";
    }
    void addressCarriesEveryKnownField() {
        QFETCH(QString, group);
        QFETCH(int, rolls);
        QFETCH(int, fixed);
        QFETCH(int, free);
        QFETCH(QString, faces);
        QFETCH(QString, address);
        const GroupResult r = result(group.toStdString(), rolls, fixed, free, faces.toStdString());
        QCOMPARE(QString::fromStdString(companionAddress(r)), address);
    }

    // An ideographic space parts the fields of the line, so one left inside a name would make it
    // look like two fields.
    void nameIsOneField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks at the ends") << "  1班\u3000"
                                            << "1班";
        QTest::newRow("an ideographic space inside") << "1班\u3000A"
                                                     << "1班 A";
        QTest::newRow("a run of blanks inside") << "a \t\n\u3000b"
                                                << "a b";
        // A name of blanks ends up empty, which the line and the address treat as no name.
        QTest::newRow("only blanks") << "\u3000 \t"
                                     << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void nameIsOneField() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(groupNameForLine(typed.toStdString())), name);
    }

    // From the experiment as played: the faces written, both counters, the rolls counted.
    void resultOfAnExperiment() {
        SessionFixture f;
        // floor(r * 6 + 1): 0.4 draws 3, 0.7 draws 5, 0.0 draws 1.
        f.random.values = {0.4f, 0.7f, 0.0f};
        // Command 4 starts the die and command 1 stops it, so a pass records one face, with no
        // timer tick needed.
        for (int i = 0; i < 3; ++i) {
            f.session.click(command(4));
            f.session.click(command(1));
        }
        f.session.click(command(11)); // fixed ↑ twice, free ↑ once
        f.session.click(command(11));
        f.session.click(command(14));
        const GroupResult r = GroupResult::of(f.session.experiment(), " 2班 ");
        QCOMPARE(r.group, std::string("2班"));
        // The session's own rollCount starts at 1 and would stand at 4 here; the result gives the
        // rolls made.
        QCOMPARE(r.rolls, 3);
        QCOMPARE(r.fixed, 2);
        QCOMPARE(r.free, 1);
        QCOMPARE(r.faces, std::string("3,5,1"));
        // Empties the view of what the clicks above sent it, so that the next take holds the copy
        // alone.
        f.view.take();
        f.session.copyResult("2班");
        QCOMPARE(f.view.take(),
                 std::vector<std::string>{"clipboard 2班　3 回　固定 2　固定しない 1　記録 3,5,1"});
    }

    // All 40 cells written: the record is full and the count stays at 40.
    void fullRecordCountsForty() {
        SessionFixture f;
        // One value serves all forty draws: 0.99 * 6 + 1 is 6.94, a 6.
        f.random.values = {0.99f};
        for (int i = 0; i < 40; ++i) {
            f.session.click(command(4));
            f.session.click(command(1));
        }
        const GroupResult r = GroupResult::of(f.session.experiment(), "");
        QCOMPARE(r.rolls, 40);
        // Forty one-digit faces and the 39 commas between them: 79 characters.
        QCOMPARE(r.faces.size(), std::size_t{40 * 2 - 1});
    }
};

// No application object is created: these tests need neither a window nor an event loop.
QTEST_APPLESS_MAIN(GroupResultTest)
#include "group_result_test.moc"
