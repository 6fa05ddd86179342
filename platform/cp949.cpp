#include "platform/cp949.h"

#include <iconv.h>

#include <QByteArray>
#include <cerrno>

namespace platform {

namespace {

class Converter {
public:
    Converter() : cd_(iconv_open("UTF-8", "CP949")) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

}  // namespace

std::optional<QString> decodeCp949(QByteArrayView bytes) {
    // Opening a converter costs more than decoding a line: one per thread, reset each time.
    thread_local const Converter converter;
    if (!converter.valid()) return std::nullopt;
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    // One code page 949 character never takes more than three bytes of UTF-8.
    QByteArray out(bytes.size() * 3 / 2 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* to = out.data();
    size_t toLeft = size_t(out.size());
    if (iconv(converter.get(), &in, &inLeft, &to, &toLeft) == size_t(-1)) return std::nullopt;
    out.truncate(out.size() - qsizetype(toLeft));
    return QString::fromUtf8(out);
}

}  // namespace platform
