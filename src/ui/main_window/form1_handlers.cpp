// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/click_handlers.h"
#include "sound/mm_control.h"
#include "ui/common/qt_text.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/picture_control.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

// Connects the main window's controls and timer to the session, and carries out the session's
// requests for the help window, a yes/no question and the end of the run. connectHandlers needs
// the controls to exist already, so the constructor calls it after buildControls.
void Form1::connectHandlers() {
    std::vector<ControlKey> clickable{command(21), command(3)};
    for (const ClickHandler& click : experimentClickHandlers())
        clickable.push_back(click.control);
    for (ControlKey key : clickable) {
        // The key is captured by value, since the loop variable is gone by the time a click
        // arrives.
        const auto clicked = [this, key] { session_.click(key); };
        if (key.family == ControlFamily::Car)
            connect(static_cast<PictureControl*>(control(key)), &PictureControl::clicked, this,
                    clicked);
        else
            connect(button(key.index), &QAbstractButton::clicked, this, clicked);
    }
    connect(&timer1_, &QTimer::timeout, this, [this] { session_.timerTick(); });
}

void Form1::showHelpWindow() {
    if (!helpWindow_)
        helpWindow_ = std::make_unique<HelpWindow>([this] { session_.helpClosed(); });
    helpWindow_->show();
}

void Form1::activateMainWindow() {
    // A window manager may give the activation to the window under the help window, or to
    // none; without one nothing takes it.
    activateWindow();
}

void Form1::ask(const Question& question, std::function<void(bool yes)> answered) {
    QMessageBox box(QMessageBox::NoIcon, qtext(question.title), qtext(question.prompt),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    // exec blocks until the box is closed, so the answer is delivered before ask returns. Closing
    // the box without choosing Yes counts as No.
    answered(box.exec() == QMessageBox::Yes);
}

void Form1::endRun() {
    timer1_.stop();
    if (helpWindow_)
        helpWindow_->unload();
    hide();
    // exit only tells the event loop to stop; the code after this call still runs until control
    // returns there.
    QCoreApplication::exit(0);
}
