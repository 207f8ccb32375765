/*
 * Checks that a freshly built Form shows four dashes as the start-up text of Text5.
 */
#include <QtTest>

#include "form/form.h"

using namespace trakon6;

class FieldsTest : public QObject {
  Q_OBJECT
 private slots:
  void smoke() {
    Form form;
    QCOMPARE(form.Text5.text(), QString("----"));
  }
};

QTEST_GUILESS_MAIN(FieldsTest)
#include "test_fields.moc"
