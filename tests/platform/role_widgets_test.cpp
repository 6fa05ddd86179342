// The widgets that carry a role's look: result fields, caption panels and spin edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "platform/caption_panel.h"
#include "platform/result_field.h"
#include "platform/spin_edit.h"
#include "tests/support/face_colour.h"
#include "tests/support/qt_print.h"

using namespace platform;

namespace {

const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kTeal(0, 128, 128);
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// One role widget: how it is made, the palette role its look sets and the colour.
struct Role {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    QPalette::ColorRole role;
    QColor colour;
    QPalette::ColorRole text;  // the role a form sets for a navy caption or amount
};

const Role kRoles[] = {
    {"result field", [](QWidget* p) { return new ResultField(p); }, QPalette::Base, kSilver,
     QPalette::Text},
    {"caption panel", [](QWidget* p) { return new CaptionPanel(p); }, QPalette::Window, Qt::white,
     QPalette::WindowText},
    {"spin edit", [](QWidget* p) { return new SpinEdit(p); }, QPalette::Base, Qt::white,
     QPalette::Text},
    {"float spin edit", [](QWidget* p) { return new FloatSpinEdit(p); }, QPalette::Base, Qt::white,
     QPalette::Text},
};

// The colour of a role in each colour group, as "#rrggbb" names.
QStringList colours(const QWidget* w, QPalette::ColorRole role) {
    QStringList out;
    for (const auto group : kGroups) out << w->palette().color(group, role).name();
    return out;
}
QStringList everywhere(const QColor& c) { return {c.name(), c.name(), c.name()}; }

QString face(QWidget* w) { return testing_support::faceColour(w).name(); }

// A shown window that holds one widget of each role and a plain field, on a palette of its
// own for every role a look sets, so that a widget without its look would show teal.
class RoleWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setPalette(around(kTeal));
        auto* layout = new QHBoxLayout(&window);
        plain = new QLineEdit(&window);
        layout->addWidget(plain);
        for (const Role& r : kRoles) {
            QWidget* w = r.make(&window);
            w->setMinimumSize(80, 24);
            layout->addWidget(w);
            widgets.push_back(w);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(face(plain), kTeal.name());
    }

    static QPalette around(const QColor& c) {
        QPalette p;
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Window, c);
        return p;
    }

    QWidget window;
    QLineEdit* plain = nullptr;
    std::vector<QWidget*> widgets;
};

}  // namespace

TEST_F(RoleWidgetTest, PalettesOfFormsAndCommandsMeetTheRoleColour) {
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Role& r = kRoles[i];
        QWidget* w = widgets[i];
        SCOPED_TRACE(r.name);
        const QString own = r.colour.name();
        EXPECT_EQ(colours(w, r.role), everywhere(r.colour));
        EXPECT_EQ(face(w), own);

        // A form's palette for the text alone, as Designer writes it: a new palette with that
        // one role set.
        QPalette navy;
        for (const auto group : kGroups) navy.setColor(group, r.text, kNavy);
        w->setPalette(navy);
        EXPECT_EQ(colours(w, r.role), everywhere(r.colour));
        EXPECT_EQ(colours(w, r.text), everywhere(kNavy));
        EXPECT_EQ(face(w), own);

        // The usage guide's highlight: the widget's own palette with the role painted over.
        QPalette highlighted = w->palette();
        highlighted.setColor(r.role, kYellow);
        w->setPalette(highlighted);
        EXPECT_EQ(colours(w, r.role), everywhere(kYellow));
        EXPECT_EQ(colours(w, r.text), everywhere(kNavy));
        EXPECT_EQ(face(w), kYellow.name());

        // A new palette of the window reaches its children and leaves the highlight.
        window.setPalette(around(kNavy));
        EXPECT_EQ(face(plain), kNavy.name());
        EXPECT_EQ(face(w), kYellow.name());

        // An emptied palette brings the role's look back, whatever surrounds the widget.
        w->setPalette(QPalette());
        EXPECT_EQ(colours(w, r.role), everywhere(r.colour));
        EXPECT_EQ(face(w), own);
        window.setPalette(around(kTeal));
    }
}

TEST(ResultField, IsReadOnly) {
    ResultField field;
    EXPECT_TRUE(field.isReadOnly());
    QTest::keyClicks(&field, QStringLiteral("12"));
    EXPECT_EQ(field.text(), QString());
}

// Whatever the field held, an amount shows from its first character.
TEST(ResultField, ShowsAnAmountFromItsBeginning) {
    const QString amount = QStringLiteral("-1,234,567,890,123,456");
    const struct {
        const char* name;
        std::function<void(ResultField&)> prepare;
    } cases[] = {
        {"empty", [](ResultField&) {}},
        {"the same amount, cursor at its end", [&](ResultField& f) { f.setText(amount); }},
        {"another amount, all selected",
         [](ResultField& f) {
             f.setText(QStringLiteral("5"));
             f.selectAll();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* field = new ResultField(&window);
        field->setFixedWidth(60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        c.prepare(*field);
        field->repaint();
        field->showAmount(amount);
        field->repaint();
        EXPECT_EQ(field->text(), amount);
        EXPECT_EQ(field->cursorPosition(), 0);
        EXPECT_FALSE(field->hasSelectedText());
        // The sign and the leading digits are the ones in view, not the tail.
        EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  field->width() / 2);
    }
}
