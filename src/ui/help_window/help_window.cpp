#include "ui/help_window/help_window.h"

#include "ui/help_window/form2.h"

HelpWindow::~HelpWindow() { delete form_.data(); }

void HelpWindow::show() {
    // A closed window waits for the event loop to destroy it, which it reaches before the next
    // click on Help; a new one takes its place should Help come sooner.
    if (!form())
        form_ = new Form2;
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void HelpWindow::unload() {
    if (form_)
        form_->close();
}

Form2* HelpWindow::form() const { return form_ && form_->isVisible() ? form_.data() : nullptr; }
