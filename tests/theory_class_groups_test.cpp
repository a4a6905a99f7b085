// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/class_groups.h"
#include "theory/replay.h"

#include <QTest>

using namespace theory;

Q_DECLARE_METATYPE(std::vector<int>)

class TheoryClassGroupsTest : public QObject {
    Q_OBJECT

private slots:
    // A class of three rolls, pasted as teachers do: names, full-width digits and spaces, the
    // Japanese commas, tabs, a record as one string of digits, blank lines, and lines that
    // cannot be read. Worked by hand:
    //   1,3,1  car 3 parks behind car 1 in the fixed lot (1 move); packed, car 1 is stuck only
    //          if car 3 went into its lane: 0 to 1.
    //   555    car 5 in, out, in: nothing is ever in the way.
    //   6,2,6  car 2 parks in front of car 6 in the fixed lot, which then leaves (1 move);
    //          packed, car 6 is stuck only if car 2 joined its lane: 0 to 1.
    void aSmallClass() {
        const std::string text = "1班: 1、0\n"
                                 "\uFF12班\u3000\uFF12\uFF0C\uFF11\n" // ２班　２，１
                                 "3班 1,3,1\n"
                                 "\n"
                                 "4班\t0\t0\n"
                                 "\uFF15\uFF15\uFF15\r\n" // ５５５
                                 "   \n"
                                 "6,2,6,\n"
                                 "7班 0 1\n"
                                 "8班 1\n"
                                 "9班 4 0\n"
                                 "10班 1,7,2\n"
                                 "班 固定 詰める\n"
                                 "1,2,3,4";
        const PastedGroups pasted = parseGroups(text, 3);

        const std::vector<GroupResult> expected{
            {1, "1班", 1, 0, 0, {}},        {2, "2班", 2, 1, 1, {}},
            {3, "3班", 1, 0, 1, {1, 3, 1}}, {5, "4班", 0, 0, 0, {}},
            {6, "", 0, 0, 0, {5, 5, 5}},    {8, "", 1, 0, 1, {6, 2, 6}},
            {9, "7班", 0, 1, 1, {}},
        };
        QCOMPARE(pasted.groups.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(pasted.groups[i] == expected[i], qPrintable(QString::number(i)));

        const std::vector<std::pair<int, std::string>> errors{
            {10, "10 行目：固定と詰めるの二つのどかし回数か、サイコロの目の記録を書いてください。"},
            {11, "11 行目：どかし回数は 0 から 3 です（「4」）。"},
            {12, "12 行目：サイコロの目は 1 から 6 です（2 番目が「7」）。"},
            {13, "13 行目：「固定」は数ではありません。"},
            {14, "14 行目：記録の目は 3 個です（この行は 4 個）。"},
        };
        QCOMPARE(pasted.errors.size(), errors.size());
        for (std::size_t i = 0; i < errors.size(); ++i) {
            QCOMPARE(pasted.errors[i].line, errors[i].first);
            QCOMPARE(pasted.errors[i].message, errors[i].second);
        }

        // Seven groups: fixed 1+2+1+0+0+1+0 = 5; packed at least 0+1+0+0+0+0+1 = 2, at most
        // 0+1+1+0+0+1+1 = 4. Groups 1 and 2 counted more for fixed bays, 4 and 5 as many,
        // 7 fewer; the records 1,3,1 and 6,2,6 could go either way.
        const ExactResults exact = exactResults(3, 1);
        const ClassSummary summary = summarizeClass(pasted.groups, exact, LaneRule::Left);
        QCOMPARE(summary.groups, 7);
        QCOMPARE(summary.fixedMean, 5.0 / 7);
        QCOMPARE(summary.freeMeanLeast, 2.0 / 7);
        QCOMPARE(summary.freeMeanMost, 4.0 / 7);
        QCOMPARE(summary.fixedMore, 2);
        QCOMPARE(summary.equal, 2);
        QCOMPARE(summary.freeMore, 1);
        QCOMPARE(summary.undecided, 2);
        // Three rolls: fixed bays pay once with 1/3, twice with 5/108; packed, lanes filled
        // from the left, once with 5/36; fixed needs more on 35/108 of the rolls.
        QVERIFY(std::abs(summary.exactFixedMean - 46.0 / 108) < 1e-12);
        QVERIFY(std::abs(summary.exactFreeMean - 5.0 / 36) < 1e-12);
        QVERIFY(std::abs(summary.exact.fixedMore - 35.0 / 108) < 1e-12);

        QCOMPARE(csvText(groupsCsv(pasted.groups, 3)),
                 std::string("group,name,rolls,fixed,free_least,free_most,faces\n"
                             "1,1班,3,1,0,0,\n"
                             "2,2班,3,2,1,1,\n"
                             "3,3班,3,1,0,1,\"1,3,1\"\n"
                             "4,4班,3,0,0,0,\n"
                             "5,,3,0,0,0,\"5,5,5\"\n"
                             "6,,3,1,0,1,\"6,2,6\"\n"
                             "7,7班,3,0,1,1,\n"));
    }

    void anEmptyClass() {
        const PastedGroups pasted = parseGroups("\n \u3000\n\t\n", 40);
        QVERIFY(pasted.groups.empty());
        QVERIFY(pasted.errors.empty());
        const ClassSummary summary = summarizeClass(pasted.groups, exactResults(2, 1),
                                                    LaneRule::Fewer);
        QCOMPARE(summary.groups, 0);
        QCOMPARE(summary.fixedMore + summary.equal + summary.freeMore + summary.undecided, 0);
        QVERIFY(std::abs(summary.exact.fixedMore - 1.0 / 6) < 1e-12);
    }

    // A name in a cell quoted by a sheet, or with a comma of its own, survives the CSV.
    void namesThatNeedQuoting() {
        const PastedGroups pasted = parseGroups("\"A\"組 3 2", 40);
        QCOMPARE(pasted.groups.size(), std::size_t{1});
        QCOMPARE(csvText(groupsCsv(pasted.groups, 40)),
                 std::string("group,name,rolls,fixed,free_least,free_most,faces\n"
                             "1,\"\"\"A\"\"組\",40,3,2,2,\n"));
    }

    void pastedFaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("faces"); // empty: refused
        QTest::newRow("full-width digits") << "\uFF13,\uFF15,\uFF11" << std::vector<int>{3, 5, 1};
        QTest::newRow("Japanese commas") << "3、5，1" << std::vector<int>{3, 5, 1};
        QTest::newRow("a trailing comma") << "1,2, " << std::vector<int>{1, 2};
        QTest::newRow("a trailing 、") << "6、" << std::vector<int>{6};
        QTest::newRow("two trailing commas") << "1,2,," << std::vector<int>{};
        QTest::newRow("only a comma") << "," << std::vector<int>{};
        QTest::newRow("a full-width seven") << "3,\uFF17" << std::vector<int>{};
    }
    void pastedFaces() {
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
};

QTEST_GUILESS_MAIN(TheoryClassGroupsTest)
#include "theory_class_groups_test.moc"
