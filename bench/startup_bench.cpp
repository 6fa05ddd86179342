// Start-up of the calculator against a bare Qt window of its size, on a private Xvfb: launch
// to window mapped, to its first frame and to its drawing settled, peak memory, and close
// (WM_DELETE_WINDOW) to exit. Rounds interleave the two programs, the order alternating, so
// that the machine's load hits both alike; each launch starts from an empty program folder.
//
//   startup_bench [--rounds N] [--warmup N] [--keep] [KV_CAL [BARE_WINDOW]]
//
// --keep leaves the work folder with the programs' output in place.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup_probe.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Program {
    std::string label;
    fs::path binary;
    bool keepsSettings;  // writes cal.ini beside itself at close
    std::vector<bench::Launch> runs;
};

// An Xvfb of our own, stopped by its pid.
class PrivateServer {
public:
    PrivateServer() {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Up to the line's end: the server may write the number and its newline apart, and
        // dies of a closed pipe if the second write finds none.
        std::string number;
        char c = 0;
        while (pid_ > 0 && number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (pid_ < 0 || number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start (apt-get install xvfb)");
        }
        display_ = ":" + number;
    }
    ~PrivateServer() { stop(); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    const std::string& display() const { return display_; }

private:
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string display_;
};

// The bench's environment, with a display, home and runtime folder of the run's own and no
// session bus, so nothing of the desktop the bench is started from takes part.
std::vector<std::string> programEnvironment(const std::string& display, const fs::path& work) {
    static const char* const replaced[] = {
        "DISPLAY",         "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME",
        "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",           "XDG_DATA_HOME",
        "XDG_STATE_HOME",  "QT_QPA_PLATFORM", "SESSION_MANAGER",
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (std::find(std::begin(replaced), std::end(replaced), key) == std::end(replaced))
            env.push_back(entry);
    }
    fs::create_directories(work / "home");
    fs::create_directories(work / "run");
    fs::permissions(work / "run", fs::perms::owner_all);
    env.push_back("DISPLAY=" + display);
    env.push_back("HOME=" + (work / "home").string());
    env.push_back("XDG_RUNTIME_DIR=" + (work / "run").string());
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
}

// An empty program folder holding only the program (a hard link where the file system allows).
fs::path programFolder(const fs::path& work, const Program& program, int round) {
    const fs::path folder = work / (program.label + "-" + std::to_string(round));
    fs::create_directories(folder);
    const fs::path binary = folder / program.binary.filename();
    std::error_code linked;
    fs::create_hard_link(program.binary, binary, linked);
    if (linked) fs::copy_file(program.binary, binary);
    return folder;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> column(const Program& p, const std::function<double(const bench::Launch&)>& f) {
    std::vector<double> v;
    for (const bench::Launch& run : p.runs)
        if (run.ok) v.push_back(f(run));
    return v;
}

// Median over the rounds where both ran of the calculator's time over the bare window's.
double sameRoundRatio(const Program& kv, const Program& bare, double bench::Launch::*time) {
    std::vector<double> ratios;
    for (size_t r = 0; r < kv.runs.size() && r < bare.runs.size(); ++r)
        if (kv.runs[r].ok && bare.runs[r].ok)
            ratios.push_back(kv.runs[r].*time / (bare.runs[r].*time));
    return median(ratios);
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--rounds N] [--warmup N] [--keep] [KV_CAL [BARE_WINDOW]]\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15, warmup = 2;
    bool keep = false;
    std::vector<std::string> binaries;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rounds" || arg == "--warmup") && i + 1 < argc)
            (arg == "--rounds" ? rounds : warmup) = std::atoi(argv[++i]);
        else if (arg == "--keep")
            keep = true;
        else if (arg.rfind("--", 0) == 0)
            return usage(argv[0]);
        else
            binaries.push_back(arg);
    }
    if (rounds < 1 || warmup < 0 || binaries.size() > 2) return usage(argv[0]);
    Program kv{"kv_cal", binaries.size() > 0 ? binaries[0] : KV_CAL_BINARY, true, {}};
    Program bare{"bare", binaries.size() > 1 ? binaries[1] : BARE_WINDOW_BINARY, false, {}};
    kv.binary = fs::absolute(kv.binary);
    bare.binary = fs::absolute(bare.binary);

    std::string pattern = (fs::temp_directory_path() / "kv_startup.XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::perror("mkdtemp"), 1;
    const fs::path work = pattern;
    int failures = 0, settingsWritten = 0;
    try {
        PrivateServer server;
        bench::StartupProbe probe(server.display());
        const std::vector<std::string> env = programEnvironment(server.display(), work);
        const bench::ProbeTiming timing;
        for (int round = 0; round < warmup + rounds; ++round) {
            const bool measured = round >= warmup;
            std::string line = measured ? "round " + std::to_string(round - warmup + 1)
                                        : "warm-up " + std::to_string(round + 1);
            Program* order[] = {&kv, &bare};
            if (round % 2) std::swap(order[0], order[1]);
            for (Program* p : order) {
                const fs::path folder = programFolder(work, *p, round);
                const std::string log = (work / (p->label + ".log")).string();
                bench::Launch run = probe.run((folder / p->binary.filename()).string(),
                                              folder.string(), env, log, timing);
                if (run.ok && p->keepsSettings) {
                    if (fs::exists(folder / "cal.ini"))
                        settingsWritten += measured;
                    else
                        run.ok = false, run.failure = "no settings file written at close";
                }
                fs::remove_all(folder);
                char text[96];
                std::snprintf(text, sizeof text, "  %s %.1f ms", p->label.c_str(), run.mappedMs);
                line +=
                    run.ok ? text : "  " + p->label + " failed: " + run.failure + " (" + log + ")";
                if (!measured) continue;
                failures += !run.ok;
                p->runs.push_back(run);
                // Same index, same round, whichever ran first.
            }
            std::fprintf(stderr, "%s\n", line.c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        fs::remove_all(work);
        return 1;
    }

    using L = bench::Launch;
    const auto med = [](const Program& p, auto f) { return median(column(p, f)); };
    const double kvPeak = med(kv, [](const L& r) { return r.peakKiB / 1024.0; });
    const double barePeak = med(bare, [](const L& r) { return r.peakKiB / 1024.0; });
    const double kvClose = med(kv, [](const L& r) { return r.closeMs; });
    const double bareClose = med(bare, [](const L& r) { return r.closeMs; });

    std::printf(
        "# %d rounds after %d warm-up, order alternating; Xvfb 1280x1024x24; %u cores, load %s\n",
        rounds, warmup, std::thread::hardware_concurrency(), loadAverage().c_str());
    std::printf("# kv_cal = %s\n# bare   = %s (150 widgets)\n", kv.binary.c_str(),
                bare.binary.c_str());
    std::printf("%-36s %9s %9s %13s   %s\n", "median", "bare", "kv_cal", "kv_cal/bare", "goal");
    const auto row = [&](const char* what, double L::*time, const char* goal) {
        std::printf(
            "%-36s %9.1f %9.1f %13.2f   %s\n", what, med(bare, [&](const L& r) { return r.*time; }),
            med(kv, [&](const L& r) { return r.*time; }), sameRoundRatio(kv, bare, time), goal);
    };
    row("launch to window mapped, ms", &L::mappedMs, "at most 1.10 (same-round ratio)");
    row("launch to first frame, ms", &L::firstFrameMs, "");
    row("launch to drawing settled, ms", &L::drawnMs, "");
    std::printf("%-36s %9.1f %9.1f %13.2f   %s\n", "peak memory (VmHWM), MiB", barePeak, kvPeak,
                kvPeak / barePeak, "at most 35 MiB");
    std::printf("%-36s %9.1f %9.1f %13.2f   %s\n", "close to process exit, ms", bareClose, kvClose,
                kvClose / bareClose, "at most 1.10 (ratio of medians)");
    std::printf("# kv_cal wrote its settings file at close in %d of %d rounds\n", settingsWritten,
                rounds);
    if (failures) std::printf("# %d run(s) failed\n", failures);
    if (keep || failures)
        std::printf("# the programs' output is in %s\n", work.c_str());
    else
        fs::remove_all(work);
    return failures ? 1 : 0;
}
