// The external values command: a record in the line buffer fills the inputs and calculates.
#include <QDir>
#include <QLineEdit>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/memo_lines.h"

namespace {
const QString kFolder = QStringLiteral("종목분석");
// Line 0 of the record is not read; lines 1 to 10 are the inputs, line 11 the time stamp.
constexpr int kFirstValue = 1;
constexpr int kStampLine = 11;
}  // namespace

void Tf_cal::N1111Click(QObject* Sender) {
    // A folder that cannot be made is no matter; without the program's folder none is made.
    if (const QString folder = services_.programFolder(); !folder.isEmpty())
        QDir().mkdir(folder + kFolder);
    scrollPagesToTop();
    platform::silently([&] {
        std::vector<platform::SpinEdit*> inputs;
        for (const fields::Page* page : fields::kPages)
            for (const auto& field : page->inputs) inputs.push_back(field.in(*ui));
        if (takeBufferLines(kFirstValue, inputs))
            ui->Edit6->setText(platform::lineAt(*ui->Memo2, kStampLine));
    });
    N6Click(Sender);
}
