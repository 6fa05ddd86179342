// The settings file beside the program.
#include <QCheckBox>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/spin_edit.h"

namespace {

const QString kFileName = QStringLiteral("cal.ini");
const QString kSection = QStringLiteral("c1");
const QString kLeft = QStringLiteral("left");
const QString kTop = QStringLiteral("top");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");

QString key(const char* name) { return QString::fromLatin1(name); }

// A size the screen cannot show counts as missing.
int sizeOrNothing(int read, int screen) { return read >= 1 && read <= screen ? read : 0; }

}  // namespace

platform::IniFile Tf_cal::settingsFile() const {
    // With no folder known to be the program's own nothing is read: never a cal.ini that the
    // current directory happens to hold.
    const QString folder = services_.programFolder();
    return folder.isEmpty() ? platform::IniFile(QString(), QByteArrayView())
                            : platform::IniFile(folder + kFileName);
}

void Tf_cal::FormCreate(QObject*) {
    scrollPagesToTop();
    const platform::IniFile ini = settingsFile();
    const QSize screen = services_.screenSize();

    // Each edge is read in turn, the current one standing in for a missing key. The window takes
    // its place only once it is known to be on the screen: Qt's rectangles overflow on an edge
    // near the end of the integer range.
    const int64_t left = ini.readInteger(kSection, kLeft, x());
    const int64_t top = ini.readInteger(kSection, kTop, y());
    // A size that is not there is no size read: the client area then keeps its design size
    // under whatever frame the window gets.
    outerFromSettings_.setWidth(
        sizeOrNothing(ini.readInteger(kSection, kWidth, 0), screen.width()));
    fitSizeFromSettings();
    outerFromSettings_.setHeight(
        sizeOrNothing(ini.readInteger(kSection, kHeight, 0), screen.height()));
    fitSizeFromSettings();

    // Back onto the screen: in 64 bits, so that no edge far out wraps round.
    const QSize outer = frameSize();
    const bool offLeft = left + outer.width() + 20 > screen.width() || left + outer.width() <= 0;
    const bool offTop = top + outer.height() + 40 > screen.height() || top + outer.height() <= 0;
    move(offLeft ? 0 : int(left), offTop ? 0 : int(top));

    QCheckBox* rule = fields::kMinimumRule.in(*ui);
    rule->setChecked(ini.readBool(kSection, key(fields::kMinimumRule.key), rule->isChecked()));
    for (const auto& field : fields::kRates) {
        platform::FloatSpinEdit* rate = field.in(*ui);
        rate->setValue(
            ini.readFloat(kSection, key(field.key), rate->value(), rate->formatSettings()));
    }
    readWholeOptions(ini, this);
    formCreated_ = true;
}

void Tf_cal::readWholeOptions(const platform::IniFile& ini, const QWidget* within) {
    for (const auto& field : fields::kWholeOptions) {
        platform::SpinEdit* option = field.in(*ui);
        // The target options of a hidden page still to come are read as it comes.
        if (!option || !within->isAncestorOf(option)) continue;
        option->setValue(ini.readInteger(kSection, key(field.key), option->value()));
    }
}

void Tf_cal::fitSizeFromSettings() {
    const QSize frame = frameSize() - size();
    frameFitted_ = frame;
    QSize inner = designSize();
    if (outerFromSettings_.width() > 0) inner.setWidth(outerFromSettings_.width() - frame.width());
    if (outerFromSettings_.height() > 0)
        inner.setHeight(outerFromSettings_.height() - frame.height());
    inner.setWidth(widthRule(inner.width(), frame.width()));
    if (inner != size()) setFixedSize(inner);
}

void Tf_cal::FormClose(QObject*) {
    // Without the program's own folder there is nowhere to keep the settings.
    if (services_.programFolder().isEmpty()) throw platform::unableToWrite(kFileName);
    platform::IniFile ini = settingsFile();
    // A minimised window still has its last normal place.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QSize outer = frameSize();
        ini.writeInteger(kSection, kLeft, x());
        ini.writeInteger(kSection, kTop, y());
        ini.writeInteger(kSection, kWidth, outer.width());
        ini.writeInteger(kSection, kHeight, outer.height());
    }
    ini.writeBool(kSection, key(fields::kMinimumRule.key),
                  fields::kMinimumRule.in(*ui)->isChecked());
    for (const auto& field : fields::kRates) {
        const platform::FloatSpinEdit* rate = field.in(*ui);
        ini.writeFloat(kSection, key(field.key), rate->value(), rate->formatSettings());
    }
    for (const auto& field : fields::kWholeOptions)
        ini.writeInteger(kSection, key(field.key), field.in(*ui)->value());
    // One write of the whole file: a refusal leaves the old one as it was.
    ini.commit();
}
