// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/help_window/picture_box_accessible.h"

#include "ui/help_window/picture_box.h"

#include <QAccessibleWidget>

namespace {

// Read-only text: everything printed since the last clear, a line a print.
class PictureBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureBoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, QAccessible::StaticText) {}

    // The cast to the text interface must come before the conversion to void*. The class has two
    // bases, and a plain this would point at the wrong one for a caller that expects the text
    // interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The end offset is exclusive: text(3, 7) returns the four characters from offset 3.
    QString text(int startOffset, int endOffset) const override {
        return whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }

    // There is no selection and no caret, so both offsets are 0 and the calls that would change
    // them do nothing.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // Offsets count the line break between two prints as one character: "ab" and "cd" make a text
    // of five. It is joined anew on each call, so it follows clear and print at once.
    QString whole() const {
        return static_cast<const PictureBox*>(widget())->printedLines().join(QLatin1Char('\n'));
    }
};

// Returning null for other class names lets Qt go on looking for an interface elsewhere.
QAccessibleInterface* pictureBoxInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

} // namespace

void usePictureBoxTextInterface() {
    // The static's initialiser runs on the first call alone, so further boxes do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(pictureBoxInterface);
        return true;
    }();
    (void)installed;
}
