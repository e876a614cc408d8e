// The least that a Qt program can be: the yardstick for our start-up time and memory.

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QPushButton button("выход");
    button.show();
    return QApplication::exec();
}
