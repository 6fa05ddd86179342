// A long session of mixed commands on the real window: nothing piles up, nothing drifts.
#include <QAction>
#include <QMap>

#include "platform/leak_check.h"
#include "tests/calculator/input_aids_fixture.h"

namespace {

using input_aids::allInputs;
using input_aids::kFullTrade;

class EnduranceTest : public InputAidsTest {
protected:
    void fill(const char* quantity = kFullTrade[0]) {
        const auto inputs = allInputs(*window);
        for (size_t i = 0; i < inputs.size(); ++i)
            inputs[i]->setText(QString::fromLatin1(i == 0 ? quantity : kFullTrade[i]));
    }
};

}  // namespace

TEST_F(EnduranceTest, AThousandMixedCommandsLeaveTheLastCalculationAsTheFirstAndNothingLeaks) {
    fill();
    click("SpeedButton4");
    const QMap<QString, QString> first = shown();
    ASSERT_FALSE(first.value(QStringLiteral("Memo3")).isEmpty());

    const std::function<void()> commands[] = {
        [&] { pressEnter(); },
        [&] {
            click("SpeedButton5");
            click("SpeedButton1");
        },
        [&] {
            fill("37");
            click("SpeedButton4");
        },
        [&] {
            click("SpeedButton9");
            fill();
        },
        [&] { window->N6->trigger(); },
        [&] {
            click("SpeedButton12");
            click("SpeedButton11");
            fill();
        },
        [&] {
            // A result field entered and left: its separators go and come back.
            find("s4")->setFocus();
            QApplication::processEvents();
            find("s1")->setFocus();
        },
        [&] {
            find<QAction>("N16")->trigger();
            click("SpeedButton1");
            fill("2000000");
            pressEnter();
        },
    };
    // Whatever the commands make on first use is there after one round of them.
    qsizetype objectsAfterOneRound = 0;
    for (int i = 0; i < 1000; ++i) {
        commands[i % std::size(commands)]();
        QApplication::processEvents();
        if (i + 1 == std::ssize(commands))
            objectsAfterOneRound = window->findChildren<QObject*>().size();
    }

    fill();
    click("SpeedButton4");
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(window->findChildren<QObject*>().size(), objectsAfterOneRound);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_FALSE(platform::leaksNow());
}
