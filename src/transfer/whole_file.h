#pragma once
// Files written whole or not at all. A buffered write onto a full disk fails only when the
// buffer is flushed; a save that does not look then would replace the old file with a cut or
// empty one and report success. Every file the program saves goes through here.

#include <optional>

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QIODevice;

namespace trakon6 {

// Writes every byte of `bytes` to `device` and, for a file, flushes it to the system. False on
// any write that takes fewer bytes than it was given, and on a failed flush.
bool writeFully(QIODevice& device, const QByteArray& bytes);

// Who may read a file that did not exist before: the umask's choice, or its owner alone (a file
// that holds a passcode). A file that exists keeps its permissions.
enum class NewFileAccess { Usual, OwnerOnly };

// Replaces `fileName` with `bytes` through a temporary file in the same folder, renamed over it
// only once everything is written and flushed. On any failure the old file stays byte for byte,
// the temporary file is gone, and the reason is returned; nothing when the file was written.
std::optional<QString> saveWholeFile(const QString& fileName, const QByteArray& bytes,
                                     NewFileAccess access = NewFileAccess::Usual);

// Creates `fileName`, which must not exist yet, with `bytes`. On any failure no file is left
// behind (not even an empty one) and the reason is returned; nothing when the file was written.
std::optional<QString> createWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace trakon6
