// Runs the real uninstaller from a temporary installation under the X server of the
// test run. Xvfb has no window manager, so the dialogs are top-level windows of the
// root; the test finds them by the process that owns them (_NET_WM_PID) and by their
// title, and answers them with key events sent through the X server to the dialog's
// window, as a keyboard would deliver them. This needs only libX11, which the Qt
// development packages already bring, and no focus: a stray window of a test running
// beside this one can neither take the key nor be mistaken for the dialog.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <functional>
#include <vector>

#include "tests/support/sandbox.h"

// Xlib's macros (None, KeyPress, Status...) clash with Qt's names: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using Pids = std::vector<qint64>;

// Processes whose program file lies below the folder, the deleted one included.
Pids processesRunningFrom(const QString& folder) {
    Pids pids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        const QString program = QFile::symLinkTarget(QStringLiteral("/proc/") + entry + "/exe");
        if (program.startsWith(folder)) pids.push_back(pid);
    }
    return pids;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Our own connection to the X server of the test run.
class XServer {
public:
    XServer() : display_(XOpenDisplay(nullptr)), previous_(XSetErrorHandler(ignoreXErrors)) {}
    ~XServer() {
        if (display_) XCloseDisplay(display_);
        XSetErrorHandler(previous_);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const { return display_ != nullptr; }

    // A shown top-level window of one of the processes whose title begins with the text;
    // 0 if there is none.
    Window find(const Pids& owners, const QByteArray& title) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            const Window w = children[i];
            if (!shown(w)) continue;
            const QByteArray pid = property(w, "_NET_WM_PID", XA_CARDINAL);
            if (pid.size() < qsizetype(sizeof(unsigned long))) continue;
            const auto owner = qint64(*reinterpret_cast<const unsigned long*>(pid.constData()));
            if (std::find(owners.begin(), owners.end(), owner) == owners.end()) continue;
            if (property(w, "_NET_WM_NAME", atom("UTF8_STRING")).startsWith(title)) found = w;
        }
        if (children) XFree(children);
        return found;
    }

    bool shown(Window w) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, w, &attributes) &&
               attributes.map_state == IsViewable;
    }

    void pressKey(Window w, KeySym key) {
        XKeyEvent event{};
        event.display = display_;
        event.window = w;
        event.root = DefaultRootWindow(display_);
        event.time = CurrentTime;
        event.same_screen = True;
        event.keycode = XKeysymToKeycode(display_, key);
        // No event mask: the event goes to the program that made the window.
        for (int type : {KeyPress, KeyRelease}) {
            event.type = type;
            XSendEvent(display_, w, False, NoEventMask, reinterpret_cast<XEvent*>(&event));
        }
        XFlush(display_);
    }

private:
    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    QByteArray property(Window w, const char* name, Atom type) {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        QByteArray value;
        if (XGetWindowProperty(display_, w, atom(name), 0, 1024, False, type, &actual, &format,
                               &items, &after, &data) == Success &&
            data) {
            const qsizetype unit = format == 32 ? qsizetype(sizeof(long)) : format / 8;
            value = QByteArray(reinterpret_cast<const char*>(data), qsizetype(items) * unit);
        }
        if (data) XFree(data);
        return value;
    }

    Display* display_;
    XErrorHandler previous_;
};

constexpr int kPatience = 30000;  // ms; a sanitizer build under load starts slowly

// Waits for a dialog of the processes that the function names at the time.
Window waitForDialog(XServer& x, const std::function<Pids()>& owners, const QByteArray& title) {
    Window found = 0;
    if (!QTest::qWaitFor([&] { return (found = x.find(owners(), title)) != 0; }, kPatience))
        return 0;
    return found;
}

// Presses the key on the dialog until it has gone, in case a press came before the
// dialog's event loop was listening.
bool answer(XServer& x, Window dialog, KeySym key) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        x.pressKey(dialog, key);
        if (QTest::qWaitFor([&] { return !x.shown(dialog); }, 2000)) return true;
    }
    return false;
}

// Ends whatever still runs from the sandbox when the test stops, passed or not.
struct EndLeftovers {
    QString folder;
    ~EndLeftovers() {
        for (qint64 pid : processesRunningFrom(folder)) ::kill(pid_t(pid), SIGKILL);
    }
};

}  // namespace

TEST(UninstallerEndToEnd, ConfirmedByKeyTheCopyDeletesTheInstallationAndBothEnd) {
    XServer x;
    ASSERT_TRUE(x.connected()) << "no X server";
    testing_support::Sandbox box;
    const QString root = QFileInfo(box.path()).canonicalFilePath() + QLatin1Char('/');
    EndLeftovers leftovers{root};
    const QStringList tempBefore =
        QDir::temp().entryList({QStringLiteral("lum_uninstall-*")}, QDir::AllEntries);

    // The installation, with Korean names, and a file beside it that is not listed.
    box.makeFolder("kv");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUM_UNINSTALL), root + "kv/lum_uninstall"));
    box.write("kv/kv_cal", "program");
    box.write("kv/cal.ini", "[c1]\r\nleft=10\r\n");
    box.write("kv/목표손절옵션/기본.kvi", "5\r\n");
    box.makeFolder("kv/종목분석");
    box.write("kept/남길파일.txt", "kept");
    box.makeFolder("tmp");
    box.makeFolder("run");
    QFile::setPermissions(root + "run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray kv = root.toUtf8() + "kv";
    const QByteArray options = kv + "/" + QByteArray::fromHex("b8f1c7a5bcd5c0fdbfc9bcc7");
    QByteArray list;
    for (const QByteArray& line :
         {kv + "/kv_cal", kv + "/cal.ini", options + "/" + QByteArray::fromHex("b1e2babb2e6b7669"),
          options, kv + "/" + QByteArray::fromHex("c1beb8f1bad0bcae"), kv + "/lum_uninstall",
          kv + "/deletememo.txt", kv})
        list += line + "\r\n";
    box.write("kv/deletememo.txt", list);

    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), root + "tmp");
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + "run");
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(root);
    // The copy inherits these channels, so a sanitizer report of either run lands here.
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.setStandardOutputFile(root + "output.txt");
    first.start(root + "kv/lum_uninstall", {});
    ASSERT_TRUE(first.waitForStarted(kPatience));

    const Window confirm = waitForDialog(x, [&] { return Pids{first.processId()}; }, "Confirm");
    ASSERT_NE(confirm, 0u) << "no confirmation";
    ASSERT_TRUE(answer(x, confirm, XK_Return));  // Yes is the default button
    ASSERT_TRUE(first.waitForFinished(kPatience));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    const auto copies = [&] { return processesRunningFrom(root + "tmp/"); };
    const Window report = waitForDialog(x, copies, "Uninstaller");
    ASSERT_NE(report, 0u) << "no completion box";
    // The box comes after the work.
    EXPECT_FALSE(box.exists("kv"));
    EXPECT_TRUE(box.exists("kept/남길파일.txt"));
    const QStringList made = QDir(root + "tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(QDir(root + "tmp/" + made[0]).entryList(QDir::Files),
              QStringList({"deletememo.txt", "lum_check.txx", "lum_uninstall"}));

    ASSERT_TRUE(answer(x, report, XK_Return));
    EXPECT_TRUE(QTest::qWaitFor([&] { return processesRunningFrom(root).empty(); }, kPatience))
        << "the copy did not end";

    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("lum_uninstall-*")}, QDir::AllEntries),
              tempBefore);
    const QByteArray output = box.read("output.txt");
    EXPECT_FALSE(output.contains("Sanitizer")) << output.constData();
    EXPECT_FALSE(output.contains("runtime error")) << output.constData();
}
