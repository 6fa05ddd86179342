#pragma once

#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services.h"

namespace testing_support {

// Records what the program asked of the world, and answers from its fields.
class RecordingServices : public platform::Services {
public:
    struct Call {
        QString kind;  // "message", "error", "confirm", "open", "save", "url", "start", "about",
                       // "cursor"
        QString text;
        bool operator==(const Call&) const = default;
    };

    std::vector<Call> calls;
    bool confirmAnswer = true;
    // The file a dialog returns; empty: the user cancels.
    QString openAnswer;
    QString saveAnswer;
    bool startResult = true;
    QDateTime clock = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30));
    QSize screen{1920, 1080};
    QString program;
    QString temp;
    int processEventsCount = 0;
    // Runs inside a message box, while it would be shown.
    std::function<void(const Call&)> onCall;
    // Messages also show the real box, which takes the activation from the window until it is
    // answered (BoxAnswer).
    bool realBoxes = false;

    // The texts of the calls of one kind, in order.
    QStringList texts(const QString& kind) const;
    void clear() { calls.clear(); }

    void message(const QString& text) override;
    void errorBox(const QString& description) override;
    bool confirm(const QString& text) override;
    // Recorded as "<folder>|<filter>|<file name offered>".
    bool openFile(platform::FileDialog& dialog) override;
    bool saveFile(platform::FileDialog& dialog) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& path) override;
    // Records the box's settings as "title|name|version|link".
    void about(const platform::AboutSettings& settings) override;
    QDateTime now() override { return clock; }
    QSize screenSize() override { return screen; }
    void setBusyCursor(bool busy) override;
    void processEvents() override { ++processEventsCount; }
    QString programFolder() override { return program; }
    QString tempFolder() override { return temp; }

private:
    void record(const QString& kind, const QString& text);
    bool fileDialog(const QString& kind, platform::FileDialog& dialog, const QString& answer);
};

// Lets a failed comparison of calls show them as text.
inline void PrintTo(const RecordingServices::Call& call, std::ostream* out) {
    *out << call.kind.toStdString() << "(" << call.text.toStdString() << ")";
}

}  // namespace testing_support
