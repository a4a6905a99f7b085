// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/message_box_answerer.h"
#include "ui/main_window/form1.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

inline QString captionOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

// The main window as the program shows it: created, shown and active.
inline std::unique_ptr<Form1> showForm1(Form1::Chance chance = {}) {
    UnexpectedMessageBoxes::watch();
    auto form = std::make_unique<Form1>(std::move(chance));
    form->showAsStartupWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("Form1 did not become active");
    return form;
}
