#include "sound/mm_control.h"
#include "support/form1_fixture.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

struct Question {
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString cueAtQuestion;
};

// Answers the Exit question once it is up, noting what it looked like.
void answerQuestion(QMessageBox::StandardButton answer, Question& seen, MMControl& cues) {
    QTimer::singleShot(0, [answer, &seen, &cues] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            answerQuestion(answer, seen, cues);
            return;
        }
        seen = {box->windowTitle(),
                box->text(),
                box->standardButtons(),
                box->standardButton(box->defaultButton()),
                box->icon(),
                QFileInfo(cues.openedFile()).fileName()};
        box->button(answer)->click();
    });
}

} // namespace

class ExitAndHelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpShowsOneHelpWindowAndBringsItToTheFront() {
        auto form = showForm1();
        QVERIFY(!form->helpWindow());
        form->button(21)->click();
        HelpWindow* help = form->helpWindow();
        QVERIFY(help && help->isLoaded());
        Form2* first = help->form();
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(first->picture1()->printedLines().size(), 34);
        QCOMPARE(QFileInfo(form->mmControl1().openedFile()).fileName(),
                 QStringLiteral("pinpon.wav"));
        QVERIFY2(!first->parentWidget(), "the help window has no owner");

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->button(21)->click();
        QCOMPARE(form->helpWindow(), help);
        QCOMPARE(help->form(), first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        int visibleHelpWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            visibleHelpWindows += qobject_cast<Form2*>(window) && window->isVisible();
        QCOMPARE(visibleHelpWindows, 1);
        // The main window stays usable and keeps its counters on coming back.
        form->button(11)->click();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));
    }

    void helpAfterCloseLoadsTheWindowAnew() {
        auto form = showForm1();
        form->button(21)->click();
        QPointer<Form2> first = form->helpWindow()->form();
        first->command1()->click();
        QVERIFY(!form->helpWindow()->isLoaded());
        QTRY_VERIFY(first.isNull());
        form->button(21)->click();
        Form2* second = form->helpWindow()->form();
        QVERIFY(second);
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(second->picture1()->printedLines().size(), 34);
    }

    void exitAnsweredNoLeavesEverythingAsItWas() {
        auto form = showForm1();
        form->button(11)->click();
        form->button(4)->click();
        Question seen;
        answerQuestion(QMessageBox::No, seen, form->mmControl1());
        form->button(3)->click();

        QCOMPARE(seen.title, QStringLiteral("ロタミナの実験"));
        QCOMPARE(seen.text, QStringLiteral("終了していいですか？"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.cueAtQuestion, QStringLiteral("endpinpon.wav")); // the cue comes first
        QVERIFY(!form->hasEnded());
        QVERIFY(form->isVisible());
        QVERIFY(form->timer1().isActive());
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));
    }

    void exitAnsweredYesEndsTheRunAtOnce() {
        auto form = showForm1();
        form->button(21)->click();
        Question seen;
        QTimer::singleShot(0, [&] {
            answerQuestion(QMessageBox::Yes, seen, form->mmControl1());
            form->button(3)->click();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(form->hasEnded());
        QVERIFY(!form->isVisible());
        QVERIFY(!form->helpWindow()->isLoaded());

        // No handler runs once the run has ended.
        form->button(11)->click();
        QCOMPARE(form->state().fixedMoveCount, Int16{0});
    }

    void closingTheMainWindowEndsTheRunHelpWindowAndAll() {
        auto form = showForm1();
        form->button(21)->click();
        QTimer::singleShot(0, form.get(), &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(form->hasEnded());
        QVERIFY(!form->helpWindow()->isLoaded());
    }

    void commandsWorkWithoutTheirCueFiles() {
        QTemporaryDir empty;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        auto form = showForm1();
        form->button(11)->click();
        form->button(2)->click();
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("0"));
        QVERIFY(form->mmControl1().lastOpenFailed());
        form->button(21)->click();
        QVERIFY(form->helpWindow()->isLoaded());
        Question seen;
        answerQuestion(QMessageBox::No, seen, form->mmControl1());
        form->button(3)->click();
        QCOMPARE(seen.text, QStringLiteral("終了していいですか？"));
        QVERIFY(QDir::setCurrent(previous));
    }
};

QTEST_MAIN(ExitAndHelpTest)
#include "exit_and_help_test.moc"
