#include <QFocusEvent>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/services.h"
#include "tests/calculator/input_aids_fixture.h"

namespace {

QString bare(QString grouped) {
    return grouped.remove(QLatin1Char(','));
}

// A focus event as the window system sends it, for fields that cannot take the focus while
// their page or the window is not shown.
void sendFocus(QWidget* field, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent event(type, reason);
    QApplication::sendEvent(field, &event);
}

}  // namespace

class ResultSeparatorsTest : public InputAidsTest {
protected:
    void trade(const char* quantity, const char* buy, const char* sell) {
        spin("s1")->setText(QString::fromLatin1(quantity));
        spin("s2")->setText(QString::fromLatin1(buy));
        spin("s3")->setText(QString::fromLatin1(sell));
        click("SpeedButton4");
    }
    // The widget as a result field of the first page, if it is one.
    static QLineEdit* resultField(QWidget* w) {
        for (const auto& f : fields::firstPage.results)
            if (w && w->objectName() == QLatin1String(f.name)) return qobject_cast<QLineEdit*>(w);
        return nullptr;
    }
};

TEST_F(ResultSeparatorsTest, TabThroughTheFirstPageShowsBareNumbersInTheFocusedField) {
    struct Case {
        const char *quantity, *buy, *sell;
        const char* buyTotal;
        const char* sellTotal;
    } cases[] = {
        {nullptr, nullptr, nullptr, "", ""},  // before any calculation
        {"1", "1234567", "0", "1,234,567", "0"},
        {"-1", "2500", "2500", "-2,500", "-2,500"},
        {"1000", "3000000", "3000000", "3,000,000,000", "3,000,000,000"},
        // beyond a double's 53 bits: every digit comes back
        {"2147483647", "2147483647", "0", "4,611,686,014,132,420,609", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buyTotal);
        if (c.quantity) trade(c.quantity, c.buy, c.sell);
        EXPECT_EQ(text("s4"), QString::fromLatin1(c.buyTotal));
        EXPECT_EQ(text("s5"), QString::fromLatin1(c.sellTotal));
        QMap<QString, QString> grouped;
        for (const auto& f : fields::firstPage.results)
            grouped[QLatin1String(f.name)] = text(f.name);

        find("s1")->setFocus();
        QLineEdit* left = nullptr;
        for (int i = 0; i < 12; ++i) {
            tab();
            if (left) {
                EXPECT_EQ(left->text(), grouped[left->objectName()])
                    << "left " << left->objectName().toStdString();
            }
            QLineEdit* now = resultField(focused());
            if (now) {
                EXPECT_EQ(now->text(), bare(grouped[now->objectName()]))
                    << "in " << now->objectName().toStdString();
            }
            left = now;
        }
        EXPECT_EQ(focused(), find("Edit5"));
    }
}

TEST_F(ResultSeparatorsTest, ACalculationIntoTheFocusedFieldKeepsItsGroupingWhenLeft) {
    trade("100", "10000", "11000");
    auto* fees = edit("e4");
    fees->setFocus();
    EXPECT_EQ(fees->text(), QStringLiteral("3909"));
    trade("200", "10000", "11000");
    EXPECT_EQ(fees->text(), QStringLiteral("7,818"));
    tab();
    EXPECT_EQ(fees->text(), QStringLiteral("7,818"));
    // A clear while it has the focus leaves it empty, and leaving it keeps it so.
    fees->setFocus();
    click("SpeedButton9");
    EXPECT_EQ(fees->text(), QString());
    tab();
    EXPECT_EQ(fees->text(), QString());
}

TEST_F(ResultSeparatorsTest, NothingIsStrippedWhileTheWindowIsHidden) {
    trade("1", "1234567", "0");
    window->hide();
    auto* buyTotal = edit("s4");
    sendFocus(buyTotal, QEvent::FocusIn);
    EXPECT_EQ(buyTotal->text(), QStringLiteral("1,234,567"));
    sendFocus(buyTotal, QEvent::FocusOut);
    EXPECT_EQ(buyTotal->text(), QStringLiteral("1,234,567"));
}

TEST_F(ResultSeparatorsTest, EveryResultFieldOfTheThreePagesIsBound) {
    std::vector<QLineEdit*> bound;
    for (const fields::Page* page : fields::pages) {
        for (const auto& f : page->prices) bound.push_back(edit(f.name));
        for (const auto& f : page->results) bound.push_back(edit(f.name));
    }
    for (const char* range : {"Edit4", "Edit1", "Edit2"}) bound.push_back(edit(range));
    for (QLineEdit* field : bound) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText(QStringLiteral("-1,234,567"));
        sendFocus(field, QEvent::FocusIn);
        EXPECT_EQ(field->text(), QStringLiteral("-1234567"));
        sendFocus(field, QEvent::FocusOut);
        EXPECT_EQ(field->text(), QStringLiteral("-1,234,567"));
    }
    // Plain-number fields and the unit display keep their text.
    for (const char* name : {"Edit5", "Edit6", "x11", "z16"}) {
        edit(name)->setText(QStringLiteral("1,000"));
        sendFocus(edit(name), QEvent::FocusIn);
        EXPECT_EQ(text(name), QStringLiteral("1,000")) << name;
    }
}

TEST_F(ResultSeparatorsTest, ModalBoxesMenusAndOtherWindowsDoNotLeaveTheField) {
    trade("100", "10000", "11000");
    auto* fees = edit("e4");
    fees->setFocus();
    ASSERT_EQ(fees->text(), QStringLiteral("3909"));

    QString shownUnderTheBox;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->isActiveWindow();
        }));
        shownUnderTheBox = fees->text();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) box->buttons().front()->click();
    });
    platform::qtServices().message(QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(shownUnderTheBox, QStringLiteral("3909"));
    // A window manager hands the activation back; the bare X server needs telling.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == fees; }));
    EXPECT_EQ(fees->text(), QStringLiteral("3909"));

    // The same for reasons that only take the focus away for a while.
    for (const Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        sendFocus(fees, QEvent::FocusOut, reason);
        EXPECT_EQ(fees->text(), QStringLiteral("3909")) << reason;
    }
    tab();
    EXPECT_EQ(fees->text(), QStringLiteral("3,909"));
    for (const Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        sendFocus(fees, QEvent::FocusIn, reason);
        EXPECT_EQ(fees->text(), QStringLiteral("3,909")) << reason;
    }
}

TEST_F(ResultSeparatorsTest, OtherGroupingCharactersAreLeftAsTheyAre) {
    const struct {
        const char* what;
        platform::FormatSettings fs;
        const char* fees;
    } cases[] = {
        {"full stop", {QLatin1Char(','), QLatin1Char('.')}, "3.909"},
        {"narrow space", {QLatin1Char(','), QChar(0x202F)}, "3\u202F909"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input_aids::PinnedSeparators pinned(c.fs);
        reopen();
        trade("100", "10000", "11000");
        auto* fees = edit("e4");
        const QString grouped = QString::fromUtf8(c.fees);
        EXPECT_EQ(fees->text(), grouped);
        fees->setFocus();
        EXPECT_EQ(fees->text(), grouped);
        tab();
        EXPECT_EQ(fees->text(), grouped);
    }
}
