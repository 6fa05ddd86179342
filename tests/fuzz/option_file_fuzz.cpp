// An option file as the open command reads it: decoded line by line from code page 949 into
// the line buffer, whose lines read back as decoded, and taken as whole numbers.
#include <QByteArray>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <cstdint>

#include "platform/memo_lines.h"
#include "platform/number_text.h"
#include "platform/text_lines.h"
#include "tests/fuzz/fuzz_check.h"

using fuzz::require;

namespace {
QPlainTextEdit* memo = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    memo = new QPlainTextEdit;
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString shown = QString::fromLatin1(file.toHex());
    const QStringList lines = platform::decodeLines(file);
    require(lines.size() == qsizetype(platform::splitLines(file).size()), "decodes one line a line",
            shown);

    platform::setLines(*memo, lines);
    for (int i = 0; i < lines.size(); ++i)
        require(platform::lineAt(*memo, i) == lines[i], "keeps each line in the buffer", shown);
    require(platform::lineAt(*memo, int(lines.size()) + 1).isEmpty(),
            "reads a line past the end as empty", shown);
    for (int i = 0; i < 9; ++i)
        if (const auto v = platform::parseWholeNumber(platform::lineAt(*memo, i)))
            require(platform::parseWholeNumber(QString::number(*v)) == v,
                    "takes a value that reads the same written again", shown);
    // What a program's event loop would handle, so that posted events do not pile up.
    QCoreApplication::processEvents();
    return 0;
}
