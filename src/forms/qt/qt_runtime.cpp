#include "forms/qt/drawing.h"
#include "forms/qt/qt_window.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace forms::qt {

namespace {

/// Qt answers a missing display with several lines of warnings and an abort.
void exitIfNoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fputs("Не удалось открыть окно: нет графического дисплея (проверьте DISPLAY).\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

class Application final : public QApplication {
public:
    using QApplication::QApplication;

private:
    // This comes at logging off. Qt would ask each window to close, and a form would hold it up.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Quit)
            return QApplication::event(event);
        exit(EXIT_SUCCESS);
        return true;
    }
};

class QtRuntime final : public Runtime {
public:
    explicit QtRuntime(std::string_view applicationTitle) : title_(toQt(applicationTitle)) {
        const QtMessageHandler usual = qInstallMessageHandler(exitIfNoDisplay);
        application_ = std::make_unique<Application>(argumentCount_, arguments_.data());
        qInstallMessageHandler(usual);

        QApplication::setQuitOnLastWindowClosed(false);
        // Unlike a desktop's own style, this one always follows the palette.
        QApplication::setStyle("Fusion");
        QApplication::setPalette(QPalette(toQt(formGround), toQt(formGround)));
        QApplication::setFont(toQt(Font{Face::SansSerif, 13}));
        // A blinking caret would wake the idle program twice a second.
        QApplication::setCursorFlashTime(0);
    }

    void end() override { QApplication::exit(EXIT_SUCCESS); }

    void inform(std::string_view prompt) override {
        QMessageBox(QMessageBox::NoIcon, title_, toQt(prompt), QMessageBox::Ok,
                    QApplication::activeWindow())
            .exec();
    }

    bool confirm(std::string_view prompt, std::string_view title) override {
        QMessageBox box(QMessageBox::Question, toQt(title), toQt(prompt),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        box.button(QMessageBox::Yes)->setText("Да");
        box.button(QMessageBox::No)->setText("Нет");
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }

    std::string decimalSeparator() const override { return QLocale().decimalPoint().toStdString(); }

private:
    std::unique_ptr<Window> makeWindow(const Form& form) override {
        return std::make_unique<QtWindow>(form);
    }

    void deliverEvents() override { QApplication::exec(); }

    QString title_;
    // The program takes no command line, so Qt gets only a name. It keeps references to these.
    std::string programName_ = "velmaro";
    std::array<char*, 2> arguments_{programName_.data(), nullptr};
    int argumentCount_ = 1;
    std::unique_ptr<Application> application_;
};

} // namespace

} // namespace forms::qt

std::unique_ptr<forms::Runtime> forms::startRuntime(std::string_view applicationTitle) {
    return std::make_unique<qt::QtRuntime>(applicationTitle);
}
