// trakon6ctl with hostile or unlucky input, run as a process: no empty passcode reaches a modem,
// the terminal gets its echo back after Ctrl-C at the passcode prompt, the passcode stays out
// of what is printed, a full or read-only disk is found before any port opens or leaves the old
// file as it was, a file too large to be a setup file is refused, and no control character from
// a file reaches the terminal.

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "support/small_file_system.h"
#include "support/trakon6ctl_process.h"

using trakon6::testing::SmallFileSystem;

namespace {

const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");
const QString kNoSuchPort = QStringLiteral("/dev/trakon6-no-such-port");

QByteArray contentOf(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool put(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The factory set with the GPRS passcode 17575.
QByteArray fileWithAPasscode() {
  QByteArray bytes = contentOf(kFactoryFile);
  return bytes.replace("<end>", "30=17575\r\n<end>");
}

}  // namespace

class CtlSafetyTest : public QObject {
  Q_OBJECT
 private slots:
  // An empty passcode would be written to every modem of the call: refused as wrong usage
  // before the port is opened (which does not exist here: it would give 3).
  void emptyPasscodeIsRefusedBeforeAnyPortOpens_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    const QStringList gprsWrite = {"gprs-write", "--port", kNoSuchPort, "--callsign",    "AB1CD",
                                   "--ssid",     "7",      "--server",  "euro.aprs2.net"};
    const QStringList aprsisTest = {"aprsis-test", "--server", "127.0.0.1", "--callsign",
                                    "AB1CD",       "--ssid",   "7"};
    QTest::newRow("standard input at its end")
        << gprsWrite + QStringList{"--pass", "-"} << QByteArray();
    QTest::newRow("an empty line") << gprsWrite + QStringList{"--pass", "-"} << QByteArray("\n");
    QTest::newRow("an empty --pass") << gprsWrite + QStringList{"--pass", ""} << QByteArray();
    QTest::newRow("test of an empty login")
        << aprsisTest + QStringList{"--pass", "-"} << QByteArray();
  }
  void emptyPasscodeIsRefusedBeforeAnyPortOpens() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    const Trakon6ctlRun run = trakon6ctl(arguments, input);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("is empty: no passcode would be stored"), qPrintable(run.err));
    QVERIFY2(!run.err.contains(kNoSuchPort), qPrintable(run.err));
  }

  // A passcode on the command line is in the process list: a one-line hint, and the call goes
  // on; from standard input, no hint.
  void passcodeOnTheCommandLineGetsAHint() {
    const QStringList arguments = {"gprs-write", "--port", kNoSuchPort, "--callsign",    "W5ISP",
                                   "--ssid",     "7",      "--server",  "euro.aprs2.net"};
    const QString hint =
        "trakon6ctl gprs-write: hint: --pass on the command line shows in the "
        "process list; --pass - reads it from standard input\n";
    const Trakon6ctlRun given = trakon6ctl(arguments + QStringList{"--pass", "15748"});
    QCOMPARE(given.exitCode, 3);
    QCOMPARE(given.err.count(hint), 1);
    const Trakon6ctlRun read = trakon6ctl(arguments + QStringList{"--pass", "-"}, "15748\n");
    QCOMPARE(read.exitCode, 3);
    QVERIFY2(!read.err.contains("hint:"), qPrintable(read.err));
  }

  // Ctrl-C at the prompt ends the program, and the terminal echoes again.
  void ctrlCAtThePromptRestoresTheEcho() {
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    QVERIFY(child >= 0);
    if (child == 0) {
      ::execl(TRAKON6CTL_PATH, "trakon6ctl", "gprs-write", "--port", "/dev/trakon6-no-such-port",
              "--callsign", "AB1CD", "--ssid", "7", "--server", "euro.aprs2.net", "--pass", "-",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    const auto echoes = [terminal] {
      termios settings{};
      return ::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    };
    QByteArray shown;
    QElapsedTimer waited;
    waited.start();
    while (!shown.contains("Passcode: ") && waited.elapsed() < 20000) {
      pollfd ready{master, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char bytes[256];
      const ssize_t count = ::read(master, bytes, sizeof bytes);
      if (count > 0) shown.append(bytes, count);
    }
    QVERIFY2(shown.contains("Passcode: "), shown.constData());
    QVERIFY(!echoes());

    QCOMPARE(::write(master, "\x03", 1), ssize_t(1));
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGINT);
    QVERIFY(echoes());
    ::close(terminal);
    ::close(master);
  }

  // show prints the passcode as ***** unless asked for it, as text and as JSON.
  void showHidesThePasscode_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("text") << QStringList{}
                          << QByteArray("Text25       \"GPRS Pass\"            \"*****\"\n");
    QTest::newRow("text, --show-pass")
        << QStringList{"--show-pass"}
        << QByteArray("Text25       \"GPRS Pass\"            \"17575\"\n");
    QTest::newRow("JSON") << QStringList{"--json"} << QByteArray("\"value\": \"*****\"");
    QTest::newRow("JSON, --show-pass")
        << QStringList{"--json", "--show-pass"} << QByteArray("\"value\": \"17575\"");
  }
  void showHidesThePasscode() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, shown);
    QTemporaryDir dir;
    const QString name = dir.filePath("login.ini");
    QVERIFY(put(name, fileWithAPasscode()));
    const Trakon6ctlRun run = trakon6ctl(QStringList{"show"} + options + QStringList{name});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(shown), run.out.constData());
    if (!options.contains("--show-pass")) QVERIFY(!run.out.contains("17575"));
  }

  // A file larger than any setup file, or a device that never ends, is refused: exit 4, named.
  void showRefusesAFileTooLargeToBeASetupFile() {
    const Trakon6ctlRun run = trakon6ctl({"show", "/dev/zero"});
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.err.contains("/dev/zero is larger than any setup file can be (1 MB)"),
             qPrintable(run.err));
  }

  // A setup file written onto a full disk: exit 4, the old file as it was, nothing left beside.
  void fullDiskKeepsTheOldSetupFile_data() {
    QTest::addColumn<QStringList>("arguments");  // -o follows
    QTest::newRow("defaults") << QStringList{"defaults"};
    QTest::newRow("save") << QStringList{"save", "--from", kFactoryFile};
  }
  void fullDiskKeepsTheOldSetupFile() {
    QFETCH(QStringList, arguments);
    SmallFileSystem disk;
    SKIP_WITHOUT_SMALL_FILE_SYSTEM(disk);
    const QString name = disk.filePath("club.ini");
    QVERIFY(put(name, "previous\r\n"));
    QVERIFY(disk.fill());
    const Trakon6ctlRun run = trakon6ctl(arguments + QStringList{"-o", name});
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.err.contains("Cannot write " + name), qPrintable(run.err));
    QCOMPARE(contentOf(name), QByteArray("previous\r\n"));
    QCOMPARE(disk.names(), QStringList({"club.ini", SmallFileSystem::kFiller}));
  }

  // Where the read could not be saved, nothing is read: the folder is looked at before any port
  // opens (here none exists: that would give 3).
  void readIntoAFolderThatCannotTakeItFailsFirst() {
    const Trakon6ctlRun missing =
        trakon6ctl({"read", "--port", kNoSuchPort, "-o", "/nonexistent/x.ini"});
    QCOMPARE(missing.exitCode, 4);
    QVERIFY2(missing.err.contains("cannot write /nonexistent/x.ini"), qPrintable(missing.err));
    QVERIFY2(!missing.err.contains(kNoSuchPort), qPrintable(missing.err));

    SmallFileSystem readOnly(SmallFileSystem::Access::ReadOnly);
    SKIP_WITHOUT_SMALL_FILE_SYSTEM(readOnly);
    for (const QStringList& ports :
         {QStringList{"--port", kNoSuchPort},
          QStringList{"--port", kNoSuchPort, "--port", kNoSuchPort + "2"}}) {
      const QString output = ports.size() > 2 ? readOnly.path() : readOnly.filePath("car.ini");
      const Trakon6ctlRun run = trakon6ctl(QStringList{"read"} + ports + QStringList{"-o", output});
      QCOMPARE(run.exitCode, 4);
      QVERIFY2(run.err.contains("cannot write"), qPrintable(run.err));
      QVERIFY2(!run.err.contains(kNoSuchPort), qPrintable(run.err));
    }
  }

  // A units file's bytes are printed escaped: an escape sequence in it does not reach the
  // terminal as one.
  void controlCharactersFromAUnitsFileAreEscaped() {
    QTemporaryDir dir;
    const QString units = dir.filePath("units.csv");
    QVERIFY(put(units, "port,Text1\x1b]0;owned\x07\n/dev/ttyUSB0,BG7ABC\n"));
    const Trakon6ctlRun run = trakon6ctl({"write", "--units", units, kFactoryFile});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("Text1\\u001b]0;owned\\u0007"), qPrintable(run.err));
    QVERIFY(!run.err.contains(QChar(0x1b)));
    QVERIFY(!run.err.contains(QChar(0x07)));
  }
};

QTEST_GUILESS_MAIN(CtlSafetyTest)
#include "test_ctl_safety.moc"
