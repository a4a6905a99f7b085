// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The desktop's keys for undo and redo, and the main window's activation after Help, on a real
// X server with the keys sent through XTest: the program's window is the only one on the
// server, with no window manager to hand the activation back.
#include "support/form1_fixture.h"
#include "support/recording_controls.h"
#include "support/xtest_keyboard.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using Key = XTestKeyboard::Key;

// What the window shows of the experiment: the record's first cells, both counters, the
// fixed lot's car pictures that are shown, the free lot's bay buttons, and whether
// サイコロころがる and 初期化 can be clicked.
QString shown(const Form1& form) {
    QStringList parts;
    QStringList faces;
    for (int cell = 1; cell <= 4; ++cell)
        faces << captionOf(form.control(labme(cell)));
    parts << "record " + faces.join(',');
    parts << "counters " + captionOf(form.control(label(11))) + "," +
                 captionOf(form.control(label(15)));
    QStringList cars;
    for (int k = 1; k <= 12; ++k)
        if (form.control(car(k))->isVisibleTo(const_cast<Form1*>(&form)))
            cars << QString::number(k);
    parts << "cars " + cars.join(',');
    QStringList bays;
    for (int n = 15; n <= 20; ++n)
        bays << form.button(n)->text();
    parts << "bays " + bays.join(',');
    parts << QStringLiteral("roll %1 initialize %2")
                 .arg(form.button(4)->isEnabled())
                 .arg(form.button(2)->isEnabled());
    return parts.join(" | ");
}

} // namespace

class UndoKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !keyboard_.usable())
            QSKIP("needs an X server with XTest");
    }

    // 初期化 by mistake, Ctrl+Z: the three faces, both counters, the parked car and the bay
    // come back; Ctrl+Y and Ctrl+Shift+Z clear them again.
    void ctrlZAfterInitializeBringsTheExperimentBack() {
        Form1::Chance chance;
        auto random = std::make_unique<ScriptedRandom>();
        random->values = {0.4f, 0.7f, 0.0f}; // 3, 5, 1
        chance.random = std::move(random);
        auto form = showForm1(std::move(chance));
        for (int i = 0; i < 3; ++i) {
            form->button(4)->click();
            form->button(1)->click();
        }
        for (int n : {11, 11, 14, 7, 15, 15})
            form->button(n)->click();
        const QString played = "record 3,5,1, | counters 2,1 | cars 3,7 | bays ②,,,,, | "
                               "roll 1 initialize 1";
        const QString fresh =
            "record ,,, | counters 0,0 | cars  | bays ,,,,, | roll 1 initialize 1";
        QCOMPARE(shown(*form), played);
        form->button(2)->click();
        QCOMPARE(shown(*form), fresh);

        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        keyboard_.chord({Key::Control, Key::Z});
        QTRY_COMPARE(shown(*form), played);
        keyboard_.chord({Key::Control, Key::Y});
        QTRY_COMPARE(shown(*form), fresh);
        keyboard_.chord({Key::Control, Key::Z});
        QTRY_COMPARE(shown(*form), played);
        keyboard_.chord({Key::Control, Key::Shift, Key::Z});
        QTRY_COMPARE(shown(*form), fresh);
        QCOMPARE(form->helpWindow(), nullptr); // the keys add no window of their own
    }

    // HELP, then 閉じる: the main window is the active one again, so its keys work at once.
    // Without a window manager nothing else gives the activation back.
    void closingHelpGivesTheMainWindowItsKeysBack_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("閉じる clicked") << false;
        QTest::newRow("閉じる by Enter") << true;
    }
    void closingHelpGivesTheMainWindowItsKeysBack() {
        QFETCH(bool, byKeyboard);
        Form1::Chance chance;
        auto random = std::make_unique<ScriptedRandom>();
        random->values = {0.4f}; // 3
        chance.random = std::move(random);
        auto form = showForm1(std::move(chance));
        form->button(4)->click();
        form->button(1)->click();
        form->button(21)->click();
        Form2* help = form->helpWindow()->form();
        QVERIFY(QTest::qWaitForWindowActive(help));
        if (byKeyboard) {
            help->command1()->setFocus();
            keyboard_.chord({Key::Enter});
        } else
            help->command1()->click();
        QTRY_VERIFY(!form->helpWindow()->form());
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTRY_VERIFY(QGuiApplication::focusWindow() == form->windowHandle());
        keyboard_.chord({Key::Control, Key::C});
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
    }

private:
    XTestKeyboard keyboard_;
};

QTEST_MAIN(UndoKeysTest)
#include "undo_keys_test.moc"
