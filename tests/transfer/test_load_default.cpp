// "Load Default": the factory set, with the enabled states its order leaves behind.

#include <QtTest>

#include "../config/form_expectations.h"
#include "form/form.h"
#include "transfer/factory_set.h"

using namespace trakon6;

class LoadDefaultTest : public QObject {
  Q_OBJECT
 private slots:
  void factorySetFillsTheRadioTab() {
    Form form;
    // Values Load Default must leave alone.
    const QString refused =
        testing::assign(form, {"Check14=1", "Text5=88.5", "Text27=BG4ABC", "Combo17=7",
                               "Text25=12345", "Combo15=euro.aprs2.net"});
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    form.Label17.setText("AT-2.1");

    loadDefault(form);

    const QString wrong = testing::mismatches(
        form,
        {// Station, paths, MIC-E
         "Text1=NOCALL", "Combo5=9", "Combo7=/", "Text4=>", "Combo2=300ms", "Text6=Trakon6",
         "Text7=144.640MHz", "Combo1=WIDE1", "Combo9=1", "Combo10=WIDE2", "Combo11=1",
         "Combo12=WIDE3", "Combo13=1", "+Combo9", "+Combo10", "+Combo11", "+Combo12", "+Combo13",
         "Check1=1", "Combo14=Off Duty", "+Combo14",
         // Digipeater: clear, alias kept but locked
         "Check2=0", "Combo8=WIDE1", "-Combo8",
         // Transmission
         "Combo3=Manual+Auto", "Text10=0030", "+Text10", "Option2=0", "Check4=0", "Combo6=0",
         "Combo4=0", "Check5=0", "Check7=0", "Check8=0", "Check9=0", "Check3=1",
         // Smart beaconing, locked outside the smart modes
         "Text8=10", "Text9=300", "Text11=60", "Text12=10", "Text13=240", "Text14=28", "Text15=5",
         "-Text8", "-Text15",
         // Radio
         "Option1=0", "Slider2=6", "Slider1=8", "Slider3=1", "Text3=144.6400", "Check16=0",
         // Status line: Every locked, Enable slot locked with its tick kept
         "Check10=1", "Check11=1", "Check12=1", "Check15=1", "Check13=0", "Text16=10", "-Text16",
         "Check14=1", "-Check14", "Text17=01", "Combo16=ON",
         // Virtual GPS off, its position filled but locked
         "Check6=0", "Text2=!3035.00N/11417.00ErPHG1010", "-Text2", "+Text4", "+Combo3",
         // Outcome
         "Label19=Default Load Successed", "+Command1", "+Command2",
         // Not touched
         "Text5=88.5", "Text27=BG4ABC", "Combo17=7", "Text25=12345", "Combo15=euro.aprs2.net",
         "Label17=AT-2.1"});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  void secondLoadGivesTheSameState() {
    Form form;
    loadDefault(form);
    const testing::FormSnapshot first = testing::snapshot(form);
    loadDefault(form);
    const QString changed = testing::differences(first, testing::snapshot(form));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }
};

QTEST_GUILESS_MAIN(LoadDefaultTest)
#include "test_load_default.moc"
