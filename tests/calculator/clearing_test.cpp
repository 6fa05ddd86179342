#include <QMap>
#include <QSignalSpy>
#include <QToolButton>

#include "platform/gauge.h"
#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/input_aids_fixture.h"

using input_aids::allInputs;

class ClearingTest : public InputAidsTest {
protected:
    // The names a clear of the page empties, its gauges apart.
    static QStringList emptied(const fields::Page& page) {
        QStringList out;
        for (const auto& f : page.inputs) out << QLatin1String(f.name);
        for (const auto& f : page.prices) out << QLatin1String(f.name);
        for (const auto& f : page.results) out << QLatin1String(f.name);
        return out;
    }
    static QStringList gauges(const fields::Page& page) {
        QStringList out;
        for (const auto& g : page.gauges) out << QLatin1String(g.name);
        return out;
    }

    // What the clear of these pages should leave: their fields empty, their bars at 0, the
    // unit display at 5 when the buy price was emptied; everything else as before.
    QMap<QString, QString> afterClearing(QMap<QString, QString> before,
                                         std::initializer_list<const fields::Page*> pages) const {
        for (const fields::Page* page : pages) {
            for (const QString& name : emptied(*page)) before[name] = QString();
            for (const QString& name : gauges(*page)) {
                auto* gauge = window->findChild<platform::Gauge*>(name);
                before[name] = QStringLiteral("%1..%2 %3 at 0")
                                   .arg(gauge->minValue())
                                   .arg(gauge->maxValue())
                                   .arg(gauge->foreColor().name());
            }
            if (page == &fields::kFirstPage) before[QStringLiteral("Edit5")] = QStringLiteral("5");
        }
        return before;
    }

    // Counts every change signal of the pages' fields and the unit display.
    std::vector<std::unique_ptr<QSignalSpy>> spyOnChanges() const {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (platform::SpinEdit* input : allInputs(*window))
            spies.push_back(std::make_unique<QSignalSpy>(input, &platform::SpinEdit::changed));
        for (const fields::Page* page : fields::kPages) {
            for (const auto& f : page->prices)
                spies.push_back(
                    std::make_unique<QSignalSpy>(edit(f.name), &QLineEdit::textChanged));
            for (const auto& f : page->results)
                spies.push_back(
                    std::make_unique<QSignalSpy>(edit(f.name), &QLineEdit::textChanged));
        }
        spies.push_back(std::make_unique<QSignalSpy>(edit("Edit5"), &QLineEdit::textChanged));
        return spies;
    }

    static void pressCtrlN() {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    }
};

TEST_F(ClearingTest, TheNewCommandEmptiesThreePagesAndKeepsTheRest) {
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
        click("SpeedButton1");
        calculateFullTrade();
        const QMap<QString, QString> before = shown();
        for (const fields::Page* page : fields::kPages)
            for (const QString& name : emptied(*page))
                ASSERT_FALSE(before[name].isEmpty()) << name.toStdString();
        for (const char* gauge : {"Gauge1", "Gauge2", "Gauge3"})
            ASSERT_GT(find<platform::Gauge>(gauge)->progress(), 0) << gauge;

        runCommand();
        const QMap<QString, QString> expected = afterClearing(
            before, {&fields::kFirstPage, &fields::kLongTermPage, &fields::kDayTradePage});
        EXPECT_EQ(shown(), expected);
        for (platform::SpinEdit* input : allInputs(*window))
            EXPECT_EQ(input->increment(), input->objectName() == QLatin1String("s1") ? 1 : 5)
                << input->objectName().toStdString();
        EXPECT_TRUE(services.calls.empty());

        const auto spies = spyOnChanges();
        runCommand();
        for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(ClearingTest, RightAfterStartUpTheZerosGiveWayToEmptyBoxes) {
    click("SpeedButton9");
    for (platform::SpinEdit* input : allInputs(*window))
        EXPECT_EQ(input->text(), QString()) << input->objectName().toStdString();
    EXPECT_EQ(text("Edit5"), QStringLiteral("5"));
    // The next calculation stops at the missing quantity.
    click("SpeedButton4");
    EXPECT_EQ(services.texts("message"), QStringList{calculate_messages::kNoQuantity});
}

TEST_F(ClearingTest, EachPageClearEmptiesItsOwnPageOnly) {
    const struct {
        const char* button;
        const fields::Page* page;
    } clears[] = {
        {"SpeedButton7", &fields::kFirstPage},
        {"SpeedButton11", &fields::kLongTermPage},
        {"SpeedButton12", &fields::kDayTradePage},
    };
    for (const auto& c : clears) {
        SCOPED_TRACE(c.button);
        calculateFullTrade();
        const QMap<QString, QString> before = shown();
        find<QAbstractButton>(c.button)->click();  // the buttons sit on pages never shown
        EXPECT_EQ(shown(), afterClearing(before, {c.page}));
    }
    const QImage newFile = find<QToolButton>("SpeedButton9")->icon().pixmap(16).toImage();
    for (const auto& c : clears) {
        EXPECT_EQ(text(c.button), QStringLiteral("Clear")) << c.button;
        EXPECT_EQ(find(c.button)->toolTip(), QStringLiteral("새 파일")) << c.button;
        EXPECT_EQ(find<QToolButton>(c.button)->icon().pixmap(16).toImage(), newFile) << c.button;
    }
}
