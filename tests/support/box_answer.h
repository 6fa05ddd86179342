#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

namespace testing_support {

// What a modal message box showed, for the test to check once the box has gone.
struct SeenBox {
    bool shown = false;
    // The box stayed after the answer and was closed by force.
    bool forced = false;
    QString title, text, buttons, defaultButton;
    bool buttonIcons = false;  // a button shows an icon beside its text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QRect frame;     // the box on the screen, frame included
    QRect okButton;  // its "OK" button on the screen
    QRect screen;    // the screen's available area
};

// Answers the next modal message box by pressing the button with the given text, or by
// sending the key. It only records what it sees: a box it cannot answer, and any further
// box while it is the newest answer, is closed by force, so a failing test ends instead
// of waiting on a box for ever.
class BoxAnswer : public QObject {
public:
    explicit BoxAnswer(QString press, int key = 0);
    ~BoxAnswer() override;
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;
    const SeenBox& seen() const { return seen_; }

private:
    void look();

    QString press_;
    int key_;
    SeenBox seen_;
    QPointer<QWidget> answered_;
    QTimer poll_;
};

}  // namespace testing_support
