#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace bench {

// What one launch of a program measured; times in milliseconds from just before the launch.
struct Launch {
    bool ok = false;
    std::string failure;      // why not, when not ok
    double mappedMs = 0;      // its first top-level window mapped
    double firstFrameMs = 0;  // the first drawing into that window
    double drawnMs = 0;       // the last drawing before a quiet spell
    long peakKiB = 0;         // VmHWM once drawn
    long residentKiB = 0;     // VmRSS once drawn
    double closeMs = 0;       // WM_DELETE_WINDOW sent -> process gone
    int exitCode = -1;
};

struct ProbeTiming {
    int mapTimeoutMs = 20000;
    int quietMs = 300;      // no drawing for this long: the window is drawn
    int drawnCapMs = 3000;  // after the map, at most
    int holdMs = 200;       // then wait this long before reading the memory
    int closeTimeoutMs = 5000;
};

// One connection to an X server that watches every top-level window created on it, so that
// a launched program's window, its drawing and its exit are seen as events, never polled.
class StartupProbe {
public:
    explicit StartupProbe(const std::string& display);
    ~StartupProbe();
    StartupProbe(const StartupProbe&) = delete;
    StartupProbe& operator=(const StartupProbe&) = delete;

    // Starts `binary` in `folder` with `environment`, its output appended to `log`, and
    // measures it up to its exit. Whatever happens, the program is gone on return.
    Launch run(const std::string& binary, const std::string& folder,
               const std::vector<std::string>& environment, const std::string& log,
               const ProbeTiming& timing);

private:
    class Launched;

    // Drops the events left over from the last launch.
    void discardEvents();
    xcb_atom_t atom(const char* name);
    long windowPid(xcb_window_t window);
    bool acceptsDelete(xcb_window_t window);
    void sendDelete(xcb_window_t window);

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_atom_t wmPid_ = 0, wmProtocols_ = 0, wmDelete_ = 0;
};

}  // namespace bench
