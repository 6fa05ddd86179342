// Option files of the target and stop-loss percentages.
#include <QDir>
#include <QFileInfo>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/files.h"
#include "platform/memo_lines.h"
#include "platform/spin_edit.h"
#include "platform/text_lines.h"

namespace {

const QString kFolder = QStringLiteral("목표손절옵션");
const QString kFilter = QStringLiteral("*.kvi (*.kvi);;*.* (*)");
const QString kExtension = QStringLiteral(".kvi");
const QString kNotSaved = QStringLiteral("옵션 파일을 저장하지 못했습니다.");
// An option file is nine short lines: a large file is no option file.
constexpr qint64 kMostRead = 1 << 20;

// ".kvi" in the file's own name, A to Z in either case, else appended.
QString withExtension(const QString& path) {
    QString name = QFileInfo(path).fileName();
    for (QChar& c : name)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return name.contains(kExtension) ? path : path + kExtension;
}

std::vector<platform::SpinEdit*> targetOptions(const Ui::Form& form) {
    std::vector<platform::SpinEdit*> out;
    for (const auto& field : fields::targetOptions()) out.push_back(field.in(form));
    return out;
}

// The dialog starts in the option files' folder, made first if need be, and filters on them.
// Without the program's folder it starts where Qt chooses and nothing is made.
void prepare(platform::FileDialog& dialog, const QString& programFolder) {
    dialog.filter = kFilter;
    dialog.folder = programFolder.isEmpty() ? QString() : programFolder + kFolder;
    if (!dialog.folder.isEmpty())
        QDir().mkdir(dialog.folder);  // one level; a folder that cannot be made is no matter
}

}  // namespace

void Tf_cal::N4Click(QObject*) {
    SaveDialog1.fileName.clear();
    prepare(SaveDialog1, services_.programFolder());
    if (!services_.saveFile(SaveDialog1)) return;
    try {
        QStringList lines;
        for (platform::SpinEdit* option : targetOptions(*ui))
            lines << QString::number(option->value());
        platform::setLines(*ui->Memo2, lines);
        QByteArray text;
        for (const QString& line : platform::lines(*ui->Memo2)) text += line.toLatin1() + "\r\n";
        platform::saveFile(withExtension(SaveDialog1.fileName), text);
    } catch (const std::exception&) {
        // The file that was there stays whole.
        services_.message(kNotSaved);
    }
}

void Tf_cal::N3Click(QObject*) {
    prepare(OpenDialog1, services_.programFolder());
    if (!services_.openFile(OpenDialog1)) return;
    const std::optional<QByteArray> text = platform::readFile(OpenDialog1.fileName, kMostRead);
    if (!text) return;
    platform::silently([&] {
        platform::setLines(*ui->Memo2, platform::decodeLines(*text));
        takeBufferLines(0, targetOptions(*ui));
    });
}

void Tf_cal::Default1Click(QObject*) {
    for (const auto& field : fields::targetOptions())
        field.in(*ui)->setValue(int32_t(field.design));
}
