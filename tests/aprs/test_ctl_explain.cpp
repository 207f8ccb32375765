// trakon6ctl explain: text and JSON for a setup file, exit 0 even with warnings, and the usual
// statuses when there is nothing to explain.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// status starts at -1 so that a run whose exit code is never set does not pass for any of the
// statuses checked.
struct Run {
  int status = -1;
  QString out;
  QString err;
};

// Runs the built tool at the compile-time TRAKON6CTL_PATH with "explain" first and the test's
// arguments after it. It waits up to 20 seconds and takes whatever stdout and stderr hold, decoded
// as UTF-8.
Run explain(const QStringList& arguments) {
  QProcess process;
  process.start(TRAKON6CTL_PATH, QStringList{"explain"} + arguments);
  process.waitForFinished(20000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class CtlExplainTest : public QObject {
  Q_OBJECT
 private slots:
  void factorySetIsExplainedAsText() {
    // The factory setup file holds a virtual position text and a three-hop path, so the text
    // output shows a decoded position line, the symbol, the SSID, and the hop-limit warning as an
    // indented item.
    const Run run = explain({TRAKON6_TEST_DATA "/setup_factory_set.ini"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("Virtual position: \"!3035.00N/11417.00ErPHG1010\" (Virtual GPS "
                              "off)\n  30°35.00′N 114°17.00′E · symbol: Repeater · 1 W, 10 ft, 1 "
                              "dBi, omni\n"),
             qPrintable(run.out));
    QVERIFY(run.out.contains("Symbol: \"/>\" Car\n"));
    QVERIFY(run.out.contains("SSID: -9: primary mobile"));
    QVERIFY(run.out.contains("Path: WIDE1-1,WIDE2-1,WIDE3-1: 3 hops\n"));
    QVERIFY(run.out.contains("  - Path: more than two hops"));
  }

  void warningsKeepTheStatusAtZeroAndShowInJson() {
    QTemporaryDir folder;
    const QString name = folder.filePath("doubtful.ini");
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The setup file is written in the shape the tool reads: a [Pelvar] header, CRLF line ends,
    // numbered keys and a closing "<end>" line.
    file.write(
        "[Pelvar]\r\n\r\n07=4\r\n15=1!9135.00N/11417.00ErPHG1010\r\n"
        "18=0050100070120250028015\r\n<end>\r\n");
    file.close();
    const Run run = explain({"--json", name});
    // Warnings alone leave the exit status at 0; --json makes stdout a single JSON object, which
    // must parse to something non-empty.
    QCOMPARE(run.status, 0);
    const QJsonObject explanation = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QVERIFY2(!explanation.isEmpty(), qPrintable(run.out));
    QCOMPARE(explanation["position"].toObject()["valid"].toBool(), false);
    QCOMPARE(explanation["smartBeaconing"].toObject()["inUse"].toBool(), true);
    const QJsonArray table = explanation["smartBeaconing"].toObject()["table"].toArray();
    // The fifth table row is 30 km/h at 280 s, the same row the form test in test_advice.cpp finds
    // in its text output.
    QCOMPARE(table.at(4).toObject()["speed"].toInt(), 30);
    QCOMPARE(table.at(4).toObject()["seconds"].toInt(), 280);
    QCOMPARE(explanation["warnings"].toArray().size(), 3);
  }

  void nothingToExplain() {
    // The file is never created in the temporary folder, so the tool gets a path that does not
    // exist. No argument at all is expected to give 2, and an empty but existing file to give 1.
    QCOMPARE(explain({QTemporaryDir().filePath("missing.ini")}).status, 4);
    QCOMPARE(explain({}).status, 2);
    QTemporaryDir folder;
    const QString name = folder.filePath("empty.ini");
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(explain({name}).status, 1);
  }
};

QTEST_GUILESS_MAIN(CtlExplainTest)
#include "test_ctl_explain.moc"
