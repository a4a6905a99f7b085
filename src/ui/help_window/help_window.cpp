// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/help_window/help_window.h"

#include "ui/help_window/form2.h"

#include <QCoreApplication>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The window's freed memory goes back to the system once it is gone. glibc raises its
// threshold for serving blocks from their own mappings each time it frees a large one (a
// backing store, say), so each later window's blocks come from the heap and stay there.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

HelpWindow::~HelpWindow() {
    closed_ = nullptr; // a window that goes with the program is no close to report
    delete form_.data();
}

void HelpWindow::show() {
    // A closed window waits for the event loop to destroy it, which it reaches before the next
    // click on Help; a new one takes its place should Help come sooner.
    const bool created = !form();
    if (created) {
        form_ = new Form2;
        // Queued: the window's children and platform resources go after the signal.
        QObject::connect(form_, &QObject::destroyed, QCoreApplication::instance(),
                         &returnFreedMemory, Qt::QueuedConnection);
    }
    form_->show();
    if (created)
        QObject::connect(form_->windowHandle(), &QWindow::visibleChanged, form_,
                         [this](bool visible) {
                             if (!visible && closed_)
                                 closed_();
                         });
    form_->raise();
    form_->activateWindow();
}

void HelpWindow::unload() {
    if (form_)
        form_->close();
}

Form2* HelpWindow::form() const { return form_ && form_->isVisible() ? form_.data() : nullptr; }
