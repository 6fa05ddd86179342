/*
 * Each override passes a kind and a text to record, which appends them to calls and runs onCall.
 * It then answers from a field: confirmAnswer, openAnswer or saveAnswer, startResult, or true for
 * a URL. Tests read the calls back in order through texts.
 */
#include "tests/support/recording_services.h"

#include "platform/about_box.h"

namespace testing_support {

void RecordingServices::record(const QString& kind, const QString& text) {
    calls.push_back({kind, text});
    // onCall runs after the push, so it can see the new call in calls.
    if (onCall) onCall(calls.back());
}

QStringList RecordingServices::texts(const QString& kind) const {
    QStringList out;
    for (const auto& c : calls)
        if (c.kind == kind) out << c.text;
    return out;
}

void RecordingServices::message(const QString& text) {
    record(QStringLiteral("message"), text);
    // With realBoxes set the call is recorded first, then the real Qt box is shown as well.
    if (realBoxes) platform::qtServices().message(text);
}
void RecordingServices::errorBox(const QString& d) { record(QStringLiteral("error"), d); }

bool RecordingServices::confirm(const QString& text) {
    record(QStringLiteral("confirm"), text);
    return confirmAnswer;
}

// The dialog is recorded as it was offered, before fileName is changed. An empty answer means
// cancel: it returns false and leaves the dialog untouched.
bool RecordingServices::fileDialog(const QString& kind, platform::FileDialog& dialog,
                                   const QString& answer) {
    record(kind,
           dialog.folder + QLatin1Char('|') + dialog.filter + QLatin1Char('|') + dialog.fileName);
    if (answer.isEmpty()) return false;
    dialog.fileName = answer;
    return true;
}

bool RecordingServices::openFile(platform::FileDialog& dialog) {
    return fileDialog(QStringLiteral("open"), dialog, openAnswer);
}

bool RecordingServices::saveFile(platform::FileDialog& dialog) {
    return fileDialog(QStringLiteral("save"), dialog, saveAnswer);
}

bool RecordingServices::openUrl(const QString& url) {
    record(QStringLiteral("url"), url);
    return true;
}

bool RecordingServices::startProgram(const QString& path) {
    record(QStringLiteral("start"), path);
    return startResult;
}

void RecordingServices::about(const platform::AboutSettings& settings) {
    // The four settings are joined with '|' in title, name, version, jump order.
    const QStringList shown{settings.captionTitle, settings.appName, settings.version,
                            settings.jump};
    record(QStringLiteral("about"), shown.join(QLatin1Char('|')));
}

void RecordingServices::setBusyCursor(bool busy) {
    record(QStringLiteral("cursor"), busy ? QStringLiteral("busy") : QStringLiteral("default"));
}

}  // namespace testing_support
