// The window's questions show their text as it stands: a callsign from a modem's reply such as
// "<b>BIG</b>X" is shown with its angle brackets, never rendered as rich text.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/qt_dialogs.h"

using namespace trakon6;

class PlainTextDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void questionsShowPlainText() {
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    int asked = 0;
    // Reads the question once it is shown, and answers No.
    const auto answerNo = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      ++asked;
      shown = box->text();
      format = box->textFormat();
      box->button(QMessageBox::No)->click();
    };

    QTimer::singleShot(0, this, answerNo);
    MessageBoxUnverifiedLoginQuestion login(nullptr);
    QVERIFY(!login.sendUnverifiedLogin("<b>BIG</b>X"));
    QCOMPARE(asked, 1);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.contains("the callsign <b>BIG</b>X."), qPrintable(shown));

    QTimer::singleShot(0, this, answerNo);
    MessageBoxExitQuestion exit(nullptr);
    QVERIFY(!exit.confirmExit());
    QCOMPARE(asked, 2);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, QString("Are you EXIT) ?"));
  }
};

QTEST_MAIN(PlainTextDialogsTest)
#include "test_plain_text_dialogs.moc"
