/*
 * Builds a Qt window from a Form: the constructor sets up the frame, makes a widget for each
 * control, then fixes the stacking and the tab order. Afterwards widgets are found by control name
 * through one shared map. Captions run through fitText before they reach a widget, while a picture
 * is converted to pixels once and repainted from that copy. Clicks and refused close requests lead
 * to the form's handlers.
 */
#include "forms/qt/qt_window.h"

#include "forms/qt/drawing.h"
#include "forms/text_fitting.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace forms::qt {

namespace {

// A window manager tells the size of its frame only after the window has appeared.
constexpr Margins generousFrame{4, 40, 4, 8};

class Button final : public QPushButton {
public:
    using QPushButton::QPushButton;

private:
    // Some desktops let Enter press the focused button. Here only Space does.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QPushButton::keyPressEvent(event);
    }
};

class Canvas final : public QWidget {
public:
    Canvas(const Picture& picture, QWidget* parent)
        : QWidget(parent), picture_(toPixels(picture, logicalDpi)) {
        setAccessibleName(toQt(spokenText(picture)));
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        draw(painter, picture_);
    }

    // The texts in it are views, so their characters must outlive the canvas.
    Picture picture_;
};

QLabel* makeLabel(const Control& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQt(control.colour));
    label->setPalette(palette);
    return label;
}

QLineEdit* makeTextBox(const Control& control, QWidget* parent) {
    auto* textBox = new QLineEdit(parent);
    textBox->setFont(toQt(toPixels(control.font, logicalDpi)));
    // Qt's own limit would silently drop the end of a long number.
    textBox->setMaxLength(std::numeric_limits<int>::max());
    return textBox;
}

} // namespace

QtWindow::QtWindow(const Form& form) : form_(form) {
    setUpFrame();

    QWidget* previous = nullptr;
    for (const Control& control : form.controls) {
        // The map entry has to exist before setCaption, which looks the widget up there.
        QWidget* widget = widgets_[control.name] = makeWidget(control);
        widget->setGeometry(toQt(toPixels(control.box, logicalDpi)));
        if (!control.caption.empty())
            setCaption(control.name, control.caption);
        // For screen readers a text box takes the name of the control just before it in the list,
        // so its label belongs there.
        if (control.kind == Kind::TextBox && previous)
            widget->setAccessibleName(previous->accessibleName());
        previous = widget;
    }

    for (const ControlName name : form.raisingOrder())
        widgets_.at(name)->raise();

    previous = nullptr;
    for (const ControlName name : form.tabStops()) {
        QWidget* widget = widgets_.at(name);
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void QtWindow::setUpFrame() {
    setWindowTitle(toQt(form_.caption));
    const Rect client = toPixels(form_.client, logicalDpi);
    if (form_.frame == Frame::Plain) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setFixedSize(client.width, client.height);
    }
    const QRect area = screen()->availableGeometry();
    setGeometry(toQt(
        movedOntoScreen(client, generousFrame, {area.x(), area.y(), area.width(), area.height()})));
}

QWidget* QtWindow::makeWidget(const Control& control) {
    switch (control.kind) {
    case Kind::CommandButton: {
        auto* button = new Button(this);
        // A button without an entry in onClick makes at throw std::out_of_range, so handlers must
        // be in the form before its window is made.
        connect(button, &QPushButton::clicked, this, form_.onClick.at(control.name));
        return button;
    }
    case Kind::TextBox:
        return makeTextBox(control, this);
    case Kind::Label:
        return makeLabel(control, this);
    case Kind::PictureBox:
    case Kind::Line:
        break;
    }
    return new Canvas(control.picture, this);
}

void QtWindow::show() {
    // Only the minimized flag is cleared, so a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // The form needs at least one tab stop, as front on an empty list is undefined.
    widgets_.at(form_.tabStops().front())->setFocus();
    QWidget::show();
    raise();
    activateWindow();
}

void QtWindow::hide() {
    QWidget::hide();
}

std::string QtWindow::text(ControlName textBox) const {
    return dynamic_cast<QLineEdit&>(*widgets_.at(textBox)).text().toStdString();
}

void QtWindow::setText(ControlName textBox, std::string_view text) {
    dynamic_cast<QLineEdit&>(*widgets_.at(textBox)).setText(toQt(text));
}

void QtWindow::setCaption(ControlName control, std::string_view caption) {
    // Fitting starts from the form's own font each time, so a short caption regains the full size
    // after a long one had to shrink.
    const FittedText fitted = fitText(caption, form_.control(control), logicalDpi, measureLine);
    QWidget* widget = widgets_.at(control);
    widget->setFont(toQt(fitted.font));
    // Screen readers get the caption as it is, without the line feeds.
    widget->setAccessibleName(toQt(caption));
    // Labels and buttons both have a property of this name, so no cast by kind is needed.
    widget->setProperty("text", toQt(fitted.lines));
}

void QtWindow::closeEvent(QCloseEvent* event) {
    // A Standard window closes, and Runtime::window then sees wasClosed and makes a new one. A
    // Plain window refuses the event and leaves the decision to onCloseRequest, which must be set,
    // since calling an empty std::function throws.
    closed_ = form_.frame == Frame::Standard;
    event->setAccepted(closed_);
    if (!closed_)
        form_.onCloseRequest();
}

} // namespace forms::qt
