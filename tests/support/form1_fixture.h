#pragma once

#include "ui/main_window/form1.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
    auto form = std::make_unique<Form1>(std::move(chance));
    form->showAsStartupWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("Form1 did not become active");
    return form;
}

// Answers the next modal message box with `button` once it is up.
inline void answerNextMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            answerNextMessageBox(button, text);
            return;
        }
        if (text)
            *text = box->windowTitle() + "|" + box->text();
        box->button(button)->click();
    });
}
