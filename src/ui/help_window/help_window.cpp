#include "ui/help_window/help_window.h"

#include "ui/help_window/form2.h"

#include <QPointer>

struct HelpWindow::Impl {
    // The loaded window; cleared the moment it unloads.
    QPointer<Form2> form;
    // An unloaded window whose deferred destruction has not run yet.
    QPointer<Form2> leaving;
};

HelpWindow::HelpWindow() : impl_(std::make_unique<Impl>()) {}

HelpWindow::~HelpWindow() {
    delete impl_->form.data();
    delete impl_->leaving.data();
}

void HelpWindow::show() {
    if (!impl_->form) {
        // Never two windows at a time, not even one that is only waiting to be destroyed. Help
        // is clicked in the main window, so the old window's handlers have all returned.
        delete impl_->leaving.data();
        auto* form = new Form2;
        QObject::connect(form, &Form2::unloaded, form, [this, form] {
            impl_->leaving = form;
            impl_->form = nullptr;
        });
        impl_->form = form;
    }
    impl_->form->show();
    impl_->form->raise();
    impl_->form->activateWindow();
}

void HelpWindow::unload() {
    if (impl_->form) {
        impl_->form->unload();
    }
}

bool HelpWindow::isLoaded() const { return !impl_->form.isNull(); }

Form2* HelpWindow::form() const { return impl_->form.data(); }
