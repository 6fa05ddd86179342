/*
 * Tests the N1111 command, which reads the lines in Memo2 as a record. The first line is passed
 * over, and the following lines fill the ten inputs of field_lists::kInputs in order until a line
 * is not a whole number. The command then calculates as if the values had been typed, and a
 * successful calculation writes the stamp to Edit6. It also scrolls the three pages to the top and
 * makes kFolder in the program folder when it can. The helpers set, read and feed these inputs, so
 * each case starts from the same ten values.
 */
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/memo_lines.h"
#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"

namespace {

using namespace calculate_messages;
using field_lists::kInputs;

// The folder the command makes inside the program folder.
const QString kFolder = QStringLiteral("종목분석");
// What Edit6 shows after a successful calculation in these tests.
const QString kStamp = QStringLiteral("2024년 3월 5일  9시 7분 ");

}  // namespace

class ExternalValuesTest : public WindowTest {
protected:
    QStringList inputs() const {
        QStringList out;
        for (const char* name : kInputs) out << text(name);
        return out;
    }
    void setInputs(const QStringList& values) {
        int i = 0;
        // `values` must hold at least as many entries as kInputs.
        for (const char* name : kInputs) find<platform::TextSpinBox>(name)->setText(values[i++]);
    }
    void run(const QStringList& record) {
        // The record goes into Memo2, the buffer the command reads.
        platform::setLines(*find<QPlainTextEdit>("Memo2"), record);
        window->N1111->trigger();
    }
};

TEST_F(ExternalValuesTest, RecordsFillTheInputsUpToTheFirstLineThatIsNoWholeNumber) {
    const QStringList before{"1",    "2000", "3000", "4000", "1000",
                             "6000", "500",  "800",  "900",  "700"};
    const QStringList full{"100",   "10000", "11000", "12000", "9000",
                           "13000", "8000",  "9900",  "10730", "9820"};
    const QStringList head = {QStringLiteral("any header")};
    // "11,000" stops the reading at the third value, leaving inputs three to ten as they were. "
    // 100" and "$2710" read as 100 and 10000, while "10000 " stops at its own line. The nine-line
    // file loses its first line as a header. When the quantity is 0, Edit6 keeps its text or takes
    // the line after the ten values.
    struct Case {
        const char* what;
        QStringList record;
        QStringList inputs;
        QString edit6;
        QStringList messages;
    } cases[] = {
        {"complete", head + full + QStringList{"line 11", "more"}, full, kStamp, {}},
        {"thousands separator on line 3",
         head + QStringList{"100", "10000", "11,000"} + full.mid(3) + QStringList{"x"},
         full.mid(0, 2) + before.mid(2),
         kStamp,
         {}},
        {"leading blanks and hex",
         head + QStringList{"  100", "$2710"} + full.mid(2),
         QStringList{"100", "10000"} + full.mid(2),
         kStamp,
         {}},
        {"a blank after the digits",
         head + QStringList{"100", "10000 "} + full.mid(2),
         QStringList{"100"} + before.mid(1),
         kStamp,
         {}},
        {"quantity 0 and no buy price",
         head + QStringList{"0", "x", "3000"},
         QStringList{"0"} + before.mid(1),
         "before",
         {kNoQuantity}},
        {"no line 11", head + full, full, kStamp, {}},
        {"quantity 0",
         head + QStringList{"0"} + full.mid(1) + QStringList{"line 11"},
         QStringList{"0"} + full.mid(1),
         "line 11",
         {kNoQuantity}},
        {"an option file's nine lines",
         {"25", "50", "75", "10", "5", "25", "50", "2", "3"},
         QStringList{"50", "75", "10", "5", "25", "50", "2", "3"} + before.mid(8),
         kStamp,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setInputs(before);
        // A marker, so each case can show whether the command wrote Edit6.
        find<QLineEdit>("Edit6")->setText(QStringLiteral("before"));
        // Cleared so the message list holds only this case's messages.
        services.clear();
        run(c.record);
        EXPECT_EQ(inputs(), c.inputs);
        EXPECT_EQ(text("Edit6"), c.edit6);
        EXPECT_EQ(services.texts("message"), c.messages);
        EXPECT_TRUE(services.texts("error").isEmpty());
    }
    // The complete record calculated as if typed.
    run(head + full);
    // The same trade as the first worked example of the calculate tests, so the net profit is
    // 96,091.
    EXPECT_EQ(text("e6"), QStringLiteral("96,091"));
}

TEST_F(ExternalValuesTest, TheStartUpBufferChangesNoFieldAndStillCalculates) {
    const QStringList start = inputs();
    // Triggered on Memo2 as it stands at start-up, with no record put in.
    window->N1111->trigger();
    EXPECT_EQ(inputs(), start);
    EXPECT_EQ(services.texts("message"), QStringList{kNoQuantity});
    EXPECT_TRUE(QFileInfo(programFolder.path(kFolder)).isDir());
}

TEST_F(ExternalValuesTest, ScrollsThePagesToTheTop) {
    const char* boxes[] = {"ScrollBox1", "ScrollBox2", "ScrollBox3"};
    for (const char* name : boxes) {
        QScrollBar* bar = find<QScrollArea>(name)->verticalScrollBar();
        // Every page is scrolled to its bottom first, so a value of 0 afterwards is the command's
        // doing.
        bar->setValue(bar->maximum());
    }
    window->N1111->trigger();
    for (const char* name : boxes)
        EXPECT_EQ(find<QScrollArea>(name)->verticalScrollBar()->value(), 0) << name;
}

TEST_F(ExternalValuesTest, WithoutTheProgramsFolderItMakesNoFolderAndStillCalculates) {
    restartWithoutProgramFolder();
    run({"", "100", "10000", "11000"});
    EXPECT_EQ(text("e6"), QStringLiteral("96,091"));
    // The program folder must stay empty, so kFolder is not made when the program's folder is
    // absent.
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(ExternalValuesTest, AFolderThatCannotBeMadeIsNoMatter) {
    // A file takes the folder's name, so the folder cannot be made. The record is still read, no
    // message shows, and the file stays in place.
    programFolder.write(kFolder, "a file where the folder would be");
    run({"", "100", "10000"});
    EXPECT_EQ(text("s2"), QStringLiteral("10000"));
    EXPECT_TRUE(services.texts("message").isEmpty());
    EXPECT_TRUE(QFileInfo(programFolder.path(kFolder)).isFile());
}
