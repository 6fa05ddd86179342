#pragma once

#include <QString>
#include <exception>
#include <string>
#include <utility>

namespace platform {

// The programs' own exception: carries the message text the user is shown.
class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// The text of an escaped exception, as the default error box shows it.
QString describe(const std::exception& e);

// The default error box adds a full stop when the last character sorts after it.
QString errorBoxText(const QString& description);

// Runs a block and swallows whatever it throws.
template <class F>
void silently(F&& block) noexcept {
    try {
        block();
    } catch (...) {
    }
}

}  // namespace platform
