// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

// A push button that Space and Enter both click while it has the focus. Qt's own buttons
// take Enter only inside dialogs; this window has no default button.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
