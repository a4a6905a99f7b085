#include "ui/help_window/form2.h"

#include "ui/common/command_button.h"
#include "ui/common/form_font.h"
#include "ui/common/line_control.h"
#include "ui/common/twip_rect.h"
#include "ui/help_window/picture_box_accessible.h"
#include "ui/shared/attribution.h"
#include "ui/shared/help_text.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QString kCaption = QStringLiteral(" ロタミナの実験＿ヘルプ（設問と操作方法）") +
                         QChar(0x3000) + QString::fromUtf8(attribution);

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFont(formFont(11.25));

    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("ヘルプの本文"));
    usePictureBoxTextInterface();
}

int PictureBox::lineHeight() const { return QFontMetrics(font(), this).height(); }

void PictureBox::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        surface_ = QImage(pixels, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
    }
}

void PictureBox::clear() {
    // The window may have moved to a screen of another resolution since the last clear.
    ensureSurface();
    surface_.fill(Qt::white);
    printPos_ = QPoint(0, 0);
    printed_.clear();
    publishText();
    update();
}

void PictureBox::print(const QString& line) {
    ensureSurface();
    if (!line.isEmpty()) {
        QPainter painter(&surface_);
        painter.setFont(font());
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font(), &surface_);
        painter.drawText(printPos_ + QPoint(0, metrics.ascent()), line);
    }
    printPos_ = QPoint(0, printPos_.y() + lineHeight());
    printed_.append(line);
    publishText();
    update();
}

void PictureBox::publishText() { setAccessibleDescription(printed_.join(QLatin1Char('\n'))); }

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (surface_.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(QPoint(0, 0), surface_);
}

Form2::Form2() : QWidget(nullptr, Qt::Window) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kCaption);
    // The help window alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    const QRect client = twipRect(3090, 1665, 9255, 8655);
    setGeometry(client);
    setFixedSize(client.size());

    // Created in tab order: the button first, so it has the focus when the window opens.
    command1_ = new CommandButton(QStringLiteral("閉じる"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipRect(8400, 0, 735, 375));
    command1_->setFocusPolicy(Qt::StrongFocus);

    line1_ = new LineControl(QPoint(px(9120), px(360)), QPoint(px(120), px(360)),
                             LineControl::Style::Solid, this);
    line1_->setObjectName(QStringLiteral("Line1"));

    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twipRect(120, 480, 9015, 8055));

    setTabOrder(command1_, picture1_);
    command1_->setFocus();

    connect(command1_, &QPushButton::clicked, this, &Form2::unload);
}

void Form2::printHelpText() {
    picture1_->clear();
    for (const std::string& line : helpText()) {
        picture1_->print(QString::fromStdString(line));
    }
}

bool Form2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !unloading_) {
        printHelpText();
    }
    return QWidget::event(event);
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    finishUnload();
}

void Form2::unload() {
    if (unloading_) {
        return;
    }
    close();
    finishUnload();
}

void Form2::finishUnload() {
    if (unloading_) {
        return;
    }
    unloading_ = true;
    hide();
    emit unloaded();
    // We may be inside one of our own handlers (the button's click), so go once it returns.
    deleteLater();
}
