#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <optional>

#include "calculator/U_cal.h"
#include "platform/spin_edit.h"
#include "tests/calculator/window_state.h"
#include "tests/support/qt_print.h"
#include "tests/support/recording_services.h"
#include "tests/support/sandbox.h"

// A shown calculator window with recording services, driven as a user would, started from a
// program folder of its own.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.program = programFolder.path();
        beforeWindow();
        openWindow();
    }

    // What a test puts in place before the window starts (files, separators).
    virtual void beforeWindow() {}

    // A new window from the same program folder, as the next start of the program: shown, active
    // and with its hidden pages made after its first frame.
    void openWindow() {
        window = std::make_unique<Tf_cal>(services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window->findChild<QWidget*>(QStringLiteral("W1")); }));
    }

    // The next start where the system reports no folder for the program, started from the
    // folder the other tests take for the program folder.
    void restartWithoutProgramFolder() {
        window.reset();
        workingFolder.emplace(programFolder.path());
        services.program.clear();
        openWindow();
    }

    template <class T = QWidget>
    T* find(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) const {
        QObject* o = window->findChild<QObject*>(QString::fromLatin1(name));
        EXPECT_NE(o, nullptr) << name;
        return o ? o->property("text").toString() : QString();
    }

    // Sets the texts of spin edits, as a program would.
    void setTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [name, value] : texts)
            find<platform::TextSpinBox>(name)->setText(QString::fromUtf8(value));
    }
    // Replaces a field's text by typing, as a user would.
    void type(const char* name, const QString& keys) {
        QWidget* w = find(name);
        w->setFocus();
        QApplication::processEvents();
        if (auto* spin = qobject_cast<platform::TextSpinBox*>(w)) spin->selectAll();
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, keys);
    }
    // What the window shows, control by control.
    QMap<QString, QString> shown() const { return window_state::shown(*window); }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    // A right click on the toolbar, as the window system reports it: its menu, if it opened.
    QMenu* openToolbarMenu() {
        QWidget* toolbar = find("Panel3");
        const QPoint at(250, 40);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, toolbar->mapToGlobal(at));
        QApplication::sendEvent(toolbar, &event);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Enter from whatever field has the focus.
    void pressEnter() {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key_Return);
    }

    testing_support::Sandbox programFolder;
    testing_support::RecordingServices services;
    std::unique_ptr<Tf_cal> window;
    std::optional<testing_support::WorkingFolder> workingFolder;
};
