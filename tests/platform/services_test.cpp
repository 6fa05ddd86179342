#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "platform/error.h"
#include "platform/services.h"
#include "tests/support/recording_services.h"

using namespace platform;

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(errorBoxText(QStringLiteral("'x' is not a valid integer value")),
              QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(errorBoxText(QStringLiteral("done.")), QStringLiteral("done."));
    EXPECT_EQ(errorBoxText(QStringLiteral("value (x)")), QStringLiteral("value (x)"));
    EXPECT_EQ(errorBoxText(QStringLiteral("오류")), QStringLiteral("오류."));
    EXPECT_EQ(errorBoxText(QString()), QString());
}

TEST(RunHandler, ShowsWhatEscapesInTheErrorBox) {
    testing_support::RecordingServices services;
    runHandler(services, [] { throw Error(QStringLiteral("boom")); });
    runHandler(services, [] { throw std::runtime_error("plain"); });
    runHandler(services, [] {});
    EXPECT_EQ(services.texts("error"), QStringList({"boom", "plain"}));
}

TEST(Silently, SwallowsAndGoesOn) {
    int after = 0;
    silently([] { throw Error(QStringLiteral("x")); });
    ++after;
    EXPECT_EQ(after, 1);
}

namespace {
// Reads the box that is shown, then presses the button with the given text.
struct BoxSeen {
    QString title, text, buttons, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void answerNextBox(BoxSeen& seen, const QString& press, int key = 0) {
    QTimer::singleShot(50, [&seen, press, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (auto* b : box->buttons()) seen.buttons += b->text() + QLatin1Char('|');
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (key) {
            QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &ev);
            return;
        }
        for (auto* b : box->buttons())
            if (b->text() == press) b->click();
    });
}
}  // namespace

TEST(QtServices, MessageBoxesHaveTheirCaptionIconAndButtons) {
    setApplicationTitle(QStringLiteral("KV 주식계산기"));
    BoxSeen seen;
    answerNextBox(seen, QStringLiteral("OK"));
    qtServices().message(QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(seen.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(seen.text, QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringLiteral("OK|"));

    BoxSeen error;
    answerNextBox(error, QStringLiteral("OK"));
    qtServices().errorBox(QStringLiteral("'9e9' is not a valid integer value"));
    EXPECT_EQ(error.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(error.text, QStringLiteral("'9e9' is not a valid integer value."));
    EXPECT_EQ(error.icon, QMessageBox::Critical);
}

TEST(QtServices, ConfirmAnswersYesNoAndEscapeMeansNo) {
    BoxSeen seen;
    answerNextBox(seen, QStringLiteral("&Yes"));
    EXPECT_TRUE(qtServices().confirm(QStringLiteral("delete?")));
    EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Yes|")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&No|")));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Yes"));

    BoxSeen no;
    answerNextBox(no, QStringLiteral("&No"));
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));

    BoxSeen esc;
    answerNextBox(esc, QString(), Qt::Key_Escape);
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));
}

TEST(QtServices, FoldersEndWithASeparator) {
    EXPECT_TRUE(qtServices().programFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(qtServices().tempFolder().endsWith(QLatin1Char('/')));
}
