#include "sound/mm_control.h"
#include "sound/sound_cue.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/picture_control.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

void Form1::connectHandlers() {
    const auto onClick = [this](int commandNumber, auto steps) {
        const std::string handler = "Command" + std::to_string(commandNumber) + "_Click";
        connect(button(commandNumber), &QAbstractButton::clicked, this,
                [this, handler, steps] { handle(handler, steps); });
    };
    Experiment& e = experiment_;
    onClick(2, [&e] { e.initialize(); });
    onClick(4, [&e] { e.startRolling(); });
    onClick(1, [&e] { e.stopRolling(); });
    onClick(11, [&e] { e.fixedCountUp(); });
    onClick(12, [&e] { e.fixedCountDown(); });
    onClick(13, [&e] { e.freeCountDown(); });
    onClick(14, [&e] { e.freeCountUp(); });
    onClick(21, [this] { help(); });
    onClick(3, [this] { exitProgram(); });
    for (int k = 1; k <= 6; ++k) {
        onClick(4 + k, [&e, k] { e.toggleFixedSlot(k); });
        onClick(14 + k, [&e, k] { e.cycleFreeSlot(k); });
    }
    for (int index = 1; index <= 12; ++index) {
        auto* picture = static_cast<PictureControl*>(control(car(index)));
        connect(picture, &PictureControl::clicked, this,
                [this, &e, index] { handle("car_Click", [&e, index] { e.removeCar(index); }); });
    }
    connect(&timer1_, &QTimer::timeout, this,
            [this, &e] { handle("Timer1_Timer", [&e] { e.timerTick(); }); });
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
