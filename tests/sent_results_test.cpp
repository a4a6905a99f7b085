// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// What a group's experiment sends, read back by the companion: the line, the line with its
// link, and the link alone each give the group's name, both counts and its record.
#include "theory/class_groups.h"
#include "ui/session/group_result.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

class SentResultsTest : public QObject {
    Q_OBJECT

private slots:
    // Records of three rolls, worked by hand (odd bays form the left lane, even the right,
    // bays 1 and 2 at the mouth): the fixed count and the least and most the packed one can
    // be.
    //   1,3,1  car 3 waits behind car 1: 1; packed 0, or 1 if car 3 joined car 1's lane
    //   5,5,5  nothing is ever in the way: 0; 0
    //   3,5,1  car 5 waits behind car 3: 1; three arrivals: 0
    //   2,4,2  car 4 waits behind car 2: 1; 0 to 1
    //   6,2,6  car 6 leaves from behind car 2: 1; 0 to 1
    void readBack_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("free");
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("name"); // as the companion shows it
        QTest::addColumn<std::vector<int>>("record");
        QTest::newRow("1班") << "1班" << 1 << 1 << "1,3,1"
                             << "1班" << std::vector<int>{1, 3, 1};
        QTest::newRow("no name") << "" << 0 << 0 << "5,5,5"
                                 << "" << std::vector<int>{5, 5, 5};
        QTest::newRow("two words") << "Team A" << 1 << 0 << "3,5,1"
                                   << "Team A" << std::vector<int>{3, 5, 1};
        QTest::newRow("full-width digits") << "\uFF12組" << 1 << 1 << "2,4,2"
                                           << "2組" << std::vector<int>{2, 4, 2};
        QTest::newRow("brackets of its own") << "1班（佐藤）" << 1 << 0 << "6,2,6"
                                             << "1班（佐藤）" << std::vector<int>{6, 2, 6};
        QTest::newRow("a formula") << "=1+1" << 0 << 0 << "5,5,5"
                                   << "=1+1" << std::vector<int>{5, 5, 5};
        QTest::newRow("characters of an address") << "A&B=C #1" << 1 << 1 << "1,3,1"
                                                  << "A&B=C #1" << std::vector<int>{1, 3, 1};
    }
    void readBack() {
        QFETCH(QString, group);
        QFETCH(int, fixed);
        QFETCH(int, free);
        QFETCH(QString, faces);
        QFETCH(QString, name);
        QFETCH(std::vector<int>, record);
        GroupResult sent;
        sent.group = group.toStdString();
        sent.rolls = 3;
        sent.fixed = fixed;
        sent.free = free;
        sent.faces = faces.toStdString();
        const std::string address =
            companionAddress(sent, "https://school.example/parking/companion.html");
        for (const std::string& pasted :
             {resultLine(sent), resultLine(sent, address), address, "\u3000" + address + " "}) {
            const theory::PastedGroups read = theory::parseGroups(pasted, 3);
            const std::string why =
                read.errors.empty() ? "" : pasted + "\n" + read.errors[0].message;
            QVERIFY2(read.errors.empty(), why.c_str());
            QCOMPARE(read.groups.size(), std::size_t{1});
            const theory::GroupResult& g = read.groups[0];
            QCOMPARE(QString::fromStdString(g.name), name);
            QCOMPARE(g.fixed, fixed);
            QCOMPARE(g.freeLeast, free);
            QCOMPARE(g.freeMost, free);
            QCOMPARE(g.faces, record);
        }
    }
};

QTEST_APPLESS_MAIN(SentResultsTest)
#include "sent_results_test.moc"
