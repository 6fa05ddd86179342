/*
 * Builds and shows a fixed-size modal about dialog: a gradient band carrying the application name
 * in sunken lettering, the version, a clickable web address, a separator, two lines of system
 * information and an OK button, all stacked in one vertical layout. showAboutBox creates the
 * dialog on the stack and runs it, so it lives only while exec() runs. systemInformation takes the
 * available memory from /proc/meminfo through availableMemoryKb, falls back to sysconf, and adds
 * the platform name and CPU architecture. A click on the link calls Services::openUrl through the
 * function the dialog hands to LinkLabel.
 */
#include "platform/about_box.h"

#include <unistd.h>

#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/gradient_fill.h"
#include "platform/number_text.h"
#include "platform/services.h"

namespace platform {

namespace {

// Large type with a sunken look: a dark edge above and left of the letters, a light one
// below and right.
class SunkenLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The text is drawn three times: the Dark colour shifted one pixel up and left, the Light
    // colour one pixel down and right, then WindowText unshifted on top, so only a one-pixel edge
    // of each shifted copy shows.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = contentsRect();
        const auto draw = [&](QPalette::ColorRole role, int offset) {
            p.setPen(palette().color(role));
            p.drawText(r.translated(offset, offset), int(alignment()), text());
        };
        draw(QPalette::Dark, -1);
        draw(QPalette::Light, 1);
        draw(QPalette::WindowText, 0);
    }
};

// A web address in blue, underlined, that opens on a click.
class LinkLabel final : public QLabel {
public:
    // The underline and the blue WindowText are set on copies of the label's own font and palette,
    // so any other settings inherited from the parent stay.
    LinkLabel(const QString& address, std::function<void()> open, QWidget* parent)
        : QLabel(address, parent), open_(std::move(open)) {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        setPalette(pal);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The link opens only when the left button is released inside the label, so a press that is
    // dragged off the label opens nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            silently(open_);
    }

private:
    std::function<void()> open_;
};

QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

class AboutBox final : public QDialog {
public:
    // The hint flags give a title bar with only a close button. The SetFixedSize constraint makes
    // the dialog take the size of its contents and keep it.
    AboutBox(const AboutSettings& settings, Services& links, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
        setObjectName(QStringLiteral("AboutBox"));
        setWindowTitle(settings.captionTitle);
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);

        // Title bars belong to the window manager: the gradient heads the box instead.
        auto* band = new GradientFill(this);
        band->setObjectName(QStringLiteral("captionFill"));
        band->setBeginColor(QColor(128, 128, 255));
        band->setEndColor(Qt::white);
        band->setMinimumWidth(320);
        auto* bandLayout = new QVBoxLayout(band);
        auto* name = new SunkenLabel(settings.appName, band);
        name->setObjectName(QStringLiteral("appName"));
        QFont big = name->font();
        big.setPointSize(22);
        big.setBold(true);
        name->setFont(big);
        name->setAlignment(Qt::AlignCenter);
        name->setMargin(4);
        bandLayout->addWidget(name);
        layout->addWidget(band);

        auto* version = label(settings.version, "version", this);
        version->setAlignment(Qt::AlignCenter);
        layout->addWidget(version);

        // The address is captured by value and `links` by reference. This holds because the dialog
        // never outlives the showAboutBox call that receives `links`.
        const QString address = settings.jump;
        auto* link = new LinkLabel(
            address, [&links, address] { links.openUrl(address); }, this);
        link->setObjectName(QStringLiteral("jump"));
        layout->addWidget(link, 0, Qt::AlignHCenter);

        auto* separator = new QFrame(this);
        separator->setFrameShape(QFrame::HLine);
        separator->setFrameShadow(QFrame::Sunken);
        layout->addWidget(separator);
        // systemInformation returns two lines, and value() would give an empty string for a
        // missing index.
        const QStringList info = systemInformation();
        layout->addWidget(label(info.value(0), "memory", this));
        layout->addWidget(label(info.value(1), "platform", this));

        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(ok, 0, Qt::AlignHCenter);

        // The layout is activated first so that geometry() already has the final size; centring
        // the pre-layout rectangle would put the dialog off centre. Without a primary screen the
        // dialog keeps its default place.
        layout->activate();
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = geometry();
            area.moveCenter(screen->availableGeometry().center());
            move(area.topLeft());
        }
    }
};

}  // namespace

// exec() blocks until the dialog is closed, and the stack object is destroyed on return.
void showAboutBox(const AboutSettings& settings, Services& links, QWidget* parent) {
    AboutBox box(settings, links, parent);
    box.exec();
}

// Only the first line starting with "MemAvailable:" decides, and mid(13) drops exactly that
// prefix. For example "MemAvailable:    8123456 kB" simplifies to "8123456 kB" and gives 8123456.
// A number that is negative or unreadable, a missing unit, a unit other than kB or any extra word
// gives nothing, and no later line is tried.
std::optional<qint64> availableMemoryKb(QByteArrayView meminfo) {
    for (const QByteArray& line : meminfo.toByteArray().split('\n')) {
        if (!line.startsWith("MemAvailable:")) continue;
        const QList<QByteArray> parts = line.mid(13).simplified().split(' ');
        bool ok = false;
        const qint64 kb = parts.value(0).toLongLong(&ok);
        if (ok && kb >= 0 && parts.size() == 2 && parts[1] == "kB") return kb;
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList systemInformation() {
    std::optional<qint64> kb;
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) kb = availableMemoryKb(meminfo.readAll());
    // Without the kernel's estimate: the memory that is free outright.
    if (!kb)
        kb =
            std::max<qint64>(0, qint64(sysconf(_SC_AVPHYS_PAGES)) * (sysconf(_SC_PAGESIZE) / 1024));
    // The memory figure is grouped with FormatSettings::system().
    return {
        QStringLiteral("사용 가능한 메모리: ") +
            groupedText(int64_t(*kb), FormatSettings::system()) + QStringLiteral(" KB"),
        QStringLiteral("플랫폼: ") + QSysInfo::prettyProductName() + QStringLiteral(", ") +
            QSysInfo::currentCpuArchitecture(),
    };
}

}  // namespace platform
