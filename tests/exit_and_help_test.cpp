// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "sound/mm_control.h"
#include "support/form1_fixture.h"
#include "support/held_key.h"
#include "ui/common/toolkit_texts.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <optional>

namespace {

// The two ways to ask for the end of the run: the Exit button, and the frame's close box (a
// close request to the native window, as a window manager sends it).
void askToExit(Form1& form, const QString& how) {
    if (how == QLatin1String("close box"))
        form.windowHandle()->close();
    else
        form.button(3)->click();
}

// Whether a cue has opened a file: the audio output comes with the first one.
bool cueHasPlayed(const MMControl& cues) {
    return cues.findChild<QObject*>(QStringLiteral("cue samples"), Qt::FindDirectChildrenOnly);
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
        QVERIFY(help && help->form());
        Form2* first = help->form();
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(first->picture1()->printedLines().size(), 34);
        QVERIFY(cueHasPlayed(form->mmControl1()));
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

    // HELP while the help window is open behind the main window brings it back in front:
    // at a point both windows cover, the help window is what the screen shows. Only a real
    // window system stacks windows; offscreen, the help window must at least be the active one.
    void helpRaisesAnOpenHelpWindowAboveTheMainWindow() {
        auto form = showForm1();
        form->button(21)->click();
        Form2* help = form->helpWindow()->form();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect both = form->frameGeometry() & help->frameGeometry();
        QVERIFY(!both.isEmpty());
        const QPoint point = both.center();
        const auto shownAt = [&point]() -> QWidget* {
            QWidget* widget = QApplication::widgetAt(point);
            return widget ? widget->window() : nullptr;
        };
        const bool stacked = QGuiApplication::platformName() == QLatin1String("xcb");

        form->raise();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        if (stacked)
            QTRY_COMPARE(shownAt(), static_cast<QWidget*>(form.get()));
        form->button(21)->click();
        QVERIFY(QTest::qWaitForWindowActive(help));
        if (stacked)
            QTRY_COMPARE(shownAt(), static_cast<QWidget*>(help));
    }

    void helpAfterCloseLoadsTheWindowAnew() {
        auto form = showForm1();
        form->button(21)->click();
        QPointer<Form2> first = form->helpWindow()->form();
        first->command1()->click();
        QCOMPARE(form->helpWindow()->form(), nullptr);
        QTRY_VERIFY(first.isNull());
        form->button(21)->click();
        Form2* second = form->helpWindow()->form();
        QVERIFY(second);
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(second->picture1()->printedLines().size(), 34);
    }

    void exitAnsweredNoLeavesEverythingAsItWas_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("終了") << QStringLiteral("終了");
        QTest::newRow("close box") << QStringLiteral("close box");
    }
    void exitAnsweredNoLeavesEverythingAsItWas() {
        QFETCH(QString, how);
        auto form = showForm1();
        form->button(11)->click();
        form->button(21)->click();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->button(4)->click();
        MessageBoxAnswerer answer(QMessageBox::No);
        askToExit(*form, how);

        const auto& seen = answer.seen();
        QVERIFY(seen && seen->answered);
        QCOMPARE(seen->title, QStringLiteral("ロタミナの実験"));
        QCOMPARE(seen->text, QStringLiteral("終了していいですか？"));
        QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen->defaultButton, QMessageBox::Yes);
        QCOMPARE(seen->icon, QMessageBox::NoIcon);
        QVERIFY(!form->hasEnded());
        QVERIFY(form->isVisible());
        QVERIFY(form->timer1().isActive());
        QVERIFY(form->helpWindow()->form());
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));
        // The window still works: the die stops and the counter counts.
        form->button(1)->click();
        QCOMPARE(captionOf(form->control(labme(1))).size(), 1);
        form->button(11)->click();
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("2"));
    }

    void exitAnsweredYesEndsTheRunAtOnce_data() { exitAnsweredNoLeavesEverythingAsItWas_data(); }
    void exitAnsweredYesEndsTheRunAtOnce() {
        QFETCH(QString, how);
        auto form = showForm1();
        form->button(21)->click();
        QPointer<Form2> help = form->helpWindow()->form();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        MessageBoxAnswerer answer(QMessageBox::Yes);
        QTimer::singleShot(0, [&] { askToExit(*form, how); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(answer.seen() && answer.seen()->answered);
        QCOMPARE(answer.seen()->text, QStringLiteral("終了していいですか？"));
        QVERIFY(form->hasEnded());
        QVERIFY(!form->isVisible());
        QVERIFY(!help || !help->isVisible());
        QCOMPARE(form->helpWindow()->form(), nullptr);

        // No handler runs once the run has ended.
        form->button(11)->click();
        QCOMPARE(form->state().fixedMoveCount, Int16{0});
    }

    // Enter held on 終了: its first press asks, and the keyboard's repeats, which reach the
    // question with Yes as its default, answer nothing. Only a fresh press does.
    void aHeldEnterOnExitAnswersNothing_data() {
        QTest::addColumn<bool>("marked");            // whether the repeats come marked as such
        QTest::addColumn<bool>("freshPressAnswers"); // after the repeats: a fresh Enter, or No
        QTest::newRow("repeats marked, then No") << true << false;
        QTest::newRow("repeats marked, then a fresh Enter: Yes") << true << true;
        QTest::newRow("repeats unmarked, then No") << false << false;
        QTest::newRow("repeats unmarked, then a fresh Enter: Yes") << false << true;
    }
    void aHeldEnterOnExitAnswersNothing() {
        QFETCH(bool, marked);
        QFETCH(bool, freshPressAnswers);
        auto form = showForm1();
        form->button(11)->click();
        form->button(3)->setFocus();
        bool asked = false, stillAsking = false, endedWhileHeld = true;
        const ExpectingMessageBox question;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || asked)
                return;
            asked = true;
            poll.stop();
            repeatKey(box->windowHandle(), Qt::Key_Return, 15, marked);
            stillAsking = QApplication::activeModalWidget() == box;
            endedWhileHeld = form->hasEnded();
            releaseKey(box->windowHandle(), Qt::Key_Return);
            if (freshPressAnswers) {
                pressKey(box->windowHandle(), Qt::Key_Return);
                releaseKey(box->windowHandle(), Qt::Key_Return);
            } else {
                box->button(QMessageBox::No)->click();
            }
        });
        poll.start(5);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(-1);
        });
        giveUp.start(5000);
        // Yes leaves the event loop: the press goes in from inside one, which a No then leaves.
        QTimer::singleShot(0, [&] {
            pressKey(form->windowHandle(), Qt::Key_Return);
            if (!form->hasEnded())
                QCoreApplication::exit(0);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(asked);
        QVERIFY(stillAsking);
        QVERIFY(!endedWhileHeld);
        QCOMPARE(form->hasEnded(), freshPressAnswers);
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));
    }

    // While the Exit question is up, the help window takes no click.
    void theHelpWindowTakesNoInputWhileTheQuestionIsOpen() {
        auto form = showForm1();
        form->button(21)->click();
        Form2* help = form->helpWindow()->form();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        bool helpStillLoaded = false;
        MessageBoxAnswerer answer(QMessageBox::No, [&](QMessageBox&) {
            QPushButton* close = help->command1();
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              close->mapTo(help, close->rect().center()));
            QTest::keyClick(help->windowHandle(), Qt::Key_Space);
            helpStillLoaded = form->helpWindow()->form() != nullptr;
        });
        form->button(3)->click();
        QVERIFY(answer.seen() && answer.seen()->answered);
        QVERIFY(helpStillLoaded);
        QVERIFY(form->helpWindow()->form());
    }

    // The toolkit's own buttons read as on a Japanese desktop, whatever the locale.
    void theQuestionsButtonsAreJapanese() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(useJapaneseToolkitTexts(*qApp));
        auto form = showForm1();
        QString yes, no;
        bool cueBeforeQuestion = false;
        MessageBoxAnswerer answer(QMessageBox::No, [&](QMessageBox& box) {
            cueBeforeQuestion = cueHasPlayed(form->mmControl1());
            yes = box.button(QMessageBox::Yes)->text();
            no = box.button(QMessageBox::No)->text();
        });
        form->button(3)->click();
        QLocale::setDefault(previous);
        QVERIFY(answer.seen());
        QVERIFY(cueBeforeQuestion); // the exit cue, the only one so far, comes first
        QVERIFY2(yes.startsWith(QStringLiteral("はい")), qPrintable(yes));
        QVERIFY2(no.startsWith(QStringLiteral("いいえ")), qPrintable(no));
    }

    // Each command plays its own file: with only one of the two cue files whole, only the
    // command whose file it is opens a cue.
    void eachCommandPlaysItsOwnCue_data() {
        QTest::addColumn<QString>("whole"); // the one cue file that can play
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("plays");
        QTest::newRow("終了, endpinpon.wav whole") << QStringLiteral("endpinpon.wav") << 3 << true;
        QTest::newRow("終了, pinpon.wav whole") << QStringLiteral("pinpon.wav") << 3 << false;
        QTest::newRow("HELP, pinpon.wav whole") << QStringLiteral("pinpon.wav") << 21 << true;
        QTest::newRow("HELP, endpinpon.wav whole") << QStringLiteral("endpinpon.wav") << 21 << false;
    }
    void eachCommandPlaysItsOwnCue() {
        QFETCH(QString, whole);
        QFETCH(int, button);
        QFETCH(bool, plays);
        const QString built = QCoreApplication::applicationDirPath();
        QVERIFY2(QFile::exists(QDir(built).filePath(whole)), "build the cue_files target");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& name : {QStringLiteral("pinpon.wav"), QStringLiteral("endpinpon.wav")}) {
            const QString here = QDir(folder.path()).filePath(name);
            if (name == whole)
                QVERIFY(QFile::copy(QDir(built).filePath(name), here));
            else
                QVERIFY(QFile(here).open(QIODevice::WriteOnly)); // empty: found, and refused
        }
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        auto form = showForm1();
        std::optional<MessageBoxAnswerer> answer;
        if (button == 3)
            answer.emplace(QMessageBox::No);
        form->button(button)->click();
        QVERIFY(QDir::setCurrent(previous));
        if (answer)
            QVERIFY(answer->seen() && answer->seen()->answered);
        QCOMPARE(cueHasPlayed(form->mmControl1()), plays);
    }

    void commandsWorkWhenTheirCuesCannotPlay() {
        // Found first, in the working directory, and refused: nothing to play.
        QTemporaryDir broken;
        QVERIFY(broken.isValid());
        for (const char* name : {"pinpon.wav", "endpinpon.wav"})
            QVERIFY(QFile(QDir(broken.path()).filePath(name)).open(QIODevice::WriteOnly));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(broken.path()));

        auto form = showForm1();
        form->button(11)->click();
        form->button(2)->click();
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("0"));
        form->button(21)->click();
        QVERIFY(form->helpWindow()->form());
        MessageBoxAnswerer answer(QMessageBox::No);
        form->button(3)->click();
        QVERIFY(answer.seen() && answer.seen()->answered);
        QCOMPARE(answer.seen()->text, QStringLiteral("終了していいですか？"));
        QVERIFY(!cueHasPlayed(form->mmControl1()));
        QVERIFY(QDir::setCurrent(previous));
    }
};

QTEST_MAIN(ExitAndHelpTest)
#include "exit_and_help_test.moc"
