// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// The Qt-free runner itself: every check below that should fail must be reported as failed,
// so that a model test passing under node means what it means under Qt Test. CTest matches
// the totals this prints.
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

class QTestLiteTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("passes") << 1 << "①";
        QTest::newRow("fails on the int") << 2 << "①";
        QTest::newRow("fails on the text") << 1 << "②";
    }
    void rows() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(value, 1);
        QCOMPARE(text.toStdString(), std::string("①"));
    }

    void floatsCompareFuzzily() { QCOMPARE(0.1f + 0.2f, 0.3f); }
    void doublesStillDiffer() { QCOMPARE(1.0, 1.001); }
    void vectorsDiffer() {
        QCOMPARE(std::vector<std::string>{"a"}, (std::vector<std::string>{"a", "b"}));
    }
    void verifyFails() { QVERIFY2(1 + 1 == 3, "arithmetic"); }
    void missingExceptionFails() { QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)0); }
    void expectedExceptionPasses() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, throw std::runtime_error("x"));
    }
    void escapingExceptionFails() { throw std::logic_error("escaped"); }
};

QTEST_APPLESS_MAIN(QTestLiteTest)
#include "qtest_lite_test.moc"
