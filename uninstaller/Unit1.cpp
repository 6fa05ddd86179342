#include "uninstaller/Unit1.h"

#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QShowEvent>
#include <QTimer>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "ui_Form1.h"
#include "uninstaller/delete_path.h"
#include "uninstaller/gauge_course.h"
#include "uninstaller/path_list.h"
#include "uninstaller/run_files.h"

using namespace uninstaller;

namespace {

// The hourglass for the length of a scope, whatever ends it.
class BusyCursor {
public:
    explicit BusyCursor(platform::Services& services) : services_(services) {
        services_.setBusyCursor(true);
    }
    ~BusyCursor() {
        platform::silently([this] { services_.setBusyCursor(false); });
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    platform::Services& services_;
};

const QString kClosed = QStringLiteral("end");
// Where a line of ListBox1 keeps the bytes the path list holds for it.
constexpr int kLineBytes = Qt::UserRole;
const QString kCannotCopy = QStringLiteral("임시 폴더에 복사하지 못해 삭제를 진행할 수 없습니다.");

}  // namespace

TForm1::TForm1(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      services_(services),
      ui(std::make_unique<Ui::Form1>()),
      Timer1(new QTimer(this)) {
    ui->setupUi(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The font standing in for the design's is larger: the caption grows to the left and
    // upwards from its design corner, so it shows whole inside the panel.
    const QRect design = ui->Label1->geometry();
    const QSize whole = ui->Label1->sizeHint().expandedTo(design.size());
    ui->Label1->setGeometry(QRect(
        QPoint(design.right() + 1 - whole.width(), design.bottom() + 1 - whole.height()), whole));

    bindHandlers();
    run(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

template <class Sender, class Signal>
void TForm1::bind(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, handler] { run(handler); });
}

void TForm1::run(Handler handler) {
    platform::runHandler(services_, [&] { (this->*handler)(); });
}

void TForm1::bindHandlers() {
    bind(this, &TForm1::shown, &TForm1::FormShow);
    bind(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored by the window system is not shown anew.
    if (!event->spontaneous()) emit shown();
}

void TForm1::FormCreate() {
    ui->Panel3->move(0, 0);
    resize(ui->Panel3->size());
}

void TForm1::FormShow() {
    move(-500, -500);
    switch (runFor(services_.programFolder())) {
        case Run::None:
            break;
        case Run::Confirming:
            copyAndRestart();
            break;
        case Run::Deleting:
            deleteListedPaths();
            break;
    }
    armClosingTimer();
}

void TForm1::copyAndRestart() {
    if (!services_.confirm(QStringLiteral("현재 프로그램을 삭제하시겠습니까?"))) return;
    QString failure;
    {
        BusyCursor busy(services_);
        bringIntoView();
        failure = copyAway();
    }
    if (!failure.isEmpty()) services_.message(failure);
}

QString TForm1::copyAway() {
    const GaugeCourse course = copyCourse();
    startCourse(course);
    const QString from = services_.programFolder();
    if (!readPathList(from + kPathList)) return kUnreadableList;
    // The copy runs from a folder of its own that nobody else can write to, and only
    // once every file it needs is there.
    const QString to = makePrivateFolder(GetTempDir());
    if (to.isEmpty()) return kCannotCopy;
    const std::array<std::pair<QString, QString>, 3> copies{
        {{kProgram, kProgram}, {kPathList, kPathList}, {kPathList, kMarker}}};
    for (size_t i = 0; i < copies.size(); ++i) {
        const bool copied = QFile::copy(from + copies[i].first, to + copies[i].second);
        services_.processEvents();
        advanceGauge(course.stepsAfter[i]);
        services_.processEvents();
        if (!copied) {
            QDir(to).removeRecursively();
            return kCannotCopy;
        }
    }
    if (!services_.startProgram(to + kProgram)) {
        QDir(to).removeRecursively();
        return QStringLiteral("삭제 프로그램을 시작하지 못했습니다.");
    }
    return {};
}

void TForm1::deleteListedPaths() {
    std::optional<QStringList> left;
    {
        BusyCursor busy(services_);
        bringIntoView();
        const std::optional<PathList> list = readPathList(services_.programFolder() + kPathList);
        ui->ListBox1->clear();
        // Each line keeps its bytes beside its text: a name on disk may be only those.
        if (list)
            for (qsizetype i = 0; i < list->lines.size(); ++i)
                (new QListWidgetItem(list->lines[i], ui->ListBox1))
                    ->setData(kLineBytes, list->bytes[size_t(i)]);
        const int count = ui->ListBox1->count();
        const GaugeCourse course = deletionCourse(count);
        startCourse(course);
        std::vector<bool> named(size_t(count), false);
        for (int i = 0; i < count; ++i) {
            const QListWidgetItem& line = *ui->ListBox1->item(i);
            platform::silently([&] {
                named[size_t(i)] = deletePath(line.text(), line.data(kLineBytes).toByteArray());
            });
            advanceGauge(course.stepsAfter[size_t(i)]);
        }
        if (list) left = leftovers(*list, named);
    }
    services_.message(deletionReport(left, reportRoom(services_.screenSize())));
}

void TForm1::bringIntoView() {
    platform::silently([this] {
        const QSize screen = services_.screenSize();
        move(screen.width() - screen.width() / 2 - width() / 2,
             screen.height() - screen.height() / 2);
    });
}

void TForm1::startCourse(const GaugeCourse& course) {
    ui->Gauge1->setMaxValue(course.maximum);
    ui->Gauge1->setProgress(0);
}

void TForm1::advanceGauge(int steps) {
    for (int i = 0; i < steps; ++i) ui->Gauge1->addProgress(1);
}

void TForm1::armClosingTimer() { Timer1->start(100); }

void TForm1::Timer1Timer() {
    // A tick that comes while the window is already closing does nothing.
    if (windowTitle() == kClosed) return;
    setWindowTitle(kClosed);
    Timer1->stop();
    services_.processEvents();
    platform::silently([this] {
        resize(0, 0);
        setWindowState(windowState() | Qt::WindowMinimized);
    });
    close();
}

QString TForm1::GetTempDir() { return services_.tempFolder(); }
