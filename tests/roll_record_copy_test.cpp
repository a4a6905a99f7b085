// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "support/form1_fixture.h"
#include "support/recording_controls.h"

#include <QClipboard>
#include <QGuiApplication>

// The roll record as text for the teacher's companion, and Ctrl+C in the main window.
class RollRecordCopyTest : public QObject {
    Q_OBJECT

private slots:
    void recordTextFollowsTheCells() {
        ExperimentFixture f;
        QCOMPARE(f.experiment.rollRecordText(), std::string());
        // floor(r * 6 + 1): 0.4 draws 3, 0.7 draws 5, 0.0 draws 1.
        f.random.values = {0.4f, 0.7f, 0.0f};
        // `stopRolling` draws and records a face without the die having been started first.
        for (int i = 0; i < 3; ++i)
            f.experiment.stopRolling();
        QCOMPARE(f.experiment.rollRecordText(), std::string("3,5,1"));
        f.experiment.initialize();
        QCOMPARE(f.experiment.rollRecordText(), std::string());
        f.experiment.stopRolling();
        // The record starts over: one more stop after `initialize` gives "3", not "3,5,1,3".
        QCOMPARE(f.experiment.rollRecordText(), std::string("3"));
    }

    void fullRecordHasFortyFaces() {
        ExperimentFixture f;
        // 0.99 * 6 + 1 is 6.94, so each draw is a 6. The single scripted value serves all 40
        // stops.
        f.random.values = {0.99f};
        for (int i = 0; i < 40; ++i)
            f.experiment.stopRolling();
        QCOMPARE(f.experiment.rollRecordText(), QStringList(40, "6").join(',').toStdString());
    }

    // A failed cell write leaves the record as the cells show it.
    void failedCellIsNotRecorded() {
        ExperimentFixture f;
        f.random.values = {0.5f};
        f.controls.failingControl = labme(1);
        // The draw itself succeeds with a 4, but the first cell cannot be written, so the record
        // must stay empty.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, f.experiment.stopRolling());
        QCOMPARE(f.experiment.rollRecordText(), std::string());
    }

    void ctrlCCopiesTheRecord() {
        Form1::Chance chance;
        auto random = std::make_unique<ScriptedRandom>();
        // The values are filled in before the move, after which `random` is null.
        random->values = {0.4f, 0.7f, 0.0f};
        chance.random = std::move(random);
        auto form = showForm1(std::move(chance));
        for (int i = 0; i < 3; ++i) {
            // Button 4 starts the die and switches on button 1, which stops it. A click on a
            // disabled button does nothing, so the order matters.
            form->button(4)->click();
            form->button(1)->click();
        }
        const ExperimentState before = form->state();
        // Puts other text on the clipboard, so that a shortcut that did nothing could not pass on
        // leftovers.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3,5,1"));
        // Copying must not change the experiment.
        QVERIFY(form->state() == before);
        QCOMPARE(captionOf(form->control(labme(3))), QStringLiteral("1"));
    }

    // Ctrl+Shift+C copies the group's whole result, as the page's 結果を送る sends it: the
    // desktop asks no name and has no address, so the line ends with the record.
    void ctrlShiftCCopiesTheResultLine() {
        Form1::Chance chance;
        auto random = std::make_unique<ScriptedRandom>();
        random->values = {0.4f, 0.7f, 0.0f, 0.99f};
        chance.random = std::move(random);
        auto form = showForm1(std::move(chance));
        for (int i = 0; i < 4; ++i) {
            form->button(4)->click();
            form->button(1)->click();
        }
        form->button(11)->click(); // fixed ↑
        form->button(14)->click(); // free ↑ twice
        form->button(14)->click();
        const ExperimentState before = form->state();
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("4 回　固定 1　固定しない 2　記録 3,5,1,6"));
        QVERIFY(form->state() == before);
        // Ctrl+C alone still copies only the faces.
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3,5,1,6"));
    }
};

// The clipboard and the form need a GUI application, so the variant without one would not do here.
QTEST_MAIN(RollRecordCopyTest)
#include "roll_record_copy_test.moc"
