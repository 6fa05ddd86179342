#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/error.h"

namespace platform {

// The first `limit` bytes of a regular file (all of it when the limit is negative); nothing
// when it is no regular file or cannot be read.
std::optional<QByteArray> readFile(const QString& path, qint64 limit = -1);

// Replaces a file whole, never leaving it half-written: the bytes go to a temporary file
// beside it that then takes its name and permissions; a link is kept and the file it leads to
// replaced, whatever bytes that file's name holds. Fails with "Unable to write to <path>", the
// file as it was, when the folder or a read-only file or a folder in its place refuses, or the
// disk takes no more.
void saveFile(const QString& path, QByteArrayView bytes);

// The error of a file that cannot be written: "Unable to write to <path>".
Error unableToWrite(const QString& path);

}  // namespace platform
