#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>

#include "calculator/fields.h"
#include "platform/gauge.h"
#include "platform/number_text.h"
#include "tests/calculator/window_fixture.h"

namespace input_aids {

// A trade that fills every page, the inputs in the order of fields::pages: quantity, buy and
// sell price; the period's high and low; the day's price limits, opening price, high and low.
inline const char* const kFullTrade[] = {"10",    "52340", "53000", "61230", "47610",
                                         "57000", "48000", "52000", "53500", "51000"};

// Every input of the three pages, in the pad's and the record's order.
inline std::vector<platform::SpinEdit*> allInputs(const Tf_cal& window) {
    std::vector<platform::SpinEdit*> out;
    for (const fields::Page* page : fields::pages)
        for (const auto& f : page->inputs)
            out.push_back(window.findChild<platform::SpinEdit*>(QString::fromLatin1(f.name)));
    return out;
}

// Pins other separators for as long as it lives, then Korean ones again.
struct PinnedSeparators {
    explicit PinnedSeparators(const platform::FormatSettings& fs) {
        platform::FormatSettings::pin(fs);
    }
    ~PinnedSeparators() { platform::FormatSettings::pin({QLatin1Char('.'), QLatin1Char(',')}); }
};

}  // namespace input_aids

class InputAidsTest : public WindowTest {
protected:
    platform::SpinEdit* spin(const char* name) const { return find<platform::SpinEdit>(name); }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Fills every input of the three pages and calculates from the toolbar.
    void calculateFullTrade() {
        const auto inputs = input_aids::allInputs(*window);
        ASSERT_EQ(inputs.size(), std::size(input_aids::kFullTrade));
        for (size_t i = 0; i < inputs.size(); ++i)
            inputs[i]->setText(QString::fromLatin1(input_aids::kFullTrade[i]));
        click("SpeedButton4");
        QApplication::processEvents();
    }

    // What every named control shows: text, check mark, gauge range, colour and progress.
    QMap<QString, QString> shown() const {
        QMap<QString, QString> out;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
            if (auto* spinBox = qobject_cast<platform::TextSpinBox*>(w))
                out[name] = spinBox->text();
            else if (auto* line = qobject_cast<QLineEdit*>(w))
                out[name] = line->text();
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                out[name] = memo->toPlainText();
            else if (auto* label = qobject_cast<QLabel*>(w))
                out[name] = label->text();
            else if (auto* check = qobject_cast<QCheckBox*>(w))
                out[name] = check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
            else if (auto* gauge = qobject_cast<platform::Gauge*>(w))
                out[name] = QStringLiteral("%1..%2 %3 at %4")
                                .arg(gauge->minValue())
                                .arg(gauge->maxValue())
                                .arg(gauge->foreColor().name())
                                .arg(gauge->progress());
        }
        return out;
    }

    // A new window, made under the separators pinned at this moment.
    void reopen() {
        window.reset();
        SetUp();
    }
};
