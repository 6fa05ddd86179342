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

// First page, both hidden pages and the minimum rule: every block, gauge and advice runs.
void CalculateCommand(benchmark::State& state) {
    QuietServices services;
    Tf_cal window(services);
    const std::pair<const char*, const char*> inputs[] = {
        {"s1", "100"},    {"s2", "10000"}, {"s3", "11000"}, {"r1", "0.029"}, {"r2", "0.3"},
        {"r3", "200000"}, {"r4", "500"},   {"W1", "12000"}, {"W2", "9000"},  {"Y1", "13000"},
        {"Y2", "8000"},   {"Y3", "9900"},  {"Y4", "10730"}, {"Y5", "9820"},
    };
    for (const auto& [name, text] : inputs) set(window, name, text);
    window.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
    window.N6Click(&window);
    // A message or an error would mean a shorter road than the one measured for.
    if (services.reports > 0) state.SkipWithError("the calculation reported a fault");
    for (auto _ : state) window.N6Click(&window);
}
BENCHMARK(CalculateCommand)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
