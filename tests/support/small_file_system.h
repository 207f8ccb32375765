#pragma once
// A small file system of the test's own: a tmpfs mounted on a temporary folder, which the test
// may fill to its last block (a full disk) or mount read-only. Mounting needs root, as in CI;
// elsewhere `isMounted` is false and the test skips itself with SKIP_WITHOUT_SMALL_FILE_SYSTEM.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace trakon6::testing {

class SmallFileSystem {
 public:
  enum class Access { ReadWrite, ReadOnly };

  explicit SmallFileSystem(Access access = Access::ReadWrite) {
    if (!folder_.isValid() || ::geteuid() != 0) return;
    const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", flags,
                       "size=256k,mode=0777") == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool isMounted() const { return mounted_; }
  QString path() const { return folder_.path(); }
  QString filePath(const QString& name) const { return folder_.filePath(name); }

  // Takes every free block with the file "filler": from now on no file there can grow.
  bool fill() const {
    const int fd = ::open(QFile::encodeName(filePath(kFiller)).constData(),
                          O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
    return true;
  }

  // The names in the folder, the filler's and hidden ones included.
  QStringList names() const {
    return QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  static inline const QString kFiller = QStringLiteral("filler");

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

}  // namespace trakon6::testing

#define SKIP_WITHOUT_SMALL_FILE_SYSTEM(fileSystem)                                       \
  do {                                                                                   \
    if (!(fileSystem).isMounted())                                                       \
      QSKIP("needs root to mount a small tmpfs (a full or read-only disk); CI runs so"); \
  } while (false)
