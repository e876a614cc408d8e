#pragma once

#include "forms/runtime.h"

#include <QMainWindow>

namespace forms::qt {

// Screen readers take a QMainWindow for a window, and a bare QWidget for mere filling.
class QtWindow final : public Window, private QMainWindow {
public:
    explicit QtWindow(const Form& form);

    void show() override;
    void hide() override;
    std::string text(ControlName textBox) const override;
    void setText(ControlName textBox, std::string_view text) override;
    void setCaption(ControlName control, std::string_view caption) override;
    bool wasClosed() const override { return closed_; }

private:
    void setUpFrame();
    QWidget* makeWidget(const Control& control);
    void closeEvent(QCloseEvent* event) override;

    const Form& form_;
    /// Owned by Qt, as this window's children.
    std::map<ControlName, QWidget*> widgets_;
    bool closed_ = false;
};

} // namespace forms::qt
