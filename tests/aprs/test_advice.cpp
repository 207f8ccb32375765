// SSID meanings and path advice: a table of paths with their hops and words, and the
// explanation of a whole form that trakon6ctl explain prints.

#include <QJsonArray>
#include <QtTest>

#include "aprs/advice.h"
#include "aprs/settings_explanation.h"
#include "aprs/smart_beaconing.h"
#include "form/form.h"

using namespace trakon6;
using namespace trakon6::aprs;

// Each data-driven slot pairs a _data function of named rows with a body that fetches one row's
// columns and compares the adviser's output with them.
class AdviceTest : public QObject {
  Q_OBJECT
 private slots:
  void ssidsHaveTheirUsualMeaning_data() {
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("advice");
    // The SSID is passed as the text typed in the form, without its leading dash; the advice adds
    // the dash itself.
    QTest::newRow("primary mobile") << "9"
                                    << "-9: primary mobile (usually message capable)";
    QTest::newRow("handheld") << "7"
                              << "-7: handheld or other human portable";
    QTest::newRow("one-way tracker") << "12"
                                     << "-12: one-way trackers, APRStt, DTMF and other devices";
    QTest::newRow("balloon") << "11"
                             << "-11: balloons, aircraft, spacecraft";
    QTest::newRow("fixed") << "0"
                           << "-0: primary station, usually fixed and message capable";
    // An empty SSID is accepted and described, not refused.
    QTest::newRow("none") << ""
                          << "no SSID: the callsign alone, as a fixed station";
    // 16 is one past the 0 to 15 range, and the advice quotes the typed text back instead of
    // giving a meaning.
    QTest::newRow("beyond 15") << "16"
                               << "\"16\" is no SSID: APRS SSIDs run from 0 to 15";
  }
  void ssidsHaveTheirUsualMeaning() {
    QFETCH(QString, ssid);
    QFETCH(QString, advice);
    QCOMPARE(ssidAdvice(ssid), advice);
  }

  // The three path entries and their three SSIDs are passed as parallel lists, in the order the
  // form holds them.
  void pathsHaveTheirHopsAndWords_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("ssids");
    QTest::addColumn<bool>("balloon");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("words");  // a piece of each word, in order
    // "Non" marks an unused slot, so only two hops are counted here: 1 for WIDE1-1 and 1 for
    // WIDE2-1.
    QTest::newRow("usual mobile path")
        << QStringList{"WIDE1", "WIDE2", "Non"} << QStringList{"1", "1", "0"} << false
        << "WIDE1-1,WIDE2-1: 2 hops" << QStringList{};
    QTest::newRow("no path") << QStringList{"Non", "Non", ""} << QStringList{"0", "0", "0"} << false
                             << "no path: heard only directly and by I-gates" << QStringList{};
    // Three hops of 1 each give 3, which is past the two-hop limit, so exactly one word is
    // expected.
    QTest::newRow("three hops") << QStringList{"WIDE1", "WIDE2", "WIDE3"}
                                << QStringList{"1", "1", "1"} << false
                                << "WIDE1-1,WIDE2-1,WIDE3-1: 3 hops"
                                << QStringList{"more than two hops"};
    // The same two hops as the usual path, in swapped order: the hop count is unchanged and only
    // the order word appears.
    QTest::newRow("WIDE1-1 not first")
        << QStringList{"WIDE2", "WIDE1", "Non"} << QStringList{"1", "1", "0"} << false
        << "WIDE2-1,WIDE1-1: 2 hops" << QStringList{"WIDE1-1 belongs first"};
    // The hop count follows the SSID, so WIDE1-3 counts 3 hops. WIDE1 allows 1, which gives one
    // word, and 3 is over two, which gives a second word, in that order.
    QTest::newRow("more hops than the alias")
        << QStringList{"WIDE1", "Non", "Non"} << QStringList{"3", "0", "0"} << false
        << "WIDE1-3: 3 hops"
        << QStringList{"more hops (3) than its alias allows (1)", "more than two hops"};
    // The alias and its SSID are read from the text itself, and the SSID column of 0 is ignored:
    // WIDE1-1 counts 1 and WIDE2-2 counts 2, 3 in all.
    QTest::newRow("whole path in one list, as an older tracker sends it")
        << QStringList{"WIDE1-1 WIDE2-2", "Non", "Non"} << QStringList{"0", "0", "0"} << false
        << "WIDE1-1,WIDE2-2: 3 hops" << QStringList{"more than two hops"};
    // RELAY with SSID 0 counts one hop and WIDE2-2 counts two, 3 in all. It draws both the
    // obsolete-alias word and the hop-limit word.
    QTest::newRow("obsolete alias")
        << QStringList{"RELAY", "WIDE2", "Non"} << QStringList{"0", "2", "0"} << false
        << "RELAY,WIDE2-2: 3 hops" << QStringList{"obsolete alias", "more than two hops"};
    // With the balloon flag set, a single hop still earns a word; the summary uses the singular
    // "hop".
    QTest::newRow("balloon with a path")
        << QStringList{"WIDE2", "Non", "Non"} << QStringList{"1", "0", "0"} << true
        << "WIDE2-1: 1 hop" << QStringList{"a balloon"};
  }
  void pathsHaveTheirHopsAndWords() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, ssids);
    QFETCH(bool, balloon);
    QFETCH(QString, summary);
    QFETCH(QStringList, words);
    const PathAdvice advice = pathAdvice(paths, ssids, balloon);
    QCOMPARE(advice.summary(), summary);
    // The counts must match and each word must contain its expected piece at the same index, so an
    // extra word or a changed order fails the row.
    QCOMPARE(advice.words.size(), words.size());
    for (qsizetype i = 0; i < words.size(); ++i)
      QVERIFY2(advice.words[i].contains(words[i]), qPrintable(advice.words[i]));
  }

  // Fills one form that sets off four warnings from three sources, and checks that the explanation
  // keeps them in a fixed order: position, then smart beaconing, then path.
  void explanationGathersEveryWarning() {
    Form form;
    // The latitude 91°35′ is over 90, which gives the first warning.
    form.Text2.setText("!9135.00N/11417.00ErPHG1010");
    form.Combo3.setText("Smart");
    // These seven values together draw the two smart beaconing warnings below; the test does not
    // check how each field is used alone.
    for (auto [field, value] : {std::pair{&form.Text8, "5"},
                                {&form.Text9, "100"},
                                {&form.Text11, "70"},
                                {&form.Text12, "120"},
                                {&form.Text13, "250"},
                                {&form.Text14, "28"},
                                {&form.Text15, "15"}})
      field->setText(value);
    // The first path slot holds WIDE2-1 and the second WIDE1-1, the swapped order that yields the
    // "belongs first" warning.
    form.Combo1.setText("WIDE2");
    form.Combo9.setText("1");
    form.Combo10.setText("WIDE1");
    form.Combo11.setText("1");
    // SSID 9 on the main table "/" with symbol ">" makes the SSID meaning and the "Car" name that
    // are checked below.
    form.Combo5.setText("9");
    form.Combo7.setText("/");
    form.Text4.setText(">");
    const QJsonObject explanation = explainSettings(form);
    QCOMPARE(explanation["symbol"].toObject()["name"].toString(), QString("Car"));
    QCOMPARE(explanation["ssid"].toObject()["meaning"].toString(),
             QString("-9: primary mobile (usually message capable)"));
    // The worked table has one row per entry of kWorkedSpeeds, whatever rates the form sets.
    QCOMPARE(explanation["smartBeaconing"].toObject()["table"].toArray().size(),
             qsizetype(std::size(kWorkedSpeeds)));
    const QJsonArray warnings = explanation["warnings"].toArray();
    QCOMPARE(warnings.size(), 4);
    QVERIFY(warnings[0].toString().startsWith("Virtual position: the latitude"));
    QVERIFY(warnings[1].toString().startsWith("Smart beaconing: The fast rate"));
    QVERIFY(warnings[2].toString().startsWith("Smart beaconing: Just above"));
    QVERIFY(warnings[3].toString().startsWith("Path: WIDE1-1 belongs first"));
    // The text rendering must carry the same content: a row of the worked table and each warning
    // as an indented "  - " item.
    const QString text = explanationText(explanation);
    QVERIFY(text.contains("at 30 km/h: every 280 s"));
    QVERIFY(text.contains("  - Path: WIDE1-1 belongs first"));
  }
};

QTEST_GUILESS_MAIN(AdviceTest)
#include "test_advice.moc"
