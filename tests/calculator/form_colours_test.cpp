// The colours of the window's fields and captions as the user sees them on each page: inputs
// white, results silver, prices light yellow, captions white, losses navy and profits maroon.
#include <QTabWidget>
#include <vector>

#include "platform/caption_panel.h"
#include "platform/result_field.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/face_colour.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

// The price fields, light yellow: those of the long-term page and of the day-trade page differ
// by a shade.
const QColor kLongTermPrice(255, 255, 181);
const QColor kDayTradePrice(255, 255, 191);
const std::vector<std::pair<const char*, QColor>> kPriceFaces = {
    {"W3", kLongTermPrice}, {"W4", kLongTermPrice}, {"W5", kLongTermPrice},
    {"W6", kLongTermPrice}, {"W7", kLongTermPrice}, {"Y6", kDayTradePrice},
    {"Y7", kDayTradePrice}, {"Y8", kDayTradePrice}, {"Y9", kDayTradePrice},
};

// The fields and captions whose text is not the style's.
const std::vector<std::pair<const char*, QColor>> kTextColours = {
    {"e5", kNavy},          {"e6", kMaroon},        {"e7", kMaroon},        {"X1", kMaroon},
    {"X2", kNavy},          {"e5Caption", kNavy},   {"e6Caption", kMaroon}, {"e7Caption", kMaroon},
    {"X1Caption", kMaroon}, {"X2Caption", kNavy},   {"X3Caption", kMaroon}, {"X4Caption", kMaroon},
    {"X5Caption", kMaroon}, {"X6Caption", kNavy},   {"X7Caption", kNavy},   {"Y1Caption", kMaroon},
    {"Y2Caption", kNavy},   {"Y4Caption", kMaroon}, {"Y5Caption", kNavy},   {"Z1Caption", kMaroon},
    {"Z2Caption", kNavy},   {"Z3Caption", kMaroon}, {"Z4Caption", kMaroon}, {"Z5Caption", kNavy},
    {"Z6Caption", kNavy},
};

// The colour the list gives the name, or the other one.
QColor colourOf(const std::vector<std::pair<const char*, QColor>>& colours, const QString& name,
                const QColor& otherwise) {
    for (const auto& [n, c] : colours)
        if (name == QLatin1String(n)) return c;
    return otherwise;
}

// "name face text" of every field and caption within a page brought to the front: as they
// show, and as they are designed.
struct Colours {
    QStringList shown, designed;
};

Colours coloursOf(QWidget* page) {
    Colours out;
    const auto add = [&](QWidget* w, const QColor& face, QPalette::ColorRole text) {
        const QString name = w->objectName() + QLatin1Char(' ');
        out.shown << name + testing_support::faceColour(w).name() + QLatin1Char(' ') +
                         w->palette().color(text).name();
        const QColor style = QApplication::palette().color(text);
        out.designed << name + face.name() + QLatin1Char(' ') +
                            colourOf(kTextColours, w->objectName(), style).name();
    };
    for (auto* w : page->findChildren<platform::TextSpinBox*>()) add(w, kWhite, QPalette::Text);
    for (auto* w : page->findChildren<platform::ResultField*>())
        add(w, colourOf(kPriceFaces, w->objectName(), kSilver), QPalette::Text);
    for (auto* w : page->findChildren<platform::CaptionPanel*>())
        add(w, kWhite, QPalette::WindowText);
    return out;
}

}  // namespace

class FormColoursTest : public WindowTest {};

TEST_F(FormColoursTest, EveryPageShowsItsDesignColours) {
    // A trade that fills every page, so that the results show amounts on their faces.
    for (const auto& [name, value] : {std::pair{"s1", "100"},
                                      {"s2", "10000"},
                                      {"s3", "11000"},
                                      {"W1", "12000"},
                                      {"W2", "9000"},
                                      {"Y1", "13000"},
                                      {"Y2", "7000"},
                                      {"Y4", "10730"},
                                      {"Y5", "9820"}})
        find<platform::TextSpinBox>(name)->setText(QString::fromLatin1(value));
    click("SpeedButton4");
    ASSERT_EQ(text("Z6"), QStringLiteral("33,481"));

    auto* pages = find<QTabWidget>("PageControl1");
    for (const auto& fieldsOf : field_lists::kPages) {
        SCOPED_TRACE(fieldsOf.sheet);
        QWidget* page = find(fieldsOf.sheet);
        pages->setCurrentWidget(page);
        QApplication::processEvents();
        ASSERT_TRUE(page->isVisible());
        // Every field carries its role: a caption beside each that a clear empties, a result
        // field for each that a calculation fills.
        for (const char* name : fieldsOf.cleared) {
            const QString caption = QString::fromLatin1(name) + QStringLiteral("Caption");
            EXPECT_NE(page->findChild<platform::CaptionPanel*>(caption), nullptr) << name;
        }
        for (const char* name : fieldsOf.filled)
            EXPECT_NE(page->findChild<platform::ResultField*>(QString::fromLatin1(name)), nullptr)
                << name;
        const Colours c = coloursOf(page);
        EXPECT_EQ(c.shown, c.designed);
    }

    // The options panel's rates and amounts.
    click("SpeedButton5");
    QWidget* options = find("Panel7");
    ASSERT_TRUE(options->isVisible());
    const Colours c = coloursOf(options);
    EXPECT_FALSE(c.shown.isEmpty());
    EXPECT_EQ(c.shown, c.designed);
}
