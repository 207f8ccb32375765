// Files written whole or not at all: a device that takes fewer bytes than given or fails fails
// the write; on a full disk the old file stays byte for byte and no temporary file or empty
// file is left; a new file that holds a passcode is its owner's alone.

#include <QFile>
#include <QtTest>

#include "support/small_file_system.h"
#include "transfer/whole_file.h"

using namespace trakon6;
using trakon6::testing::SmallFileSystem;

namespace {

// Takes `capacity` bytes at most, `step` bytes per write at most; then every write fails.
class FaultyDevice : public QIODevice {
 public:
  FaultyDevice(qint64 capacity, qint64 step) : capacity_(capacity), step_(step) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  QByteArray taken;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const qint64 room = capacity_ - taken.size();
    if (room <= 0) return -1;
    const qint64 count = std::min({size, step_, room});
    taken.append(data, count);
    return count;
  }

 private:
  qint64 capacity_;
  qint64 step_;
};

QByteArray contentOf(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool put(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

const QByteArray kOld = "[Pelvar]\r\n\r\n01=NOCALL9\r\n<end>\r\n\r\n";

}  // namespace

class WholeFileTest : public QObject {
  Q_OBJECT
 private slots:
  void everyByteOrFailure_data() {
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<bool>("written");
    QTest::newRow("takes it all at once") << qint64(100) << qint64(100) << true;
    QTest::newRow("takes it a few bytes at a time") << qint64(100) << qint64(7) << true;
    QTest::newRow("fills up halfway") << qint64(20) << qint64(7) << false;
    QTest::newRow("takes nothing") << qint64(0) << qint64(7) << false;
  }
  void everyByteOrFailure() {
    QFETCH(qint64, capacity);
    QFETCH(qint64, step);
    QFETCH(bool, written);
    const QByteArray bytes(40, 'a');
    FaultyDevice device(capacity, step);
    QCOMPARE(writeFully(device, bytes), written);
    if (written) QCOMPARE(device.taken, bytes);
  }

  // Every size fails alike: the first block a write needs is not there.
  void fullDiskLeavesTheOldFileAndNoTemporaryFile_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("a byte") << 1;
    QTest::newRow("a setup file") << 1500;
    QTest::newRow("more than the buffer") << 100000;
  }
  void fullDiskLeavesTheOldFileAndNoTemporaryFile() {
    QFETCH(int, size);
    SmallFileSystem disk;
    SKIP_WITHOUT_SMALL_FILE_SYSTEM(disk);
    const QString name = disk.filePath("car.ini");
    QVERIFY(put(name, kOld));
    QVERIFY(disk.fill());

    const std::optional<QString> failure = saveWholeFile(name, QByteArray(size, 'n'));
    QVERIFY(failure);
    QVERIFY(!failure->isEmpty());
    QCOMPARE(contentOf(name), kOld);
    QCOMPARE(disk.names(), QStringList({"car.ini", SmallFileSystem::kFiller}));

    // A file made new is not left behind either, not even empty.
    QVERIFY(createWholeFile(disk.filePath("new.ini"), QByteArray(size, 'n')));
    QCOMPARE(disk.names(), QStringList({"car.ini", SmallFileSystem::kFiller}));
  }

  void fileWithAPasscodeIsItsOwnersAlone() {
    QTemporaryDir dir;
    const auto permissions = [](const QString& name) {
      return QFile::permissions(name) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ReadOwner | QFile::WriteOwner);
    };
    const QString secret = dir.filePath("secret.ini");
    QVERIFY(!saveWholeFile(secret, kOld, NewFileAccess::OwnerOnly));
    QCOMPARE(contentOf(secret), kOld);
    QCOMPARE(permissions(secret), QFile::ReadOwner | QFile::WriteOwner);

    // A file that exists keeps the permissions its owner gave it.
    const QString shared = dir.filePath("shared.ini");
    QVERIFY(put(shared, "old"));
    const auto sharedMode =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(shared, sharedMode | QFile::ReadUser | QFile::WriteUser));
    QVERIFY(!saveWholeFile(shared, kOld, NewFileAccess::OwnerOnly));
    QCOMPARE(contentOf(shared), kOld);
    QCOMPARE(permissions(shared), sharedMode);
  }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "test_whole_file.moc"
