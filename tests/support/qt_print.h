/*
 * Gives googletest printers for QString, QStringList and QRect, so failed comparisons show
 * readable text.
 */
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable Qt values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}
inline std::ostream& operator<<(std::ostream& os, const QRect& r) {
    // A rectangle prints as "x,y wxh", for example 10,20 30x40.
    return os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
