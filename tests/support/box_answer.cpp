/*
 * A timer polls every 20 ms for the active modal widget. The first QMessageBox found is recorded
 * into seen_ and answered by sending key_, if one is set, or else by clicking the button whose
 * text is press_. Any modal that is not a message box is closed and marked forced. Once a box has
 * been answered, the answered box is closed if it is still visible; while this answer is the
 * newest, it also closes any later modal, and an older answer stops polling instead.
 */
#include "tests/support/box_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace testing_support {

namespace {
constexpr int kPollMs = 20;
// Only the newest answer closes boxes that nobody answers.
BoxAnswer* newest = nullptr;
}  // namespace

BoxAnswer::BoxAnswer(QString press, int key) : press_(std::move(press)), key_(key) {
    newest = this;
    connect(&poll_, &QTimer::timeout, this, &BoxAnswer::look);
    poll_.start(kPollMs);
}

BoxAnswer::~BoxAnswer() {
    if (newest == this) newest = nullptr;
}

void BoxAnswer::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (seen_.shown) {
        // Answered: a box that stayed, or one more that nobody answers, goes by force.
        if (answered_ && answered_->isVisible()) {
            modal = answered_;
        } else if (newest != this) {
            poll_.stop();
            return;
        }
        if (modal) {
            seen_.forced = true;
            modal->close();
        }
        return;
    }
    if (!modal) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        seen_.forced = true;
        modal->close();
        return;
    }
    seen_.shown = true;
    answered_ = box;
    seen_.title = box->windowTitle();
    seen_.text = box->text();
    seen_.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) {
        // The texts are joined, each followed by '|', so OK and Cancel give "OK|Cancel|".
        seen_.buttons += b->text() + QLatin1Char('|');
        seen_.buttonIcons = seen_.buttonIcons || !b->icon().isNull();
    }
    if (box->defaultButton()) seen_.defaultButton = box->defaultButton()->text();
    seen_.frame = box->frameGeometry();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        seen_.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    seen_.screen = box->screen()->availableGeometry();
    if (key_) {
        QKeyEvent press(QEvent::KeyPress, key_, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        return;
    }
    for (QAbstractButton* b : box->buttons())
        if (b->text() == press_) {
            b->click();
            return;
        }
}

}  // namespace testing_support
