/*
 * Drives the window's usage guide, the N17 menu, through its five items with UsageGuideTest. Each
 * item is triggered by take(), which then drains the event loop. Recording services hold every
 * message and error the window shows, and their onCall hook records focus or field text at the
 * moment a box is open. yellowShare and yellow grab widget pixels to decide which fields a step
 * has painted. The tests check that the triggered item becomes the menu's only default action,
 * that painting adds up and lasts until the window is gone, and where focus and the options panel
 * end up.
 */
#include <QAction>
#include <QFocusEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>

#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/window_fixture.h"

namespace {

using namespace calculate_messages;

using Call = testing_support::RecordingServices::Call;

// Message texts compared exactly with what the recording services received, in order.
const QString kPreparation = QStringLiteral(
    "\"옵션설정\"창에서 거래하는 증권사에 맞는 수수료율과 제세금율을 설정합니다. 또 최저수수료제는 "
    "시행하고 있는 증권회사도 있고 그렇지 않은 곳도 있으니 정확한 정보를 입력하시길 바랍니다. 혹시 "
    "모르는 부분이 있다면 거래하는 증권사에 문의하거나 저희 개발회사로 문의주시기 바랍니다.");
const QString kQuantity = QStringLiteral("매수할 주식의 수량을 기록하세요.");
const QString kBuyPrice = QStringLiteral("매수가를 기록하세요.");
const QString kSellPrice = QStringLiteral("매도가를 기록하세요.");
const QString kClosing = QStringLiteral(
    "\"계산하기\"를 클릭하여 입력된 값에 맞는 손익과 수수료등의 다양한 결과를 볼 수 있다.");

// The options that the preparation step paints, the rates and the minimum rule's amounts.
const QStringList kPreparationFields{"r1", "r2", "r3", "r4"};

// Every field a step may paint: the quantity, the buy and the sell price, then the options.
const QStringList kGuideFields = QStringList{"s1", "s2", "s3"} + kPreparationFields;

// Records the reasons of the focus events a widget receives.
class FocusReasons : public QObject {
public:
    // Focus-in and focus-out events in arrival order; the test reads only the last.
    std::vector<std::pair<QEvent::Type, Qt::FocusReason>> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            seen.emplace_back(event->type(), static_cast<QFocusEvent*>(event)->reason());
        // Returning false lets the widget still receive every focus event it is shown.
        return false;
    }
};

}  // namespace

class UsageGuideTest : public WindowTest {
protected:
    // A window just started.
    void restart() {
        // The old window is destroyed before the calls are cleared, then SetUp builds a new one on
        // the same program folder.
        window.reset();
        services.clear();
        WindowTest::SetUp();
    }

    // The share of a widget's pixels that are yellow, or the highlight of text selected on
    // yellow; nothing when no pixel is yellow.
    static double yellowShare(QWidget* w) {
        // Pixels are compared exactly to pure yellow and to the active palette's highlight colour.
        const QImage face = w->grab().toImage();
        const QColor highlight = w->palette().color(QPalette::Active, QPalette::Highlight);
        qint64 yellow = 0, selected = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor pixel = face.pixelColor(x, y);
                if (pixel == QColor(255, 255, 0)) ++yellow;
                if (pixel == highlight) ++selected;
            }
        // Highlight pixels count only beside some yellow, so selected text on an unpainted field
        // scores 0. For example, on a 100×20 field with 1200 yellow and 400 highlight pixels, the
        // share is 1600/2000 = 0.8.
        if (yellow == 0) return 0;
        return double(yellow + selected) /
               std::max<qint64>(1, qint64(face.width()) * face.height());
    }
    // Yellow as the user sees it: the field's face, around its text and spin buttons, and
    // most of its inner editor.
    static bool yellow(QWidget* field) {
        // The whole field must be at least a quarter yellow, and each inner line editor at least
        // half. A field without a line editor passes on its face alone.
        if (yellowShare(field) < 0.25) return false;
        for (auto* editor : field->findChildren<QLineEdit*>())
            if (yellowShare(editor) < 0.5) return false;
        return true;
    }
    QStringList yellowFields(QWidget* in) const {
        QStringList out;
        for (const QString& name : kGuideFields)
            if (yellow(in->findChild<QWidget*>(name))) out << name;
        return out;
    }
    QStringList yellowFields() const { return yellowFields(window.get()); }

    // The guide menu; its default action marks the step taken last.
    QMenu* guideMenu() const { return find<QMenu>("N17"); }
    QString defaultItem() const {
        QAction* item = guideMenu()->defaultAction();
        return item ? item->objectName() : QString();
    }
    void take(const char* item) {
        find<QAction>(item)->trigger();
        // Drains queued events so what the trigger set off has run before the checks.
        QApplication::processEvents();
    }
};

TEST_F(UsageGuideTest, EachStepMarksItsItemPaintsExplainsAndFocuses) {
    // Which of Panel7 and PageControl1 shows after the step; AsBefore keeps the panel state the
    // run started with.
    enum Layout { PagesAfter, PanelAfter, AsBefore };
    struct Step {
        const char* item;
        QStringList painted;
        QStringList messages;    // on a window just started, nothing entered
        bool focusLeavesFirst;   // the step itself takes the focus from the pages first
        const char* focusAfter;  // nullptr: where it was
        Layout layout;
    } steps[] = {
        {"N18", kPreparationFields, {kPreparation}, true, "r1", PanelAfter},
        {"N110", {"s1"}, {kQuantity}, false, "s1", PagesAfter},
        {"N22", {"s2"}, {kBuyPrice}, false, "s2", PagesAfter},
        {"N32", {"s3"}, {kSellPrice}, false, "s3", PagesAfter},
        {"N25", {}, {kNoQuantity, kClosing}, false, nullptr, AsBefore},
    };
    for (const Step& step : steps) {
        // Each step runs twice, with the options panel shut and opened by SpeedButton5.
        for (const bool panelOpen : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, panel %2")
                             .arg(QString::fromLatin1(step.item))
                             .arg(panelOpen ? QStringLiteral("open") : QStringLiteral("shut"))
                             .toStdString());
            restart();
            find("Edit5")->setFocus();
            if (panelOpen) click("SpeedButton5");
            QApplication::processEvents();
            // Read after processEvents because opening the panel may move focus away from Edit5.
            QWidget* const before = QApplication::focusWidget();
            EXPECT_EQ(defaultItem(), QString());

            QWidget* during = nullptr;
            // Runs at each recorded call, that is while a message box is up, capturing the focus
            // of that moment.
            services.onCall = [&](const Call&) { during = QApplication::focusWidget(); };
            take(step.item);
            services.onCall = nullptr;

            EXPECT_EQ(defaultItem(), QString::fromLatin1(step.item));
            EXPECT_EQ(services.texts("message"), step.messages);
            // As many calls as messages: no error or other call slipped in.
            EXPECT_EQ(services.calls.size(), size_t(step.messages.size()));
            EXPECT_EQ(yellowFields(), step.painted);
            // While the message shows the focus has not moved; it moves once the box is closed.
            EXPECT_EQ(during, step.focusLeavesFirst ? window.get() : before);
            EXPECT_EQ(QApplication::focusWidget(),
                      step.focusAfter ? find(step.focusAfter) : before);
            // N25 with the panel open expects the panel still shown; N18 always expects the panel
            // and the field steps always the pages.
            const bool panelAfter = step.layout == AsBefore ? panelOpen : step.layout == PanelAfter;
            EXPECT_EQ(find("Panel7")->isVisible(), panelAfter);
            EXPECT_EQ(find("PageControl1")->isVisible(), !panelAfter);
            // Whatever the step, the pages stay on TabSheet1.
            EXPECT_EQ(find<QTabWidget>("PageControl1")->currentWidget(), find("TabSheet1"));
        }
    }
}

TEST_F(UsageGuideTest, OneDefaultItemAndEveryStepExplainsAgain) {
    take("N22");
    EXPECT_EQ(defaultItem(), QStringLiteral("N22"));
    // Triggering N18 moves the default mark off N22, so only one item holds it.
    take("N18");
    EXPECT_EQ(defaultItem(), QStringLiteral("N18"));

    // Cleared so that only the two N32 messages are counted; a repeated step explains again.
    services.clear();
    take("N32");
    take("N32");
    EXPECT_EQ(services.texts("message"), QStringList({kSellPrice, kSellPrice}));
    EXPECT_EQ(defaultItem(), QStringLiteral("N32"));
    // Painting accumulates: s2 from N22, the options from N18, s3 from N32. N110 was never taken,
    // so s1 stays unpainted.
    EXPECT_EQ(yellowFields(), QStringList({"s2", "s3"}) + kPreparationFields);
}

TEST_F(UsageGuideTest, HighlightLastsUntilTheProgramEnds) {
    for (const char* item : {"N18", "N110", "N22", "N32"}) take(item);
    const QStringList all = kGuideFields;
    EXPECT_EQ(yellowFields(), all);

    // Ctrl+N, the new command, leaves the paint.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(yellowFields(), all);
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    // Gross 100 × 1000 = 100000, less commissions 290 and 319 (0.029% of 1,000,000 and 1,100,000)
    // and tax 3300 (0.3% of 1,100,000), gives 96,091.
    EXPECT_EQ(text("e6"), QStringLiteral("96,091"));
    EXPECT_EQ(yellowFields(), all);
    click("SpeedButton5");
    // The options panel is opened and shut again; the paint survives both.
    click("SpeedButton1");
    EXPECT_EQ(yellowFields(), all);
    take("N25");
    EXPECT_EQ(yellowFields(), all);

    // The next start shows the design colours.
    Tf_cal next(services);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(yellowFields(&next), QStringList());
    EXPECT_EQ(next.findChild<QMenu*>(QStringLiteral("N17"))->defaultAction(), nullptr);
}

// The field the step leaves gets its exit only after the box, with the focus moving on.
TEST_F(UsageGuideTest, FieldStepMovesTheFocusOnceTheBoxIsClosed) {
    // The sell price is set to 0 before the buy price is typed, so leaving s2 later copies 10000
    // into s3.
    type("s3", QStringLiteral("0"));
    type("s2", QStringLiteral("10000"));
    QApplication::processEvents();
    auto* buyPrice = find<platform::SpinEdit>("s2");
    QSignalSpy exited(buyPrice, &platform::SpinEdit::exited);
    FocusReasons reasons;
    buyPrice->installEventFilter(&reasons);
    int exitsDuringMessage = -1;
    // The exit count is read while the box is up; it must still be 0 then.
    services.onCall = [&](const Call&) { exitsDuringMessage = int(exited.count()); };
    take("N110");
    services.onCall = nullptr;
    EXPECT_EQ(exitsDuringMessage, 0);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), find("s1"));
    ASSERT_FALSE(reasons.seen.empty());
    // The last focus event on s2 is a focus-out with OtherFocusReason, the reason given when focus
    // is moved in code.
    EXPECT_EQ(reasons.seen.back(), std::make_pair(QEvent::FocusOut, Qt::OtherFocusReason));
    buyPrice->removeEventFilter(&reasons);
    // Leaving the buy price fills a sell price of 0 with it.
    EXPECT_EQ(text("s3"), QStringLiteral("10000"));
}

TEST_F(UsageGuideTest, LastStepCalculatesThenExplains) {
    // A first calculation fills e6, so profitBefore is a real value that a later calculation must
    // change.
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    struct Case {
        const char* what;
        const char* quantity;
        const char* buyPrice;
        bool panelOpen;
        QStringList messages;
        const char* buyTotal;  // nullptr: refused, nothing changes
    } cases[] = {
        {"no quantity", "0", "10000", false, {kNoQuantity, kClosing}, nullptr},
        {"no buy price", "100", "0", false, {kNoBuyPrice, kClosing}, nullptr},
        {"a whole trade", "200", "10000", false, {kClosing}, "2,000,000"},
        {"a whole trade behind the options", "300", "10000", true, {kClosing}, "3,000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type("s1", QString::fromLatin1(c.quantity));
        type("s2", QString::fromLatin1(c.buyPrice));
        if (c.panelOpen) click("SpeedButton5");
        QApplication::processEvents();
        QWidget* const focus = QApplication::focusWidget();
        // A snapshot of every named control, to show that a refused calculation changed nothing.
        const QMap<QString, QString> before = shown();
        const QString profitBefore = text("e6");
        services.clear();
        QString netProfitAtClosing;
        services.onCall = [&](const Call& call) {
            // Records the net profit at the moment the closing message shows, to prove the results
            // were in place first.
            if (call.text == kClosing) netProfitAtClosing = text("e6");
        };
        take("N25");
        services.onCall = nullptr;

        EXPECT_EQ(services.texts("message"), c.messages);
        EXPECT_EQ(services.calls.size(), size_t(c.messages.size()));
        if (!c.buyTotal) {
            EXPECT_EQ(shown(), before);
        } else {
            // For example, 200 × 10000 shows as 2,000,000, grouped.
            EXPECT_EQ(text("s4"), QString::fromLatin1(c.buyTotal));
            // The results stood before the closing message showed.
            EXPECT_EQ(netProfitAtClosing, text("e6"));
            EXPECT_NE(netProfitAtClosing, profitBefore);
        }
        EXPECT_EQ(find("Panel7")->isVisible(), c.panelOpen);
        EXPECT_EQ(find("PageControl1")->isVisible(), !c.panelOpen);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(defaultItem(), QStringLiteral("N25"));
        // The panel is shut again so the next case starts from the pages.
        if (c.panelOpen) click("SpeedButton1");
    }
}

// A fault escaping the calculation ends the step before its closing message.
TEST_F(UsageGuideTest, LastStepStopsAtAHiddenPageFault) {
    // W1 and W2 lie on the hidden pages that openWindow waits for.
    for (const auto& [name, value] : {std::pair{"s1", "10"},
                                      {"s2", "10000"},
                                      {"s3", "11000"},
                                      {"W1", "2000000000"},
                                      {"W2", "9000"}})
        type(name, QString::fromLatin1(value));
    find<platform::SpinEdit>("r5")->setText(QStringLiteral("1000"));
    take("N25");
    // Only the error is recorded; the closing message never comes.
    EXPECT_EQ(services.calls,
              std::vector<Call>({{"error", "'19999910000' is not a valid integer value"}}));
    // e6 keeps the first page's result, since that page was calculated before the fault.
    EXPECT_EQ(text("e6"), QStringLiteral("9,609"));  // the first page was filled before
    EXPECT_EQ(defaultItem(), QStringLiteral("N25"));
}
