#include "platform/cp949.h"

#include <iconv.h>

namespace platform {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // All of `bytes`, into at most `room` bytes; nothing when a byte or character has no
    // counterpart.
    std::optional<QByteArray> convert(QByteArrayView bytes, qsizetype room) const {
        if (!valid()) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray out(room, Qt::Uninitialized);
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = size_t(bytes.size());
        char* to = out.data();
        size_t toLeft = size_t(out.size());
        if (iconv(cd_, &in, &inLeft, &to, &toLeft) == size_t(-1)) return std::nullopt;
        out.truncate(out.size() - qsizetype(toLeft));
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

// Opening a converter costs more than converting a line: one per thread and direction.

std::optional<QString> decodeCp949(QByteArrayView bytes) {
    thread_local const Converter toUtf8("UTF-8", "CP949");
    // One code page 949 character never takes more than three bytes of UTF-8.
    const auto utf8 = toUtf8.convert(bytes, bytes.size() * 3 / 2 + 4);
    if (!utf8) return std::nullopt;
    return QString::fromUtf8(*utf8);
}

std::optional<QByteArray> encodeCp949(QStringView text) {
    thread_local const Converter fromUtf8("CP949", "UTF-8");
    // Qt's UTF-8 would turn a lone surrogate into "?".
    if (!text.isValidUtf16()) return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    // No character takes more bytes in code page 949 than in UTF-8.
    return fromUtf8.convert(utf8, utf8.size() + 4);
}

}  // namespace platform
