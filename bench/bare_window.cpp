// The floor the calculator's start-up is measured against: a Qt main window of the
// calculator's size holding 150 plain widgets (labels, line edits and spin boxes) at fixed
// places, no layouts, no menus, nothing read or written.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    auto* central = new QWidget(&window);
    // Two groups of 25 rows, each row a label, a line edit and a spin box.
    for (int group = 0; group < 2; ++group) {
        for (int row = 0; row < 25; ++row) {
            const int x = 4 + group * 198, y = 4 + row * 20;
            const int i = group * 25 + row;
            auto* label = new QLabel(QStringLiteral("Field %1").arg(i), central);
            label->setGeometry(x, y, 48, 18);
            auto* edit = new QLineEdit(central);
            edit->setGeometry(x + 50, y, 74, 18);
            edit->setText(QString::number(i * 1000 + 123.45, 'f', 2));
            auto* spin = new QSpinBox(central);
            spin->setGeometry(x + 126, y, 66, 18);
            spin->setRange(0, 1000000);
            spin->setValue(i * 10);
        }
    }
    window.setCentralWidget(central);
    window.resize(400, 520);
    window.show();
    return app.exec();
}
