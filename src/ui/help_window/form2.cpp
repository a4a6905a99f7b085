// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/help_window/form2.h"

#include "ui/common/command_button.h"
#include "ui/common/qt_text.h"
#include "ui/shared/form2_definition.h"
#include "ui/shared/help_text.h"

#include <QEvent>
#include <QStringList>

namespace {

// Builds the help window, sizes it to its text and fills its picture box. The constructor creates
// the button and the box first, because the help text must be measured in the box's own font
// before layOutForm2 can place anything. The text itself is not printed there: event does that
// through printHelpText whenever the window is activated.
QRect qrect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

QStringList helpTextLines() {
    QStringList lines;
    for (const std::string& line : helpText())
        lines.append(QString::fromStdString(line));
    return lines;
}

} // namespace

Form2::Form2() : QWidget(nullptr, Qt::Window) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const Form2Def& def = form2Window();
    setWindowTitle(qtext(def.caption));
    // The help window alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Closing deletes the object, so it must be created with new, and a pointer kept elsewhere has
    // to notice the deletion, as HelpWindow's QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);

    // Created in tab order: the button first, so it has the focus when the window opens.
    command1_ = new CommandButton(qtext(def.command1Caption), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFocusPolicy(Qt::StrongFocus);
    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    setTabOrder(command1_, picture1_);
    command1_->setFocus();

    // Every help line whole in the font in use (see layOutForm2).
    const QSize text = picture1_->extentOf(helpTextLines());
    const Form2Layout layout = layOutForm2(text.width(), text.height(), picture1_->lineHeight());
    setGeometry(qrect(layout.client));
    setFixedSize(layout.client.width, layout.client.height);
    command1_->setGeometry(qrect(layout.command1));
    line1_ = new LineControl(QPoint(layout.line1Right, layout.line1Y),
                             QPoint(layout.line1Left, layout.line1Y), LineControl::Style::Solid,
                             this);
    line1_->setObjectName(QStringLiteral("Line1"));
    picture1_->setGeometry(qrect(layout.picture1));

    connect(command1_, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton* Form2::command1() const { return command1_; }

void Form2::printHelpText() {
    // Without this, a second activation would print another copy of the text below the first.
    picture1_->clear();
    for (const QString& line : helpTextLines())
        picture1_->print(line);
}

bool Form2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        printHelpText();
    // The base class still gets the activation event; printing is an addition to its handling.
    return QWidget::event(event);
}
