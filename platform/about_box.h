#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

class Services;

// What an about box shows.
struct AboutSettings {
    QString captionTitle;  // the window title
    QString appName;
    QString version;
    QString jump;  // the web address of the link
};

// Builds the about box from its settings, shows it modally, centred on the primary screen,
// and frees it once closed. A click on the link opens it through `links` and leaves the box
// open.
void showAboutBox(const AboutSettings& settings, Services& links, QWidget* parent = nullptr);

// The box's lines of system information, in the program's format settings.
QStringList systemInformation();

// "MemAvailable" of a /proc/meminfo text, in kilobytes.
std::optional<qint64> availableMemoryKb(QByteArrayView meminfo);

}  // namespace platform
