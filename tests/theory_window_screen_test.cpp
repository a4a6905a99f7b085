// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The companion's window on a small screen: CTest runs this on a virtual X server of
// 1024 × 768, and of 1920 × 1200 at a scale factor of 2 (960 × 600 in the window's pixels).
#include "ui/theory_window/theory_window.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

class TheoryWindowScreenTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // On a larger screen this would prove nothing.
        QVERIFY2(
            available.width() <= 1024 && available.height() <= 768,
            qPrintable(QStringLiteral("%1 × %2").arg(available.width()).arg(available.height())));
        TheoryWindow window;
        // What a class brings, so the texts are as long as they get.
        window.facesEdit()->setText(QStringLiteral("3,5,1,3,6,2,5,4,4,1,6,2,2,5,3,1,6,6,4,3,"
                                                   "5,2,1,1,4,6,3,2,5,5,6,4,1,3,2,6,4,5,1,3"));
        window.fixedCountBox()->setValue(16);
        window.freeCountBox()->setValue(7);
        window.recomputeNow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1 × %2 at %3, %4")
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())));
        // Room for a title bar.
        QVERIFY(window.frameGeometry().height() + 30 <= available.height());
        everythingWhole(window);
        // The other page of the class's column, with a class's groups pasted in.
        window.groupsEdit()->setPlainText(
            QStringLiteral("1班 16 7\n2班 14 9\n3班 18 8\n4班 12 12\n5班 15 6\n6班 x\n7班 3,5,1"));
        window.classTabs()->setCurrentIndex(1);
        QTest::qWait(50);
        everythingWhole(window);
    }

private:
    // Nothing squeezed below the size it needs, every caption whole.
    static void everythingWhole(TheoryWindow& window) {
        const QSize least = window.minimumSizeHint();
        QVERIFY2(
            window.width() >= least.width() && window.height() >= least.height(),
            qPrintable(QStringLiteral("needs %1 × %2").arg(least.width()).arg(least.height())));
        // Buttons and single-line labels get their full width, wrapped labels their full
        // height.
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            else
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->isVisible() && !w->isWindow()) {
                const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
                QVERIFY2(window.rect().contains(inWindow), w->metaObject()->className());
            }
    }
};

QTEST_MAIN(TheoryWindowScreenTest)
#include "theory_window_screen_test.moc"
