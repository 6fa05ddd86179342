#include "platform/services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/error.h"
#include "tests/support/box_answer.h"
#include "tests/support/recording_services.h"
#include "tests/support/sandbox.h"

using namespace platform;
using testing_support::BoxAnswer;
using testing_support::SeenBox;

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

TEST(QtServices, MessageBoxesHaveTheirCaptionIconAndButtons) {
    setApplicationTitle(QStringLiteral("KV 주식계산기"));
    BoxAnswer answer(QStringLiteral("OK"));
    qtServices().message(QStringLiteral("수량이 기록되지 않았습니다."));
    const SeenBox& seen = answer.seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.forced);
    EXPECT_EQ(seen.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(seen.text, QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringLiteral("OK|"));

    BoxAnswer errorAnswer(QStringLiteral("OK"));
    qtServices().errorBox(QStringLiteral("'9e9' is not a valid integer value"));
    const SeenBox& error = errorAnswer.seen();
    ASSERT_TRUE(error.shown);
    EXPECT_FALSE(error.forced);
    EXPECT_EQ(error.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(error.text, QStringLiteral("'9e9' is not a valid integer value."));
    EXPECT_EQ(error.icon, QMessageBox::Critical);
}

TEST(QtServices, ConfirmAnswersYesNoAndEscapeMeansNo) {
    BoxAnswer yes(QStringLiteral("&Yes"));
    EXPECT_TRUE(qtServices().confirm(QStringLiteral("delete?")));
    const SeenBox& seen = yes.seen();
    EXPECT_FALSE(seen.forced);
    EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Yes|")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&No|")));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Yes"));

    BoxAnswer no(QStringLiteral("&No"));
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));
    EXPECT_FALSE(no.seen().forced);

    BoxAnswer escape(QString(), Qt::Key_Escape);
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));
    EXPECT_TRUE(escape.seen().shown);
    EXPECT_FALSE(escape.seen().forced);
}

TEST(QtServices, FoldersEndWithASeparator) {
    EXPECT_TRUE(qtServices().programFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(qtServices().tempFolder().endsWith(QLatin1Char('/')));
}

namespace {
// Sets an environment variable for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};
}  // namespace

TEST(QtServices, TheTemporaryFolderIsNeverMadeUpWhenTheSystemNamesNone) {
    testing_support::Sandbox box;
    box.makeFolder("tmp");
    ASSERT_TRUE(QFile::link(box.path("gone"), box.path("dangling")));
    const QString real = QFileInfo(box.path("tmp")).canonicalFilePath() + QLatin1Char('/');
    const struct {
        QString tmpdir, folder;
    } rows[] = {
        {box.path("tmp"), real},
        {box.path("missing"), QString()},
        {box.path("dangling"), QString()},
    };
    for (const auto& row : rows) {
        ScopedVariable tmpdir("TMPDIR", QFile::encodeName(row.tmpdir));
        EXPECT_EQ(qtServices().tempFolder(), row.folder) << row.tmpdir.toStdString();
    }
}
