#pragma once

#include <QPushButton>
#include <QWidget>

#include "ui/common/line_control.h"
#include "ui/help_window/picture_box.h"

class CommandButton;

// The help window: the problem the experiment looks at and how to work the main window,
// printed afresh every time the window becomes active. Closing it ("閉じる" or the frame's
// close box) destroys it once control is back in the event loop.
class Form2 final : public QWidget {
    Q_OBJECT
public:
    Form2();

    QPushButton* command1() const;
    LineControl* line1() const { return line1_; }
    PictureBox* picture1() const { return picture1_; }

protected:
    bool event(QEvent* event) override;

private:
    void printHelpText();

    CommandButton* command1_;
    LineControl* line1_;
    PictureBox* picture1_;
};
