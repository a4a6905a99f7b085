#include "sound/mm_control.h"
#include "support/form1_fixture.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

// Whether a cue has opened a file: the audio output comes with the first one.
bool cueHasPlayed(const MMControl& cues) {
    for (const QObject* child : cues.children())
        if (child->inherits("QSoundEffect"))
            return true;
    return false;
}

struct Question {
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool cueBeforeIt = false;
};

// Answers the Exit question once it is up, noting what it looked like. If none comes, `seen`
// stays empty for the test to fail on, and the answerer stops looking when it goes.
class QuestionAnswerer {
public:
    QuestionAnswerer(QMessageBox::StandardButton answer, const MMControl& cues) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this, answer, &cues] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll_.stop();
            seen = Question{box->windowTitle(),
                            box->text(),
                            box->standardButtons(),
                            box->standardButton(box->defaultButton()),
                            box->icon(),
                            cueHasPlayed(cues)};
            box->button(answer)->click();
        });
        poll_.start();
    }

    std::optional<Question> seen;

private:
    QTimer poll_;
};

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

    void exitAnsweredNoLeavesEverythingAsItWas() {
        auto form = showForm1();
        form->button(11)->click();
        form->button(4)->click();
        QuestionAnswerer answerer(QMessageBox::No, form->mmControl1());
        form->button(3)->click();

        QVERIFY2(answerer.seen, "no question came up");
        const Question& seen = *answerer.seen;
        QCOMPARE(seen.title, QStringLiteral("ロタミナの実験"));
        QCOMPARE(seen.text, QStringLiteral("終了していいですか？"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QVERIFY(seen.cueBeforeIt); // the exit cue; no other cue came before it
        QVERIFY(!form->hasEnded());
        QVERIFY(form->isVisible());
        QVERIFY(form->timer1().isActive());
        QCOMPARE(captionOf(form->control(label(11))), QStringLiteral("1"));
    }

    void exitAnsweredYesEndsTheRunAtOnce() {
        auto form = showForm1();
        form->button(21)->click();
        QPointer<Form2> help = form->helpWindow()->form();
        QuestionAnswerer answerer(QMessageBox::Yes, form->mmControl1());
        QTimer::singleShot(0, form.get(), [&form] { form->button(3)->click(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY2(answerer.seen, "no question came up");
        QVERIFY(form->hasEnded());
        QVERIFY(!form->isVisible());
        QVERIFY(!help || !help->isVisible());
        QCOMPARE(form->helpWindow()->form(), nullptr);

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
        QCOMPARE(form->helpWindow()->form(), nullptr);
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
        QuestionAnswerer answerer(QMessageBox::No, form->mmControl1());
        form->button(3)->click();
        QVERIFY2(answerer.seen, "no question came up");
        QCOMPARE(answerer.seen->text, QStringLiteral("終了していいですか？"));
        QVERIFY(!cueHasPlayed(form->mmControl1()));
        QVERIFY(QDir::setCurrent(previous));
    }
};

QTEST_MAIN(ExitAndHelpTest)
#include "exit_and_help_test.moc"
