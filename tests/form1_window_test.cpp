#include "support/form1_fixture.h"

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>

#include <set>

namespace {

QWidget* at(Form1& form, ControlKey key) {
    QWidget* widget = form.control(key);
    if (!widget)
        qFatal("no control %s", toString(key).c_str());
    return widget;
}

int labIndexOfRoll(int roll) { return roll <= 20 ? roll - 1 : roll <= 30 ? 50 - roll : 70 - roll; }

// Columns in row y of the image that are drawn dark (the cell borders).
std::set<int> darkColumns(const QImage& image, int y, int fromX, int toX) {
    std::set<int> columns;
    for (int x = fromX; x <= toX; ++x)
        if (qGray(image.pixel(x, y)) < 80)
            columns.insert(x);
    return columns;
}

} // namespace

class Form1WindowTest : public QObject {
    Q_OBJECT

private slots:
    void definitionIsWellFormed() {
        // Timer1 and MMControl1, never drawn, are set up by the window rather than rows.
        const auto controls = form1Controls();
        QCOMPARE(controls.size(), std::size_t{155});
        std::set<ControlKey> keys;
        std::set<ControlKey> surface;
        std::set<ControlKey> buttons;
        for (const ControlDef& def : controls) {
            QVERIFY2(keys.insert(def.key).second, toString(def.key).c_str());
            const bool isLine = def.kind() == ControlKind::Line;
            const int right =
                isLine ? std::max(def.ends.x1, def.ends.x2) : def.rect.left + def.rect.width;
            const int bottom =
                isLine ? std::max(def.ends.y1, def.ends.y2) : def.rect.top + def.rect.height;
            QVERIFY2(right <= form1Window().rect.width && bottom <= form1Window().rect.height,
                     toString(def.key).c_str());
            if (def.kind() == ControlKind::CommandButton)
                buttons.insert(def.key);
            else
                surface.insert(def.key);
        }
        const auto keysOf = [](const std::vector<const ControlDef*>& rows) {
            std::set<ControlKey> set;
            for (const ControlDef* def : rows)
                set.insert(def->key);
            return set;
        };
        const auto& stacking = form1StackingOrder();
        QCOMPARE(stacking.size(), surface.size());
        QCOMPARE(keysOf(stacking), surface);
        const auto& tabs = form1TabOrder();
        QCOMPARE(keysOf(tabs), buttons);
        QCOMPARE(tabs.size(), buttons.size());
    }

    void windowSettings() {
        auto form = showForm1();
        const QString title = form->windowTitle();
        QVERIFY(
            title.startsWith(QStringLiteral(" 簡単なロタミナとシミュレーション") + QChar(0x3000)));
        QVERIFY(title.size() > 19);
        QCOMPARE(form->geometry(), QRect(257, 99, 490, 608));
        QCOMPARE(form->minimumSize(), QSize(490, 608));
        QCOMPARE(form->maximumSize(), QSize(490, 608));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->timer1().interval(), 10);
        QCOMPARE(form->timer1().timerType(), Qt::PreciseTimer);
        QVERIFY(!form->timer1().isActive());
    }

    void startUpStateAsTheUserSeesIt() {
        auto form = showForm1();
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(at(*form, image1(k))->isVisible(), k == 1);
        for (int k = 1; k <= 12; ++k)
            QVERIFY(!at(*form, car(k))->isVisible());
        for (int n = 1; n <= 40; ++n)
            QCOMPARE(captionOf(at(*form, labme(n))), QString());
        QVERIFY(!form->button(1)->isEnabled());
        QVERIFY(form->button(2)->isEnabled());
        QVERIFY(form->button(4)->isEnabled());
        const QStringList circled{"①", "②", "③", "④", "⑤", "⑥"};
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(form->button(4 + k)->text(), circled[k - 1]);
            QCOMPARE(form->button(14 + k)->text(), QString());
        }
        // The first Activate fills the counters, which are blank in the definition.
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("0"));
        QCOMPARE(captionOf(at(*form, label(15))), QStringLiteral("0"));
        QCOMPARE(captionOf(at(*form, lab(29))), QStringLiteral("21"));
        QCOMPARE(captionOf(at(*form, lab(30))), QStringLiteral("40"));
        QCOMPARE(captionOf(at(*form, label(2))), QStringLiteral("回　　数"));
        for (int n = 1; n <= 21; ++n) {
            auto* button = qobject_cast<QPushButton*>(form->button(n));
            QVERIFY2(!button->isDefault() && !button->autoDefault(), "no default button");
        }
    }

    void fontsFollowTheDefinition() {
        auto form = showForm1();
        const QStringList gothic{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                 QStringLiteral("Noto Sans CJK JP")};
        for (const ControlDef& def : form1Controls()) {
            if (def.kind() != ControlKind::Label && def.kind() != ControlKind::CommandButton)
                continue;
            const QFont font = at(*form, def.key)->font();
            const double points = def.points > 0 ? def.points : form1Window().points;
            QCOMPARE(font.pixelSize(), qRound(points * 96 / 72)); // 11.25 pt: 15 px at 96 dpi
            QCOMPARE(font.bold(), def.bold);
            QVERIFY2(gothic.contains(QFontInfo(font).family()), toString(def.key).c_str());
        }
    }

    void enterAndSpaceClickTheFocusedButton() {
        auto form = showForm1();
        QCOMPARE(QApplication::focusWidget(), form->button(14));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(captionOf(at(*form, label(15))), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(captionOf(at(*form, label(15))), QStringLiteral("3"));
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("0"));
    }

    // Tab goes round the buttons in their order and passes over the disabled Command1.
    void tabOrder() {
        auto form = showForm1();
        const QList<int> visits{15, 16, 17, 18, 19, 20, 5, 11, 6,  12,
                                7,  8,  9,  10, 4,  3,  2, 13, 21, 14};
        for (int expected : visits) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->button(expected));
        }
    }

    void rendering() {
        auto form = showForm1();
        const QImage image = form->grab().toImage();
        const auto colourInside = [&](ControlKey key) {
            const QRect r = at(*form, key)->geometry();
            return QColor(image.pixel(r.right() - 3, r.bottom() - 3));
        };
        QCOMPARE(colourInside(label(1)), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(colourInside(label(11)), QColor(Qt::white));
        QCOMPARE(colourInside(label(15)), QColor(Qt::white));
        QCOMPARE(colourInside(labme(17)), QColor(Qt::white));
        QCOMPARE(colourInside(lab(17)), form->palette().color(QPalette::Button));

        // Each face cell stands exactly under its number cell: the same borders.
        for (int roll : {1, 10, 11, 21, 30, 31, 40}) {
            const QRect number = at(*form, lab(labIndexOfRoll(roll)))->geometry();
            const QRect face = at(*form, labme(roll))->geometry();
            QCOMPARE(face.left(), number.left());
            QCOMPARE(face.width(), number.width());
            QCOMPARE(face.top(), number.top() + 24);
            for (int edge : {number.left(), number.right()})
                QCOMPARE(darkColumns(image, face.center().y(), edge - 2, edge + 2),
                         darkColumns(image, number.bottom() - 2, edge - 2, edge + 2));
            QCOMPARE(darkColumns(image, face.center().y(), number.left(), number.left()),
                     std::set<int>{number.left()});
        }
        // The die face on show is drawn with its white.
        const QRect die = at(*form, image1(1))->geometry();
        QCOMPARE(QColor(image.pixel(die.left() + 1, die.top() + 1)), QColor(Qt::white));
    }

    // Where two die faces are visible, the higher one is in front.
    void higherDieFaceLiesInFront() {
        auto form = showForm1();
        at(*form, image1(3))->show();
        QWidget* faceOne = at(*form, image1(1));
        QCOMPARE(form->childAt(faceOne->geometry().center()), at(*form, image1(3)));
        // Buttons lie above every label, picture and line.
        QCOMPARE(form->childAt(form->button(21)->geometry().center()), form->button(21));
    }

    void initializeRightAfterStartUpChangesNothingOnScreen() {
        auto form = showForm1();
        const QImage before = form->grab().toImage();
        form->button(2)->click();
        QCOMPARE(form->grab().toImage(), before);
    }

    void hiddenPictureTakesNoClick() {
        auto form = showForm1();
        form->button(15)->click(); // bay 1 of the free lot shows ①
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, at(*form, car(1))->geometry().center());
        QCOMPARE(form->state().freeSlotPos(1), Int16{1});
    }

    // On a screen with twice the pixels the pictures are enlarged pixel for pixel.
    void picturesStayCrispAtDevicePixelRatioTwo() {
        auto form = showForm1();
        const QSet<QRgb> palette{0xFFFFFFFF, 0xFF0000FF, 0xFF00FFFF,
                                 0xFF000080, 0xFFFF0000, 0xFF000000};
        for (ControlKey key : {car(1), image1(1), image1(3)}) {
            QWidget* picture = at(*form, key);
            QImage image(picture->size() * 2, QImage::Format_RGB32);
            image.setDevicePixelRatio(2);
            picture->render(&image, {}, {}, QWidget::DrawChildren);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    QVERIFY2(palette.contains(image.pixel(x, y)), toString(key).c_str());
                    QCOMPARE(image.pixel(x, y), image.pixel(x & ~1, y & ~1));
                }
        }
    }

    void controlsAreVisibleToAssistiveTechnology() {
        auto form = showForm1();
        for (const ControlDef& def : form1Controls()) {
            QWidget* widget = form->control(def.key);
            if (!widget)
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face, toString(def.key).c_str());
            const QString name = face->text(QAccessible::Name);
            if (!def.caption.empty())
                QCOMPARE(name,
                         QString::fromUtf8(def.caption.data(), qsizetype(def.caption.size())));
            if (def.kind() == ControlKind::Picture)
                QVERIFY2(!name.isEmpty(), toString(def.key).c_str());
            QCOMPARE(face->state().invisible, !widget->isVisible());
            if (def.kind() == ControlKind::CommandButton)
                QCOMPARE(face->state().disabled, !def.enabled);
        }
    }
};

QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
