/*
 * Checks the calculations of the two pages kept out of view. Each test types trade values, clicks
 * the calculate button and compares the shown texts and the three gauges. Gauge1 follows W1 and
 * W2, Gauge2 follows Y1 and Y2, and Gauge3 follows Y4 and Y5. A gauge's maximum is its upper value
 * minus its lower one; its progress is the buy price s2 minus the lower value, held between 0 and
 * the maximum. Several tests snapshot every shown text with shown() and compare it after a second
 * calculation, to prove which blocks ran and which kept their old text.
 */
#include <tuple>
#include <vector>

#include "tests/calculator/field_lists.h"
#include "tests/calculator/hidden_pages_fixture.h"

TEST_F(HiddenPagesTest, LongTermWorkedExample) {
    enter({{"s1", "10"}, {"s2", "52340"}, {"W1", "61230"}, {"W2", "47610"}});
    calculate();
    // Results carry thousands separators, while Label29 and Label27 echo W1 and W2 as typed.
    expectTexts({{"X1", "86,734"},
                 {"X2", "49,018"},
                 {"Edit4", "13,620"},
                 {"W3", "54,560"},
                 {"X3", "20,253"},
                 {"W4", "56,785"},
                 {"X4", "42,430"},
                 {"W5", "59,005"},
                 {"X5", "64,557"},
                 {"W6", "51,865"},
                 {"X6", "6,608"},
                 {"W7", "52,100"},
                 {"X7", "4,266"},
                 {"Label29", "61230"},
                 {"Label27", "47610"}});
    // The maximum is 61230 - 47610 = 13620, the same figure Edit4 shows. The progress is 52340 -
    // 47610 = 4730, not above 13620 / 2 = 6810, so the gauge is blue.
    expectGauges({{"Gauge1", 13620, 4730, blue}});
    // No service call was recorded, so the calculation raised no message or error.
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(HiddenPagesTest, DayTradeWorkedExamples) {
    // The first example's inputs; every case re-enters them before applying its own changes, so no
    // case depends on an earlier one.
    const Values first = {{"s1", "100"},   {"s2", "10000"}, {"Y1", "13000"}, {"Y2", "7000"},
                          {"Y4", "10730"}, {"Y5", "9820"},  {"r12", "2"}};
    // In the first example, Gauge2 is 13000 - 7000 = 6000 with 10000 - 7000 = 3000, exactly half,
    // so blue; Gauge3 is 10730 - 9820 = 910 with 180. In the second case Gauge3 becomes 600 with
    // 500, above 300, so red. With s2 at 14000, both progresses clamp to their maximum and turn
    // red.
    struct Case {
        const char* what;
        bool rule;
        Values changes;  // to the first example
        Values shown;
        // Only the listed gauges are checked; an empty list checks none.
        std::vector<GaugeState> gauges;
    } cases[] = {
        {"first example",
         false,
         {},
         {{"Z1", "295,433"},
          {"Z2", "302,593"},
          {"Y6", "10,180"},
          {"Z3", "14,361"},
          {"Y7", "10,365"},
          {"Z4", "32,800"},
          {"Y8", "9,800"},
          {"Z5", "23,514"},
          {"Y9", "9,700"},
          {"Z6", "33,481"},
          {"Edit1", "6,000"},
          {"Edit2", "910"},
          {"Label34", "13000"},
          {"Label32", "7000"},
          {"Label39", "10730"},
          {"Label37", "9820"}},
         {{"Gauge2", 6000, 3000, blue}, {"Gauge3", 910, 180, blue}}},
        {"gain short of the costs",
         false,
         {{"Y4", "10100"}, {"Y5", "9500"}},
         {{"Y6", "10,025"}, {"Z3", "-1,088"}, {"Y7", "10,050"}, {"Z4", "1,404"}, {"Edit2", "600"}},
         {{"Gauge3", 600, 500, red}}},
        {"minimum rule",
         true,
         {{"s1", "10"}},
         {{"Z1", "28,610"},
          {"Z2", "31,210"},
          {"Z3", "495"},
          {"Z4", "2,339"},
          {"Z5", "3,294"},
          {"Z6", "4,291"}},
         {}},
        {"targets below the buy price",
         false,
         {{"s2", "10003"}, {"Y4", "10003"}},
         {{"Y6", "10,000"}, {"Z3", "-3,880"}, {"Y7", "10,000"}, {"Z4", "-3,880"}, {"Y8", "9,800"}},
         {}},
        {"stop-loss at 0", false, {{"r12", "100"}}, {{"Y8", "0"}, {"Z5", "1,000,290"}}, {}},
        {"stop-loss at 0, minimum rule", true, {{"r12", "100"}}, {{"Z5", "1,000,790"}}, {}},
        {"buy above both upper values",
         false,
         {{"s2", "14000"}},
         {{"Z1", "-104,683"}},
         {{"Gauge2", 6000, 6000, red}, {"Gauge3", 910, 910, red}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule is set on every case, on or off, so a box ticked by an earlier case never
        // carries over; it also retypes r3 and r4.
        minimumRule(c.rule);
        enter(first);
        // Changes go in after the base, overriding only the fields they name.
        enter(c.changes);
        calculate();
        expectTexts(c.shown);
        expectGauges(c.gauges);
    }
}

TEST_F(HiddenPagesTest, OpeningPriceChangesNothing) {
    enter({{"s1", "100"},
           {"s2", "10000"},
           {"Y1", "13000"},
           {"Y2", "7000"},
           {"Y4", "10730"},
           {"Y5", "9820"},
           {"W1", "12000"},
           {"W2", "9000"}});
    calculate();
    QMap<QString, QString> expected = shown();
    enter({{"Y3", "99999"}});
    calculate();
    // The snapshot holds the inputs too, so Y3's own new text is the one expected difference.
    expected[QStringLiteral("Y3")] = QStringLiteral("99999");
    EXPECT_EQ(shown(), expected);
}

TEST_F(HiddenPagesTest, AGuardThatFailsLeavesItsBlocksOldText) {
    const Values all = {{"s1", "10"},    {"s2", "52340"}, {"W1", "61230"}, {"W2", "47610"},
                        {"Y1", "13000"}, {"Y2", "7000"},  {"Y4", "10730"}, {"Y5", "9820"}};
    // Each case makes one input empty, zero, negative or non-numeric, and moves s2 so that any
    // block that ran shows a new value.
    struct Case {
        const char* what;
        Values changes;                    // each with a new buy price
        std::vector<const char*> kept;     // blocks skipped
        std::vector<const char*> changed;  // blocks that ran with the new buy price
    } cases[] = {
        {"only the high",
         {{"W2", ""}, {"s2", "50000"}},
         {"X2", "Edit4", "W6", "X6", "W7", "X7"},
         {"X1", "W3", "X3", "W4", "X4", "W5", "X5"}},
        {"only the low",
         {{"W1", "0"}, {"s2", "50000"}},
         {"X1", "Edit4", "W3", "X3", "W4", "X4", "W5", "X5"},
         {"X2", "W6", "X6", "W7", "X7"}},
        {"no upper limit", {{"Y1", "0"}, {"s2", "50000"}}, {"Z1", "Edit1"}, {"Z2", "Z3", "Z5"}},
        {"no lower limit", {{"Y2", "abc"}, {"s2", "50000"}}, {"Z2", "Edit1"}, {"Z1", "Z3", "Z5"}},
        {"no day high",
         {{"Y4", "-5"}, {"s2", "50000"}},
         {"Y6", "Z3", "Y7", "Z4", "Edit2"},
         {"Z1", "Z5"}},
        {"no day low", {{"Y5", "0"}, {"s2", "50000"}}, {"Edit2"}, {"Z3", "Z5"}},
        {"negative buy price", {{"s2", "-52340"}}, {"Y8", "Z5", "Y9", "Z6"}, {"Z1", "Z3", "X1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(all);
        calculate();
        // Snapshot of a full run with the old buy price, taken before the guard is broken.
        const QMap<QString, QString> before = shown();
        enter(c.changes);
        calculate();
        // A skipped block shows exactly its earlier text, not an emptied field.
        for (const char* name : c.kept)
            EXPECT_EQ(text(name), before[QString::fromLatin1(name)]) << name;
        for (const char* name : c.changed)
            EXPECT_NE(text(name), before[QString::fromLatin1(name)]) << name;
    }
}

TEST_F(HiddenPagesTest, GaugeColourAtTheMidpoint) {
    // Each gauge with its upper and lower price field; halves drop their remainder.
    const std::tuple<const char*, const char*, const char*> gauges[] = {
        {"Gauge1", "W1", "W2"}, {"Gauge2", "Y1", "Y2"}, {"Gauge3", "Y4", "Y5"}};
    // For max 3001 the half is 1500, so progress 1500 stays blue and 1501 turns red. Max 0 with
    // progress 0 stays blue. With low 0, high 12000 and buy 10000, the progress of 10000 is above
    // 6000, so red.
    struct Case {
        const char *high, *low, *buy;
        qint64 max, progress;
        QColor colour;
    } cases[] = {
        {"12000", "9000", "10500", 3000, 1500, blue},  // exactly half
        {"12000", "9000", "10501", 3000, 1501, red},
        {"12001", "9000", "10500", 3001, 1500, blue},
        {"12001", "9000", "10501", 3001, 1501, red},
        {"12000", "9000", "13000", 3000, 3000, red},  // above the high: full
        {"12000", "9000", "8000", 3000, 0, blue},     // below the low: empty
        {"9000", "9000", "9000", 0, 0, blue},
        {"0", "0", "10000", 0, 0, blue},             // never entered
        {"12000", "0", "10000", 12000, 10000, red},  // only the high
    };
    // Every case runs against each gauge with only that gauge's pair typed; the other pairs keep
    // what earlier iterations entered.
    for (const auto& [gauge, upper, lower] : gauges)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << gauge << " " << c.low << ".." << c.high << " buy " << c.buy);
            enter({{"s1", "1"}, {"s2", c.buy}, {upper, c.high}, {lower, c.low}});
            calculate();
            expectGauges({{gauge, c.max, c.progress, c.colour}});
        }
    // After the loops, Gauge1's and Gauge2's labels hold the last case's 12000 and 0, shown
    // unformatted.
    expectTexts({{"Label29", "12000"}, {"Label27", "0"}, {"Label34", "12000"}, {"Label32", "0"}});
}

TEST_F(HiddenPagesTest, AGaugeRefusesAHighBelowTheLowWhileItsLabelsChange) {
    const Values valid = {{"s1", "1"},     {"s2", "10500"}, {"W1", "12000"}, {"W2", "9000"},
                          {"Y1", "12000"}, {"Y2", "9000"},  {"Y4", "12000"}, {"Y5", "9000"}};
    struct Case {
        const char *upper, *lower, *upperLabel, *lowerLabel, *gauge;
    } cases[] = {
        {"W1", "W2", "Label29", "Label27", "Gauge1"},
        {"Y1", "Y2", "Label34", "Label32", "Gauge2"},
        {"Y4", "Y5", "Label39", "Label37", "Gauge3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        enter(valid);
        calculate();
        // The chosen pair is inverted, with the high at 8000 below the low at 11000, and the buy
        // price moves to 9500.
        enter({{c.upper, "8000"}, {c.lower, "11000"}, {"s2", "9500"}});
        calculate();
        expectTexts({{c.upperLabel, "8000"}, {c.lowerLabel, "11000"}});
        // The refusing gauge keeps what the first calculation left; the others move on.
        for (const auto& other : cases) {
            const bool refused = other.gauge == c.gauge;
            // The others show 9500 - 9000 = 500 of 3000; the refusing gauge still shows 10500 -
            // 9000 = 1500.
            expectGauges({{other.gauge, 3000, refused ? 1500 : 500, blue}});
        }
    }
    expectTexts({{"Edit2", "-3,000"}});  // the range shows the high below the low
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(HiddenPagesTest, RoundedPriceBeyond32BitsEndsTheCommandWithItsError) {
    const Values all = {{"s1", "10"},    {"s2", "10000"}, {"s3", "11000"},
                        {"W1", "61230"}, {"W2", "47610"}, {"Y1", "13000"},
                        {"Y2", "7000"},  {"Y4", "10730"}, {"Y5", "9820"}};
    struct Case {
        const char* what;
        Values changes;
        const char* percent;  // a percentage option's text past its bound, not yet clamped
        const char* error;
        QStringList ranBefore;  // what the blocks before the failing one wrote anew
    } cases[] = {
        // the 2nd target lies far beyond the high
        {"2nd target",
         {{"W1", "2000000000"}},
         "r6",
         "'19999910000' is not a valid integer value",
         {"X1", "Edit4", "W3", "X3"}},
        {"1st day target",
         {{"Y4", "2000000000"}, {"Y1", "14000"}},
         "r10",
         "'19999910000' is not a valid integer value",
         {"Z1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on each case so the error list holds only this case's error.
        services.clear();
        enter(all);
        calculate();
        const QMap<QString, QString> before = shown();
        enter(c.changes);
        enter({{"s3", "12000"}});  // the first page still changes
        find<platform::SpinEdit>(c.percent)->setText(QStringLiteral("1000"));
        calculate();
        // Exactly one error text must be shown; ASSERT ends the case otherwise, since the snapshot
        // comparison below would tell nothing.
        ASSERT_EQ(services.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.error)});
        const QMap<QString, QString> after = shown();
        // s5 must change along with the blocks that ran before the failing one.
        for (const QString& name : c.ranBefore + QStringList{"s5"})
            EXPECT_NE(after[name], before[name]) << name.toStdString();
        // Besides those blocks, the inputs and the first page, the failing block and every
        // later one, the gauges and the analysis show what the earlier calculation showed.
        QStringList written = c.ranBefore + QStringList{"s3", c.percent} +
                              field_lists::qNames(field_lists::kFirstResults);
        for (const auto& change : c.changes) written << QString::fromLatin1(change.first);
        // Takes its map by value and drops every name allowed to change, leaving before and after
        // intact for the comparison.
        const auto rest = [&](QMap<QString, QString> shownThen) {
            for (const QString& name : written) shownThen.remove(name);
            return shownThen;
        };
        EXPECT_EQ(rest(after), rest(before));
        // Puts the option back at 50 before the next case.
        find<platform::SpinEdit>(c.percent)->setValue(50);
    }
}

TEST_F(HiddenPagesTest, LargeValuesDoNotWrap) {
    enter({{"s1", "1000"},
           {"s2", "3000000"},
           {"W1", "3000000"},
           {"W2", "2147483647"},
           {"Y1", "2000000000"},
           {"Y2", "-2000000000"},
           {"Y4", "2147483647"},
           {"Y5", "1"}});
    calculate();
    // Edit4 shows W1 minus W2 even when negative, 3000000 - 2147483647; Edit2 shows Y4 minus Y5,
    // 2147483647 - 1.
    expectTexts({{"X1", "-10,740,000"},  // a sale at the buy price: both commissions, the tax
                 {"Edit4", "-2,144,483,647"},
                 {"Edit2", "2,147,483,646"},
                 {"W3", "3,000,000"},
                 {"Label32", "-2000000000"}});
    // Gauge2's maximum, 2000000000 + 2000000000 = 4000000000, exceeds the 32-bit range; its
    // progress, 3000000 + 2000000000 = 2003000000, is above half, so red. Gauge3 is 2147483646
    // with progress 3000000 - 1 = 2999999, so blue.
    expectGauges({{"Gauge2", 4000000000, 2003000000, red}, {"Gauge3", 2147483646, 2999999, blue}});
}

TEST_F(HiddenPagesTest, SalesAndRoundedPricesOfTheWorkedTables) {
    // A sale at the high shows in X1; the first target (r5 percent of the way) in W3.
    struct Case {
        bool rule;
        const char *q, *b, *high, *percent;
        const char *x1, *w3;
    } cases[] = {
        {false, "100", "10000", "11000", "25", "96,091", "10,250"},
        {true, "10", "10000", "11000", "25", "8,670", "10,250"},
        {true, "10", "10000", "30000", "25", "198,513", "15,000"},
        {true, "20", "10000", "11000", "25", "19,218", "10,250"},  // buy amount at the threshold
        {false, "1", "10000", "12000", "75", "1,958", "11,500"},
        {false, "1", "10230", "12345", "25", "2,071", "10,755"},  // 10,758.75 -> 10,759
        {false, "1", "10000", "10018", "25", "-18", "10,005"},    // 10,004.5 -> 10,005
        {false, "1", "10000", "10010", "25", "-26", "10,000"},    // 10,002.5 -> 10,003
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q << " x " << c.b << " high " << c.high);
        // Runs on every case, also clearing a box an earlier case ticked.
        minimumRule(c.rule);
        // W2 is emptied so only the high takes part.
        enter({{"s1", c.q}, {"s2", c.b}, {"W1", c.high}, {"W2", ""}, {"r5", c.percent}});
        calculate();
        expectTexts({{"X1", c.x1}, {"W3", c.w3}});
    }
}
