#pragma once

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares.
namespace fuzz {

// A broken property ends the run as a crash, so libFuzzer keeps the input that broke it.
inline void require(bool holds, const char* property, const QString& input = QString()) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\ninput: \"%s\"\n", property,
                 input.toUtf8().constData());
    std::abort();
}

// A regular expression that matches whole texts, compiled once.
inline const QRegularExpression& fullMatch(const QString& pattern) {
    static QHash<QString, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.insert(pattern,
                                QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    return *found;
}

// An application object for targets that make widgets; it lives as long as the process, like
// a program's.
inline void startApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace fuzz
