/*
 * Launches one program at a time on an X display and times it from launch to its first top-level
 * window being mapped, to its first drawing, and to its drawing going quiet, then reads its memory
 * and times its close. The probe holds one connection that watches the root window's children,
 * with DAMAGE reporting each drawing. `run` forks the child and hands it to a `Launched`, whose
 * steps go in a fixed order: `awaitDrawn`, then `measureAndClose` only if nothing failed, then
 * `reap` always, then `recordTimes`. The child's exit is seen through a pidfd polled beside the X
 * connection.
 */
#include "bench/startup_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// xcb allocates replies with malloc and leaves freeing them to the caller, so they are owned with
// `std::free`.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null reply, from an error, gives an empty pointer, which every caller checks.
template <class T>
Reply<T> own(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Fractional milliseconds, so a 1.5 ms span stays 1.5 rather than 1.
double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A value of /proc/<pid>/status in KiB ("VmHWM"), or -1.
long statusKiB(pid_t pid, const std::string& key) {
    // A line such as "VmHWM:   35840 kB" gives 35840: strtol skips the blanks and stops at " kB".
    // Matching on the key plus its colon keeps one key from matching a longer one that starts the
    // same way.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

// The child: its own process group, gone with the bench, output to the log.
[[noreturn]] void exec(const std::string& binary, const std::string& folder,
                       const std::vector<std::string>& environment, const std::string& log) {
    // The parent sets the same group in `Launched`, so the group exists whichever of the two runs
    // first. The death signal kills the child if the bench dies.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Appending lets every round of a program share one log. If the log cannot be opened, the
    // output goes where the bench's own goes.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    // 126 for a failed chdir and 127 for a failed exec tell the two apart in the "exited with"
    // failure that `reap` writes.
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
    execve(binary.c_str(), argv, envp.data());
    _exit(127);
}

// Whether `pid` is `ancestor` or one of its descendants (a program started through a wrapper).
bool descendsFrom(long pid, pid_t ancestor) {
    // Follows parent links up to 32 levels. It stops at pid 1, or with false when a process's stat
    // cannot be read.
    for (int depth = 0; depth < 32 && pid > 1; ++depth) {
        if (pid == ancestor) return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The stat line is "pid (name) S ppid ...": past the last ')', four characters skip ") S "
        // and land on the parent's pid.
        const size_t end = text.rfind(')');  // the name may hold blanks and brackets
        if (end == std::string::npos || end + 4 >= text.size()) return false;
        pid = std::strtol(text.c_str() + end + 4, nullptr, 10);  // ") S <ppid>"
    }
    return false;
}

}  // namespace

StartupProbe::StartupProbe(const std::string& display) {
    int screenNumber = 0;
    // The screen number comes from the display string, and the loop steps the root iterator to
    // that screen.
    c_ = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(c_)) throw std::runtime_error("cannot connect to " + display);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!damage || !damage->present) throw std::runtime_error("the X server has no DAMAGE");
    // DAMAGE events arrive numbered from this base, which `handle` adds to `XCB_DAMAGE_NOTIFY`.
    damageEvent_ = damage->first_event;
    // The version query must precede any other DAMAGE request. Its reply is only freed.
    own(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));

    // Substructure notifications on the root report every top-level window's creation and mapping.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    wmPid_ = atom("_NET_WM_PID");
    wmProtocols_ = atom("WM_PROTOCOLS");
    wmDelete_ = atom("WM_DELETE_WINDOW");
}

StartupProbe::~StartupProbe() { xcb_disconnect(c_); }

xcb_atom_t StartupProbe::atom(const char* name) {
    auto reply = own(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr));
    // The zero flag creates the atom if it does not exist yet.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

long StartupProbe::windowPid(xcb_window_t window) {
    auto reply = own(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, wmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // Anything but one 32-bit CARDINAL, including no property at all, gives -1.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return -1;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

bool StartupProbe::acceptsDelete(xcb_window_t window) {
    auto reply = own(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, wmProtocols_, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, and the request asked for up to 32 atoms of 32 bits each.
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + n, wmDelete_) != atoms + n;
}

void StartupProbe::sendDelete(xcb_window_t window) {
    // What a window manager's close button sends.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wmProtocols_;
    message.data.data32[0] = wmDelete_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask delivers the message to the client that created the window.
    xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c_);
}

void StartupProbe::discardEvents() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) std::free(e);
}

// One launched program as the probe sees it: its process, its window and that window's
// drawing, in the order the steps of a launch take them.
class StartupProbe::Launched {
public:
    Launched(StartupProbe& probe, pid_t pid, Clock::time_point start)
        : probe_(probe), pid_(pid), start_(start) {
        setpgid(pid, pid);
        // May be -1; `waitUntil` then polls only the X connection.
        exitFd_ = int(syscall(SYS_pidfd_open, pid, 0));
    }
    ~Launched() {
        if (exitFd_ >= 0) close(exitFd_);
    }
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    // Waits for the window to be mapped and drawn; why not, or nothing.
    std::string awaitDrawn(const ProbeTiming& timing);
    // Reads the memory of the drawn window's process and closes the window as a window
    // manager does; why it did not end, or nothing.
    std::string measureAndClose(const ProbeTiming& timing, Launch& out);
    // Ends what is left of the process and its group and takes its exit code.
    void reap(Launch& out);
    // The times of the map and the drawing, from the launch.
    void recordTimes(Launch& out) const;

private:
    void handle(xcb_generic_event_t* e);
    void created(const xcb_create_notify_event_t& ev);
    void mapped(const xcb_map_notify_event_t& ev, Clock::time_point now);
    void damaged(const xcb_damage_notify_event_t& ev, Clock::time_point now);
    // Handles events until `done` holds or the deadline passes; false when the program ended.
    template <class Done, class Deadline>
    bool waitUntil(Done done, Deadline deadline);

    StartupProbe& probe_;
    const pid_t pid_;
    const Clock::time_point start_;
    int exitFd_ = -1;
    // Zero until the program's window is mapped. The time points count only once `window_` or
    // `drew_` is set.
    xcb_window_t window_ = 0;
    Clock::time_point mapped_{}, firstDraw_{}, lastDraw_{};
    bool drew_ = false, exited_ = false;
};

void StartupProbe::Launched::handle(xcb_generic_event_t* e) {
    const Clock::time_point now = Clock::now();
    // The top bit marks an event sent by another client and is stripped before comparing codes.
    const uint8_t type = e->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY)
        created(*reinterpret_cast<xcb_create_notify_event_t*>(e));
    else if (type == XCB_MAP_NOTIFY)
        mapped(*reinterpret_cast<xcb_map_notify_event_t*>(e), now);
    else if (type == probe_.damageEvent_ + XCB_DAMAGE_NOTIFY)
        damaged(*reinterpret_cast<xcb_damage_notify_event_t*>(e), now);
}

void StartupProbe::Launched::created(const xcb_create_notify_event_t& ev) {
    // Every ordinary top-level window gets a damage object as it is created, so drawing is
    // reported however soon after the map it starts. Only `damaged` filters for the program's
    // window.
    if (ev.parent != probe_.root_ || ev.override_redirect) return;
    xcb_damage_create(probe_.c_, xcb_generate_id(probe_.c_), ev.window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(probe_.c_);
}

void StartupProbe::Launched::mapped(const xcb_map_notify_event_t& ev, Clock::time_point now) {
    // Only the first matching map is taken.
    if (window_ || ev.event != probe_.root_ || ev.override_redirect) return;
    // Only the launched program draws on this display: a window without a pid is its.
    const long owner = probe_.windowPid(ev.window);
    // Any window whose pid is not under the launched process is ignored. For example, a program
    // started through a wrapper passes because its pid descends from the wrapper's.
    if (owner >= 0 && !descendsFrom(owner, pid_)) return;
    window_ = ev.window;
    mapped_ = now;
}

void StartupProbe::Launched::damaged(const xcb_damage_notify_event_t& ev, Clock::time_point now) {
    // At the NON_EMPTY level a notify comes only when the damage goes from empty to non-empty.
    // Clearing it on every notify, for any window, keeps the next drawing reported.
    xcb_damage_subtract(probe_.c_, ev.damage, XCB_NONE, XCB_NONE);
    xcb_flush(probe_.c_);
    if (!window_ || ev.drawable != window_) return;
    if (!drew_) firstDraw_ = now;
    drew_ = true;
    lastDraw_ = now;
}

template <class Done, class Deadline>
bool StartupProbe::Launched::waitUntil(Done done, Deadline deadline) {
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(probe_.c_)) {
            handle(e);
            std::free(e);
        }
        // Returns true both when `done` holds and when the deadline passes, so callers check the
        // state themselves.
        if (done()) return true;
        const Clock::time_point now = Clock::now(), until = deadline();
        if (now >= until) return true;
        pollfd fds[] = {{xcb_get_file_descriptor(probe_.c_), POLLIN, 0}, {exitFd_, POLLIN, 0}};
        // The wait is rounded up and kept at least 1 ms: 0.3 ms left waits 1 ms instead of
        // spinning on a zero timeout.
        const int wait = int(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
        poll(fds, exitFd_ >= 0 ? 2 : 1, std::max(wait, 1));
        // The pidfd becomes readable when the process exits.
        if (fds[1].revents & POLLIN) {
            exited_ = true;
            return false;
        }
        // A broken connection returns false with `exited_` unset, so the caller reports it as the
        // program ending.
        if (xcb_connection_has_error(probe_.c_)) return false;
    }
}

std::string StartupProbe::Launched::awaitDrawn(const ProbeTiming& timing) {
    const auto mapDeadline = start_ + std::chrono::milliseconds(timing.mapTimeoutMs);
    if (!waitUntil([&] { return window_ != 0; }, [&] { return mapDeadline; }) || !window_)
        return exited_ ? "ended before its window was mapped" : "no window mapped in time";
    const auto quiet = std::chrono::milliseconds(timing.quietMs);
    // The deadline moves with each drawing. For example, with a map at 400 ms, drawings at 420 and
    // 450 ms, and `quietMs` 300, the drawing settles at 750 ms unless the cap at 3400 ms comes
    // first. Reaching the cap while still drawing counts as drawn.
    const auto cap = mapped_ + std::chrono::milliseconds(timing.drawnCapMs);
    if (!waitUntil([&] { return drew_ && Clock::now() - lastDraw_ >= quiet; },
                   [&] { return std::min(cap, drew_ ? lastDraw_ + quiet : cap); }))
        return "ended while drawing";
    if (!drew_) return "its window was never drawn";
    // Without this protocol the close step could not end the program.
    if (!probe_.acceptsDelete(window_)) return "its window does not take WM_DELETE_WINDOW";
    return {};
}

std::string StartupProbe::Launched::measureAndClose(const ProbeTiming& timing, Launch& out) {
    // The hold lets the program settle before its peak is read.
    usleep(useconds_t(timing.holdMs) * 1000);
    out.peakKiB = statusKiB(pid_, "VmHWM");
    out.residentKiB = statusKiB(pid_, "VmRSS");
    probe_.sendDelete(window_);
    const Clock::time_point closing = Clock::now();
    pollfd gone{exitFd_, POLLIN, 0};
    // Anything but one ready descriptor within the timeout means the process is still there.
    if (poll(&gone, 1, timing.closeTimeoutMs) != 1) return "still running after WM_DELETE_WINDOW";
    out.closeMs = msSince(closing, Clock::now());
    return {};
}

void StartupProbe::Launched::reap(Launch& out) {
    // After a failure the whole group is killed first, so `waitpid` does not wait on a program
    // still running.
    if (!out.failure.empty()) kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    kill(-pid_, SIGKILL);  // anything it left in its group
    // Death by a signal is reported as 128 plus its number, as shells do: SIGKILL gives 137.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (out.failure.empty() && out.exitCode != 0)
        out.failure = "exited with " + std::to_string(out.exitCode);
}

void StartupProbe::Launched::recordTimes(Launch& out) const {
    // Times stay 0 for the steps never reached.
    if (!window_) return;
    out.mappedMs = msSince(start_, mapped_);
    if (!drew_) return;
    out.firstFrameMs = msSince(start_, firstDraw_);
    out.drawnMs = msSince(start_, lastDraw_);
}

Launch StartupProbe::run(const std::string& binary, const std::string& folder,
                         const std::vector<std::string>& environment, const std::string& log,
                         const ProbeTiming& timing) {
    // Events left from the last launch would otherwise be taken for this program's.
    discardEvents();
    Launch out;
    // The clock starts before the fork, so the fork's cost counts toward every time.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        out.failure = "fork failed";
        return out;
    }
    if (pid == 0) exec(binary, folder, environment, log);
    Launched program(*this, pid, start);
    out.failure = program.awaitDrawn(timing);
    if (out.failure.empty()) out.failure = program.measureAndClose(timing, out);
    program.reap(out);
    program.recordTimes(out);
    out.ok = out.failure.empty();
    return out;
}

}  // namespace bench
