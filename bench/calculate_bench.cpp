#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QTemporaryDir>
#include <utility>

#include "calculator/U_cal.h"
#include "platform/spin_edit.h"

namespace {

// Answers without showing anything, so no box stops the run.
class QuietServices : public platform::Services {
public:
    QTemporaryDir folder;
    int reports = 0;
    void message(const QString&) override { ++reports; }
    void errorBox(const QString&) override { ++reports; }
    bool confirm(const QString&) override { return true; }
    bool openFile(platform::FileDialog&) override { return false; }
    bool saveFile(platform::FileDialog&) override { return false; }
    bool openUrl(const QString&) override { return true; }
    bool startProgram(const QString&) override { return true; }
    void about(const platform::AboutSettings&) override {}
    QDateTime now() override { return QDateTime(QDate(2024, 3, 5), QTime(9, 7)); }
    QSize screenSize() override { return {1920, 1080}; }
    void setBusyCursor(bool) override {}
    void processEvents() override {}
    // An empty folder of its own: no settings file of the machine's changes the options.
    QString programFolder() override { return folder.path() + QLatin1Char('/'); }
    QString tempFolder() override { return {}; }
};

void set(Tf_cal& w, const char* name, const char* text) {
    w.findChild<platform::TextSpinBox*>(QString::fromLatin1(name))
        ->setText(QString::fromLatin1(text));
}

// A window whose every input is filled, calculated once: the first page, both hidden pages
// and the minimum rule, so every block, gauge and advice runs.
class FilledWindow {
public:
    FilledWindow() {
        const std::pair<const char*, const char*> inputs[] = {
            {"s1", "100"},    {"s2", "10000"}, {"s3", "11000"}, {"r1", "0.029"}, {"r2", "0.3"},
            {"r3", "200000"}, {"r4", "500"},   {"W1", "12000"}, {"W2", "9000"},  {"Y1", "13000"},
            {"Y2", "8000"},   {"Y3", "9900"},  {"Y4", "10730"}, {"Y5", "9820"},
        };
        for (const auto& [name, text] : inputs) set(window, name, text);
        window.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
        calculate();
    }
    // A message or an error would mean a shorter road than the one measured for.
    bool faulty() const { return services.reports > 0; }
    void calculate() {
        window.N6Click(&window);
        // What the command leaves for the event loop (the memos' scroll ranges) is its work too.
        QCoreApplication::sendPostedEvents();
    }

    QuietServices services;
    Tf_cal window{services, nullptr, Tf_cal::HiddenPages::Now};
};

// Enter pressed again on the same inputs.
void CalculateCommand(benchmark::State& state) {
    FilledWindow w;
    if (w.faulty()) state.SkipWithError("the calculation reported a fault");
    for (auto _ : state) w.calculate();
}
BENCHMARK(CalculateCommand)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// A new quantity each time, so every amount changes.
void CalculateNewQuantity(benchmark::State& state) {
    FilledWindow w;
    if (w.faulty()) state.SkipWithError("the calculation reported a fault");
    auto* quantity = w.window.findChild<platform::TextSpinBox*>(QStringLiteral("s1"));
    const QString quantities[] = {QStringLiteral("100"), QStringLiteral("37")};
    int i = 0;
    for (auto _ : state) {
        quantity->setText(quantities[i++ % 2]);
        w.calculate();
    }
    if (w.faulty()) state.SkipWithError("the calculation reported a fault");
}
BENCHMARK(CalculateNewQuantity)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
