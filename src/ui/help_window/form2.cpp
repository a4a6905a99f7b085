#include "ui/help_window/form2.h"

#include "ui/common/command_button.h"
#include "ui/common/twip_rect.h"
#include "ui/shared/attribution.h"
#include "ui/shared/help_text.h"

#include <QEvent>
#include <QStringList>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral(" ロタミナの実験＿ヘルプ（設問と操作方法）") +
                         QChar(0x3000) + QString::fromUtf8(attribution);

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
    setWindowTitle(kCaption);
    // The help window alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);

    // Created in tab order: the button first, so it has the focus when the window opens.
    command1_ = new CommandButton(QStringLiteral("閉じる"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFocusPolicy(Qt::StrongFocus);
    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    setTabOrder(command1_, picture1_);
    command1_->setFocus();

    // The design size is the least. The font in use may need more room than the one the
    // design was made for: the box then grows right and down by what every line needs whole,
    // with a margin for metrics that differ a little between device pixel ratios, and the
    // window, the button and the rule keep their places at its right and bottom edges.
    const QRect box = twipRect(120, 480, 9015, 8055);
    const int margin = picture1_->lineHeight() / 2;
    const QSize text = picture1_->extentOf(helpTextLines()) + QSize(margin, margin);
    const QSize grow(std::max(0, text.width() - box.width()),
                     std::max(0, text.height() - box.height()));

    const QRect client = twipRect(3090, 1665, 9255, 8655);
    setGeometry(QRect(client.topLeft(), client.size() + grow));
    setFixedSize(client.size() + grow);
    command1_->setGeometry(twipRect(8400, 0, 735, 375).translated(grow.width(), 0));
    line1_ = new LineControl(QPoint(px(9120) + grow.width(), px(360)), QPoint(px(120), px(360)),
                             LineControl::Style::Solid, this);
    line1_->setObjectName(QStringLiteral("Line1"));
    picture1_->setGeometry(QRect(box.topLeft(), box.size() + grow));

    connect(command1_, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton* Form2::command1() const { return command1_; }

void Form2::printHelpText() {
    picture1_->clear();
    for (const QString& line : helpTextLines())
        picture1_->print(line);
}

bool Form2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        printHelpText();
    return QWidget::event(event);
}
