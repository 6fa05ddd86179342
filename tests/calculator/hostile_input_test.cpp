// Texts a user can type or paste, or a file can hold, that no field reads as an ordinary
// number: the window steps, corrects, leaves and calculates with them and goes on.
#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/spin_input.h"

namespace {

using namespace calculate_messages;

const QString kInvalidFloat = QStringLiteral("Invalid floating point operation");

}  // namespace

class HostileInputTest : public WindowTest {
protected:
    platform::TextSpinBox* spin(const char* name) { return find<platform::TextSpinBox>(name); }

    // Pastes the text, steps with both keys and both arrows, and leaves the field with the
    // text in it.
    void stepFrom(platform::TextSpinBox* box, const QString& text) {
        using testing_support::pasteInto;
        using testing_support::spinArrow;
        pasteInto(box, text);
        QTest::keyClick(box, Qt::Key_Up);
        pasteInto(box, text);
        QTest::keyClick(box, Qt::Key_Down);
        pasteInto(box, text);
        QTest::mouseClick(box, Qt::LeftButton, {}, spinArrow(box, QStyle::SC_SpinBoxUp));
        pasteInto(box, text);
        QTest::mouseClick(box, Qt::LeftButton, {}, spinArrow(box, QStyle::SC_SpinBoxDown));
        pasteInto(box, text);
    }
};

TEST_F(HostileInputTest, EveryFieldStepsLeavesAndCalculatesWithHostileTexts) {
    struct Case {
        QString text;
        QStringList messages, errors;
        bool quantity = false;  // the text reads as a quantity other than 0
    } cases[] = {
        // Rates beyond a double: the first page asks for a correction, the hidden pages fail.
        {"1e400", {kFixInput}, {kInvalidFloat}},
        {"-1e400", {kFixInput}, {kInvalidFloat}},
        {"nan", {}, {}},
        {"", {}, {}},
        {"-", {}, {}},
        {"2147483648", {}, {}},
        {"9223372036854775808", {}, {}},
        {QString(300, QLatin1Char('9')), {}, {}},
        {"$FFFFFFFF", {}, {}, true},  // -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        click("SpeedButton5");
        for (const auto& option : field_lists::kNumberOptions) {
            if (find(option.name)->isVisible())
                stepFrom(spin(option.name), c.text);
            else
                spin(option.name)->setText(c.text);  // only a file can put it there
        }
        click("SpeedButton1");
        for (const char* input : field_lists::kInputs) {
            if (find(input)->isVisible())
                stepFrom(spin(input), c.text);
            else
                spin(input)->setText(c.text);
        }

        // Nothing readable as a quantity: the calculation asks for one.
        services.clear();
        pressEnter();
        EXPECT_EQ(services.texts("message"), c.quantity ? c.messages : QStringList{kNoQuantity});

        type("s1", QStringLiteral("10"));
        type("s2", QStringLiteral("10000"));
        services.clear();
        pressEnter();
        EXPECT_EQ(services.texts("message"), c.messages);
        EXPECT_EQ(services.texts("error"), c.errors);
        for (const auto& page : field_lists::kPages)
            for (const char* result : page.filled)
                EXPECT_FALSE(text(result).contains(QLatin1String("inf"))) << result;
    }
}
