/*
 * Checks how the window empties its pages. The new-file command, from Ctrl+N or the toolbar,
 * clears every page in field_lists::kPages, and each page's own clear button clears that page
 * alone. changesDuring() records, in order, the named fields that announce a text change while a
 * command runs. changeOrder() and afterClearing() turn a list of pages into the order and the end
 * state the clears should give. Each test first fills a full trade and checks that every cleared
 * field and bar holds something, so an empty result can only come from the clear.
 */
#include <QMap>
#include <QToolButton>
#include <span>
#include <string_view>

#include "platform/gauge.h"
#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/input_aids_fixture.h"

using field_lists::kPages;
using field_lists::Page;
using input_aids::allInputs;

class ClearingTest : public InputAidsTest {
protected:
    // The fields whose text the clears of these pages change, in order: each field as it
    // empties, and the unit display as the buy price empties (its change handler runs before
    // the test hears of the buy price's change).
    static QStringList changeOrder(std::span<const Page> pages) {
        QStringList out;
        for (const Page& page : pages)
            for (const char* name : page.cleared) {
                // For a page that lists s1 then s2, the result reads s1, Edit5, s2.
                if (name == std::string_view("s2")) out << QStringLiteral("Edit5");
                out << QString::fromLatin1(name);
            }
        return out;
    }

    // What the clears of these pages should leave: their fields empty, their bars at 0, the
    // unit display at 5; everything else as before.
    QMap<QString, QString> afterClearing(QMap<QString, QString> before,
                                         std::span<const Page> pages) const {
        // Edit5 ends at 5; every other field in the change order ends empty.
        for (const QString& name : changeOrder(pages))
            before[name] = name == QLatin1String("Edit5") ? QStringLiteral("5") : QString();
        for (const Page& page : pages)
            for (const char* name : page.gauges) {
                auto* gauge = find<platform::Gauge>(name);
                // Built in the form shown() reports gauges, with each gauge's own range and
                // colour, so only its progress is expected to change.
                before[QString::fromLatin1(name)] = QStringLiteral("%1..%2 %3 at 0")
                                                        .arg(gauge->minValue())
                                                        .arg(gauge->maxValue())
                                                        .arg(gauge->foreColor().name());
            }
        return before;
    }

    // The named fields of the window whose text changes while `command` runs, in order.
    QStringList changesDuring(const std::function<void()>& command) const {
        QStringList changed;
        std::vector<QMetaObject::Connection> connections;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            // Unnamed widgets and Qt's internal "qt_" children are skipped; every named one is
            // watched, hidden pages included.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
            const auto note = [&changed, name] { changed << name; };
            // The else-if ties a SpinEdit to its own changed signal only, so one change is
            // recorded once.
            if (auto* spin = qobject_cast<platform::SpinEdit*>(w))
                connections.push_back(QObject::connect(spin, &platform::SpinEdit::changed, note));
            else if (auto* line = qobject_cast<QLineEdit*>(w))
                connections.push_back(QObject::connect(line, &QLineEdit::textChanged, note));
        }
        command();
        // The lambdas refer to the local list, so every connection is cut before the list goes out
        // of scope.
        for (const auto& c : connections) QObject::disconnect(c);
        return changed;
    }

    static void pressCtrlN() {
        // The shortcut goes to whatever holds the focus, as a real key press would.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    }
};

TEST_F(ClearingTest, TheNewCommandEmptiesThreePagesAndKeepsTheRest) {
    // The third command shows that Ctrl+N still clears while the options panel is open.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Ctrl+N", [] { pressCtrlN(); }},
        {"toolbar", [&] { click("SpeedButton9"); }},
        {"Ctrl+N over the options panel",
         [&] {
             click("SpeedButton5");
             pressCtrlN();
         }},
    };
    for (const auto& [what, runCommand] : commands) {
        SCOPED_TRACE(what);
        // Closes the options panel the previous round may have left open.
        click("SpeedButton1");
        calculateFullTrade();
        const QMap<QString, QString> before = shown();
        // Every cleared field and bar must hold something first, or clearing it would prove
        // nothing.
        for (const Page& page : kPages) {
            for (const char* name : page.cleared)
                ASSERT_FALSE(before[QString::fromLatin1(name)].isEmpty()) << name;
            for (const char* gauge : page.gauges)
                ASSERT_GT(find<platform::Gauge>(gauge)->progress(), 0) << gauge;
        }

        EXPECT_EQ(changesDuring(runCommand), changeOrder(kPages));
        const QMap<QString, QString> expected = afterClearing(before, kPages);
        EXPECT_EQ(shown(), expected);
        // Clearing also resets each input's step: 1 for s1 and 5 for every other input.
        for (platform::SpinEdit* input : allInputs(*window))
            EXPECT_EQ(input->increment(), input->objectName() == QLatin1String("s1") ? 1 : 5)
                << input->objectName().toStdString();
        EXPECT_TRUE(services.calls.empty());

        // A second run finds nothing left to change: no field announces a change and the state
        // holds.
        EXPECT_EQ(changesDuring(runCommand), QStringList());
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(ClearingTest, RightAfterStartUpTheZerosGiveWayToEmptyBoxes) {
    // Right after start-up, the new-file command leaves every input empty and the unit display at
    // 5.
    click("SpeedButton9");
    for (platform::SpinEdit* input : allInputs(*window))
        EXPECT_EQ(input->text(), QString()) << input->objectName().toStdString();
    EXPECT_EQ(text("Edit5"), QStringLiteral("5"));
    // The next calculation stops at the missing quantity.
    click("SpeedButton4");
    EXPECT_EQ(services.texts("message"), QStringList{calculate_messages::kNoQuantity});
}

TEST_F(ClearingTest, EachPageClearEmptiesItsOwnPageOnlyInItsOrder) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.clear);
        calculateFullTrade();
        const QMap<QString, QString> before = shown();
        // A span of just this page, so the expected order and state cover it alone.
        const std::span<const Page> one(&page, 1);
        // The buttons sit on pages never shown.
        EXPECT_EQ(changesDuring([&] { find<QAbstractButton>(page.clear)->click(); }),
                  changeOrder(one));
        EXPECT_EQ(shown(), afterClearing(before, one));
    }
    // The toolbar's new-file icon at 16 pixels, which each page's clear button must match.
    const QImage newFile = find<QToolButton>("SpeedButton9")->icon().pixmap(16).toImage();
    for (const Page& page : kPages) {
        EXPECT_EQ(text(page.clear), QStringLiteral("Clear")) << page.clear;
        EXPECT_EQ(find(page.clear)->toolTip(), QStringLiteral("새 파일")) << page.clear;
        EXPECT_EQ(find<QToolButton>(page.clear)->icon().pixmap(16).toImage(), newFile)
            << page.clear;
    }
}
