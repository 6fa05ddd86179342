#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "platform/services.h"

class QShowEvent;
class QTimer;

namespace Ui {
class Form1;
}

namespace uninstaller {
struct GaugeCourse;
}

// The uninstaller's only window, a small borderless panel. Showing it does all the
// work: from the installation it asks, copies itself away and starts the copy; as
// that copy it deletes the listed paths. Its timer then closes it.
//
// The controls keep their short names:
//   Panel3    the window's whole visible face, 250 by 42 pixels
//   Shape1    the white, black-edged rectangle that covers Panel3
//   Gauge1    progress: of the three copies, or of the lines of the path list
//   Label1    the caption "Uninstaller" in the panel's lower right corner
//   ListBox1  the lines of the path list while they are deleted; never seen
//   Timer1    the closing timer, idle until armed
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(platform::Services& services = platform::qtServices(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void FormShow();
    void Timer1Timer();
    // The folder for temporary files, with its trailing separator; asked anew each time.
    QString GetTempDir();

signals:
    // The window is being shown by the program, before it is first drawn.
    void shown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (TForm1::*)();
    // Connects a signal to a handler; what escapes the handler goes to the error box.
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, Handler handler);
    void run(Handler handler);
    void bindHandlers();
    void copyAndRestart();
    // Copies the program and its list into a private folder and starts the copy there;
    // what to tell the user when that cannot be done.
    QString copyAway();
    void deleteListedPaths();
    void bringIntoView();
    void startCourse(const uninstaller::GaugeCourse& course);
    void advanceGauge(int steps);
    void armClosingTimer();

    platform::Services& services_;
    std::unique_ptr<Ui::Form1> ui;
    QTimer* Timer1;
};
