// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "support/form1_fixture.h"
#include "support/random_user.h"

// The real main window as a random user sees it, and its events caused as a user would: a
// button's click, a mouse click through the window on a car picture, a turn of the event loop
// for the timer's ticks, a return to the window.
class Form1Screen final : public Screen {
public:
    explicit Form1Screen(Form1& form) : form_(form) {}

    bool visible(ControlKey control) const override { return form_.control(control)->isVisible(); }
    bool enabled(ControlKey control) const override { return form_.control(control)->isEnabled(); }
    std::string caption(ControlKey control) const override {
        return captionOf(form_.control(control)).toStdString();
    }
    bool rolling() const override { return form_.timer1().isActive(); }

    void cause(const RandomUser::Event& event) {
        using Kind = RandomUser::Event::Kind;
        switch (event.kind) {
        case Kind::Click: form_.button(event.index)->click(); break;
        case Kind::PictureClick: {
            QWidget* picture = form_.control(car(event.index));
            QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                              picture->geometry().center());
            break;
        }
        case Kind::Tick: QCoreApplication::processEvents(); break;
        case Kind::Activate: {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&form_, &activate);
            break;
        }
        }
    }

private:
    Form1& form_;
};
