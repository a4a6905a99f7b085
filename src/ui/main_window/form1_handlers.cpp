// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/click_handlers.h"
#include "sound/mm_control.h"
#include "sound/sound_cue.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/picture_control.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

void Form1::connectHandlers() {
    for (const ClickHandler& click : experimentClickHandlers()) {
        const auto run = [this, &click] {
            handle(click.name, [this, &click] { click.steps(experiment_); });
        };
        if (click.control.family == ControlFamily::Car)
            connect(static_cast<PictureControl*>(control(click.control)), &PictureControl::clicked,
                    this, run);
        else
            connect(button(click.control.index), &QAbstractButton::clicked, this, run);
    }
    connect(button(21), &QAbstractButton::clicked, this,
            [this] { handle("Command21_Click", [this] { help(); }); });
    connect(button(3), &QAbstractButton::clicked, this,
            [this] { handle("Command3_Click", [this] { exitProgram(); }); });
    connect(&timer1_, &QTimer::timeout, this,
            [this] { handle("Timer1_Timer", [this] { experiment_.timerTick(); }); });
}

void Form1::help() {
    playSoundCue(*mmControl1_, "pinpon.wav");
    if (!helpWindow_)
        helpWindow_ = std::make_unique<HelpWindow>();
    helpWindow_->show();
}

void Form1::exitProgram() {
    playSoundCue(*mmControl1_, "endpinpon.wav");
    QMessageBox question(QMessageBox::NoIcon, QStringLiteral("ロタミナの実験"),
                         QStringLiteral("終了していいですか？"), QMessageBox::Yes | QMessageBox::No,
                         this);
    question.setDefaultButton(QMessageBox::Yes);
    question.setWindowModality(Qt::ApplicationModal);
    if (question.exec() == QMessageBox::Yes)
        endRun();
}

void Form1::endRun() {
    if (ended_)
        return;
    ended_ = true;
    timer1_.stop();
    if (helpWindow_)
        helpWindow_->unload();
    hide();
    QCoreApplication::exit(0);
}
