// trakon6ctl, run as a separate process: what it writes, what it shows, and its exit statuses.

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "form/user_edit.h"
#include "support/trakon6ctl_process.h"

namespace {

// TRAKON6_TEST_DATA is pasted in as a string literal, so the folder is fixed when the test is
// built. This file is the reference that `defaults` must reproduce byte for byte and the input for
// most `show` and `save` runs.
const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");
const QString kStoppingFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_stops_at_callsign.ini");

// Returns a marker text instead of empty bytes when the file cannot be opened, so a missing output
// file does not compare equal to an empty one.
QByteArray contentOf(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
  return file.readAll();
}

// Text that is not valid JSON gives a null document and so an empty object; the field-count checks
// then fail instead of the test crashing.
QJsonObject fieldsOf(const QByteArray& json) {
  return QJsonDocument::fromJson(json).object().value("fields").toObject();
}

}  // namespace

// Each slot starts trakon6ctl as its own process through the trakon6ctl() helper and checks the
// exit code, standard output (`out`) and standard error (`err`) it reports.
class Trakon6ctlTest : public QObject {
  Q_OBJECT
 private slots:
  void defaultsWritesTheReferenceFile() {
    QTemporaryDir dir;
    const QString name = dir.filePath("defaults.ini");
    // `-o` names the output file; the temporary folder is removed when `dir` goes out of scope.
    const Trakon6ctlRun run = trakon6ctl({"defaults", "-o", name});
    QCOMPARE(run.exitCode, 0);
    // A byte comparison, so CRLF line endings and every padding blank must match the reference
    // file too.
    QCOMPARE(contentOf(name), contentOf(kFactoryFile));
    // The success message goes to standard error, not standard output.
    QCOMPARE(run.err, QString("Default Load Successed\n"));
  }

  void showJsonGivesEveryField() {
    const Trakon6ctlRun run = trakon6ctl({"show", "--json", kFactoryFile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject fields = fieldsOf(run.out);
    // The count is taken from a fresh Form, so a field added to the form must also appear in the
    // JSON output.
    QCOMPARE(fields.size(), qsizetype(trakon6::Form().fields().size()));
    // Both lambdas look a control up by name and read its "value" or its "enabled" member.
    auto value = [&](const char* name) { return fields.value(name).toObject().value("value"); };
    auto enabled = [&](const char* name) {
      return fields.value(name).toObject().value("enabled").toBool();
    };
    QCOMPARE(value("Text1").toString(), QString("NOCALL"));
    QCOMPARE(value("Combo16").toString(), QString("ON"));
    QCOMPARE(value("Text2").toString(), QString("!3035.00N/11417.00ErPHG1010"));
    // Check boxes, sliders and option buttons come out as JSON numbers; texts and combo choices
    // come out as strings.
    QCOMPARE(value("Check3").toInt(), 1);
    QCOMPARE(value("Slider1").toInt(), 8);
    QCOMPARE(value("Option2").toInt(), 0);
    QCOMPARE(value("Label17").toString(), QString("Trakon6 Ver"));
    // The traffic display begins with the absolute path of the loaded file, a blank line, and then
    // the file's own text from "[Pelvar]" on, with CRLF endings.
    QVERIFY(value("TxtDisp").toString().startsWith(QFileInfo(kFactoryFile).absoluteFilePath() +
                                                   "\r\n\r\n[Pelvar]\r\n"));
    // After the factory file loads, Text2 and Command2 are disabled while Text10 stays editable.
    QVERIFY(!enabled("Text2"));
    QVERIFY(enabled("Text10"));
    QVERIFY(!enabled("Command2"));
  }

  void showOfAFileThatStopsEarly() {
    const Trakon6ctlRun run = trakon6ctl({"show", "--json", kStoppingFile});
    // A stopped load exits with 1, yet the JSON is still printed with whatever the lines before
    // the stop had set.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QString("Load stopped at line 3: 01=AB\n"));
    const QJsonObject fields = fieldsOf(run.out);
    QCOMPARE(fields.value("Text1").toObject().value("value").toString(), QString("AB"));
    QCOMPARE(fields.value("Combo2").toObject().value("value").toString(), QString());
  }

  void showWithoutJsonPrintsOneLinePerField() {
    const Trakon6ctlRun run = trakon6ctl({"show", kFactoryFile});
    QCOMPARE(run.exitCode, 0);
    // trimmed() drops the final newline, so split() gives no empty last element to spoil the
    // count.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), qsizetype(trakon6::Form().fields().size()));
    // The control name, the caption the window shows for it, and the value.
    const trakon6::Form form;
    // Builds the expected start of a row: the name padded to 12 columns, a space, the quoted
    // caption padded to 22, and a space. For "Text1" that is "Text1" plus 7 blanks. The rest of
    // the matching row, which holds the value, is returned.
    const auto line = [&lines, &form](const char* name) {
      const QString caption = trakon6::captionForNaming(*form.find(name));
      const QString start = QStringLiteral("%1 %2 ").arg(QString(name).leftJustified(12),
                                                         ('"' + caption + '"').leftJustified(22));
      for (const QByteArray& line : lines)
        if (line.startsWith(start.toUtf8())) return QString::fromUtf8(line.mid(start.size()));
      // A visible marker, so a row that is not found shows up plainly in the QCOMPARE output.
      return QStringLiteral("(no line)");
    };
    QCOMPARE(line("Text1"), QString("\"NOCALL\""));
    QCOMPARE(line("Check3"), QString("1"));
    // Texts are printed in quotes; a disabled field gets "  (disabled)" after its value.
    QCOMPARE(line("Text3"), QString("\"144.6400\"  (disabled)"));
  }

  // --set takes a control by its caption as well as by its name, without regard to case; a
  // caption that several controls share is refused, naming them.
  void setTakesCaptions() {
    QTemporaryDir dir;
    const trakon6::Form form;
    // The caption is read from the form itself, so the test follows any change to it.
    const QString caption = form.Text1.caption();
    // An empty caption would make the by-caption run below test nothing.
    QVERIFY(!caption.isEmpty());
    const QString byName = dir.filePath("by-name.ini");
    const QString byCaption = dir.filePath("by-caption.ini");
    // Setting by the control's name gives the reference file that the other spellings must match.
    QCOMPARE(trakon6ctl({"save", "--from", kFactoryFile, "--set", "Text1=bg4abc", "-o", byName})
                 .exitCode,
             0);
    // Upper-casing the caption checks that caption matching ignores case.
    QCOMPARE(trakon6ctl({"save", "--from", kFactoryFile, "--set", caption.toUpper() + "=bg4abc",
                         "-o", byCaption})
                 .exitCode,
             0);
    QCOMPARE(contentOf(byCaption), contentOf(byName));
    // A lower-case control name must also give the same file.
    QCOMPARE(trakon6ctl({"save", "--from", kFactoryFile, "--set", "text1=bg4abc", "-o", byCaption})
                 .exitCode,
             0);
    QCOMPARE(contentOf(byCaption), contentOf(byName));

    // A caption that more than one control shows.
    QString shared;
    QStringList sharing;
    // Finds the first non-empty caption that two or more controls give. The inner loop also counts
    // the field itself, so more than one name means another control shares it.
    for (const trakon6::Field* field : form.fields()) {
      QStringList names;
      const QString caption = trakon6::captionForNaming(*field);
      for (const trakon6::Field* other : form.fields())
        if (!caption.isEmpty() && trakon6::captionForNaming(*other) == caption)
          names << other->name();
      if (names.size() > 1) {
        shared = caption;
        sharing = names;
        break;
      }
    }
    // The test needs the form to hold at least one such caption.
    QVERIFY(!shared.isEmpty());
    const Trakon6ctlRun run =
        trakon6ctl({"save", "--from", kFactoryFile, "--set", shared + "=1", "-o", byCaption});
    // Exit status 2 marks wrong usage; the error text must name every control that shares the
    // caption.
    QCOMPARE(run.exitCode, 2);
    for (const QString& name : sharing) QVERIFY2(run.err.contains(name), qPrintable(run.err));
  }

  // Refusals and stopped loads end before the port is opened; a port that cannot be opened is
  // told apart. The port named here does not exist.
  void writeThatDoesNotReachTheTracker_data() {
    // Each row gives the bytes of the setup file, the expected exit status, and the text that must
    // end standard error.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("lastText");
    // The callsign takes six columns followed by the SSID digit, so "AB" is padded with four
    // blanks to keep the 9 in place; the callsign check then refuses it.
    QTest::newRow("check refuses") << contentOf(kFactoryFile).replace("01=NOCALL9", "01=AB    9")
                                   << 1 << "Callsigh must be more than two character";
    QTest::newRow("load stops") << contentOf(kStoppingFile) << 1 << "Load stopped at line 3: 01=AB";
    // A port that cannot be opened has its own status, 3, and its message says why.
    QTest::newRow("port cannot be opened")
        << contentOf(kFactoryFile) << 3
        << "Cannot open /dev/trakon6-no-such-port: the port does not exist. Check the cable or "
           "adapter, or pick another port.";
  }
  void writeThatDoesNotReachTheTracker() {
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QString, lastText);
    QTemporaryDir dir;
    const QString name = dir.filePath("setup.ini");
    QFile setup(name);
    // The setup file must be written whole; a short write would test a different file.
    QVERIFY(setup.open(QIODevice::WriteOnly) && setup.write(file) == file.size());
    setup.close();
    const Trakon6ctlRun run = trakon6ctl({"write", "--port", "/dev/trakon6-no-such-port", name});
    QCOMPARE(run.exitCode, exitCode);
    // The refusal must be the last text printed, followed by a newline.
    QVERIFY2(run.err.endsWith(lastText + "\n"), qPrintable(run.err));
    // Without "Writing" on standard error, nothing was sent before the run ended.
    QVERIFY(!run.err.contains("Writing"));
  }

  // "Load file", values given as in the window, "Save to file".
  void saveWritesTheLoadedFileWithTheValuesGiven() {
    QTemporaryDir dir;
    const QString name = dir.filePath("unit.ini");
    // With no `--set`, `save` must write back exactly the bytes it loaded.
    Trakon6ctlRun run = trakon6ctl({"save", "--from", kFactoryFile, "-o", name});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(contentOf(name), contentOf(kFactoryFile));  // what it loads, it saves as it was

    // Several `--set` options apply together, each as if typed into the window.
    run = trakon6ctl({"save", "--from", kFactoryFile, "--set", "Text1=bg4abc", "--set", "Combo5=7",
                      "--set", "Check2=1", "--set", "Combo8=WIDE2", "--set", "Combo1=Non", "-o",
                      name});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QByteArray saved = contentOf(name);
    // The lower-case callsign is saved in capitals, and the SSID from Combo5 (7) takes the place
    // of the factory 9 right after it.
    QVERIFY(saved.startsWith("[Pelvar]\r\n\r\n01=BG4ABC7\r\n"));
    // The CRLF on both sides makes sure whole rows match, not part of a longer row.
    QVERIFY(saved.contains("\r\n12=12\r\n"));
    QVERIFY(saved.contains("\r\n25=0\r\n"));
  }

  void saveThatTheWindowRefusesExitsWithOne() {
    QTemporaryDir dir;
    const QString name = dir.filePath("unit.ini");
    Trakon6ctlRun run =
        trakon6ctl({"save", "--from", kFactoryFile, "--set", "Combo3=Fast", "-o", name});
    QCOMPARE(run.exitCode, 1);
    // "Fast" is not in the Trans Mode list, so the save is refused with exit status 1.
    QCOMPARE(run.err,
             QString("Save stopped: \"Trans Mode\" cannot be saved as \"Fast\". Pick a mode "
                     "from its list.\n"));
    // A refused save must not create its output file.
    QVERIFY(!QFile::exists(name));

    // The start-up state has no frequency; only a read, a file or Load Default gives one.
    run = trakon6ctl({"save", "-o", name});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QString("Write Error , Tx/Rx Value Must be xxx.xxxx .\n"));

    // A stopped load ends the save before anything is written.
    run = trakon6ctl({"save", "--from", kStoppingFile, "-o", name});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QString("Load stopped at line 3: 01=AB\n"));
    QVERIFY(!QFile::exists(name));
  }

  void valueTheWindowWouldNotTakeIsWrongUsage_data() {
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("says");
    // Each row is wrong usage (exit status 2); `says` only needs to appear somewhere in standard
    // error.
    QTest::newRow("letter in the delay")
        << "Text10=12a"
        << "--set Text10=12a: Text10 (\"Delay Time(s)\") does not take the "
           "character \"a\"";
    // Text3 is disabled in the loaded state, just as `show` reports it.
    QTest::newRow("disabled field") << "Text3=145.0000"
                                    << "--set Text3=145.0000: Text3 (\"Tx/Rx\") is disabled";
    QTest::newRow("no such control") << "Text99=1"
                                     << "there is no control named \"Text99\"";
    // An assignment without "=" is refused before any control is looked up.
    QTest::newRow("no value") << "Text1"
                              << "--set needs CONTROL=VALUE, not Text1";
  }
  void valueTheWindowWouldNotTakeIsWrongUsage() {
    QFETCH(QString, assignment);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString name = dir.filePath("unit.ini");
    const Trakon6ctlRun run =
        trakon6ctl({"save", "--from", kFactoryFile, "--set", assignment, "-o", name});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    // Wrong usage must not leave an output file behind.
    QVERIFY(!QFile::exists(name));
  }

  // The window would read COM1 in place of such a port text: no read of another port.
  void readOfAPortTextTheWindowReplacesIsWrongUsage() {
    // A lower-case "com3" is refused before any port is opened.
    const Trakon6ctlRun run = trakon6ctl({"read", "--port", "com3", "-o", "unused.ini"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("trakon6ctl read: --port com3 is no port name (COMn, in "
                                "capitals, or a /dev/ path); the window would use COM1 instead\n"),
             qPrintable(run.err));
  }

  // Exit statuses: 0 for help, 2 for wrong usage, 4 for a file that cannot be read or written.
  // Statuses 1 (refusal or stopped load) and 3 (port cannot be opened) are tested above.
  void exitStatuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
    QTest::newRow("show without file") << QStringList{"show"} << 2;
    QTest::newRow("show with two files") << QStringList{"show", kFactoryFile, kFactoryFile} << 2;
    QTest::newRow("show with unknown option") << QStringList{"show", "--xml", kFactoryFile} << 2;
    QTest::newRow("defaults without -o") << QStringList{"defaults"} << 2;
    QTest::newRow("defaults with a stray argument")
        << QStringList{"defaults", "-o", "x.ini", "y.ini"} << 2;
    QTest::newRow("show of a missing file") << QStringList{"show", "/nonexistent/x.ini"} << 4;
    QTest::newRow("defaults into a missing folder")
        << QStringList{"defaults", "-o", "/nonexistent/x.ini"} << 4;
    QTest::newRow("write without port") << QStringList{"write", kFactoryFile} << 2;
    // Without a file, `write` is refused as usage even though a port is given.
    QTest::newRow("write without file") << QStringList{"write", "--port", "COM1"} << 2;
    QTest::newRow("write of a missing file")
        << QStringList{"write", "--port", "/dev/trakon6-no-such-port", "/nonexistent/x.ini"} << 4;
    QTest::newRow("overview help") << QStringList{"--help"} << 0;
    QTest::newRow("write help") << QStringList{"write", "--help"} << 0;
    QTest::newRow("show help") << QStringList{"show", "--help"} << 0;
    QTest::newRow("defaults help") << QStringList{"defaults", "--help"} << 0;
    QTest::newRow("save help") << QStringList{"save", "--help"} << 0;
    QTest::newRow("save without -o") << QStringList{"save"} << 2;
    QTest::newRow("save from a missing file")
        << QStringList{"save", "--from", "/nonexistent/x.ini", "-o", "y.ini"} << 4;
    QTest::newRow("save into a missing folder")
        << QStringList{"save", "--from", kFactoryFile, "-o", "/nonexistent/x.ini"} << 4;
  }

  void exitStatuses() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Trakon6ctlRun run = trakon6ctl(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Help goes to standard output and starts with the usage line.
    if (exitCode == 0) QVERIFY(run.out.startsWith("Usage: trakon6ctl"));
    if (exitCode == 2) QVERIFY(!run.err.isEmpty());
    // A file error must name the path that failed.
    if (exitCode == 4) QVERIFY2(run.err.contains("/nonexistent/x.ini"), qPrintable(run.err));
  }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(Trakon6ctlTest)
#include "test_trakon6ctl.moc"
