// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// Answers the next modal message box with one of its buttons, noting what it looked like.
// The box is looked for while the code under test waits in it; a test checks seen() after
// the call that should have shown it. If no box comes up within a few seconds the answerer
// gives up and leaves any event loop that is running, so the test fails instead of hanging;
// a box without the wanted button is closed and the test fails on seen()->answered.
class MessageBoxAnswerer {
public:
    struct Seen {
        QString title, text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool answered = false;
    };

    // `inspect` runs while the box is up, before it is answered; `holdMs` keeps it up that long.
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer,
                                std::function<void(QMessageBox&)> inspect = {}, int holdMs = 0)
        : answer_(answer), inspect_(std::move(inspect)), holdMs_(holdMs) {
        ++expected();
        waited_.start();
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(5);
    }

    ~MessageBoxAnswerer() {
        if (!claimed_)
            --expected();
    }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    const std::optional<Seen>& seen() const { return seen_; }

    // How many boxes answerers are waiting for just now: a box shown while none is waited for
    // is one no test expected (UnexpectedMessageBoxes).
    static int& expected() {
        static int count = 0;
        return count;
    }

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (waited_.elapsed() > giveUpMs) {
                poll_.stop();
                QCoreApplication::exit(1);
            }
            return;
        }
        if (!shownFor_.isValid()) {
            shownFor_.start();
            claimed_ = true;
            --expected();
        }
        if (shownFor_.elapsed() < holdMs_)
            return;
        poll_.stop();
        seen_ = Seen{box->windowTitle(), box->text(), box->standardButtons(),
                     box->standardButton(box->defaultButton()), box->icon()};
        if (inspect_)
            inspect_(*box);
        if (QAbstractButton* button = box->button(answer_)) {
            seen_->answered = true;
            button->click();
        } else {
            box->done(-1);
        }
    }

    static constexpr qint64 giveUpMs = 5000;
    QMessageBox::StandardButton answer_;
    std::function<void(QMessageBox&)> inspect_;
    int holdMs_;
    QTimer poll_;
    QElapsedTimer waited_;
    QElapsedTimer shownFor_;
    std::optional<Seen> seen_;
    bool claimed_ = false;
};

// For a test that answers a box itself: a box shown while one lives is expected.
class ExpectingMessageBox {
public:
    ExpectingMessageBox() { ++MessageBoxAnswerer::expected(); }
    ~ExpectingMessageBox() { --MessageBoxAnswerer::expected(); }
    ExpectingMessageBox(const ExpectingMessageBox&) = delete;
    ExpectingMessageBox& operator=(const ExpectingMessageBox&) = delete;
};

// Fails the running test at once when a message box comes up that no MessageBoxAnswerer waits
// for, and closes it: the test would otherwise wait in it until CTest gives up on it.
class UnexpectedMessageBoxes final : public QObject {
public:
    // Watches every box of the application from now on; once is enough.
    static void watch() {
        static UnexpectedMessageBoxes* watcher = nullptr;
        if (!watcher) {
            watcher = new UnexpectedMessageBoxes(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watcher);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                if (MessageBoxAnswerer::expected() <= 0) {
                    const QByteArray text = (box->windowTitle() + QStringLiteral(": ") + box->text()).toUtf8();
                    QTest::qFail(("a message box no test expected: " + text).constData(), __FILE__,
                                 __LINE__);
                    QTimer::singleShot(0, box, [box] { box->done(-1); });
                }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
};
