/*
 * Gives exceptions the text an error box shows, with the full stop it would add.
 */
#include "platform/error.h"

namespace platform {

QString describe(const std::exception& e) {
    if (auto* own = dynamic_cast<const Error*>(&e)) return own->message();
    return QString::fromUtf8(e.what());
}

QString errorBoxText(const QString& description) {
    // This compares code units: "Failed" gains a dot, while "Failed!" keeps its end.
    if (!description.isEmpty() && description.back() > QLatin1Char('.'))
        return description + QLatin1Char('.');
    return description;
}

}  // namespace platform
