/*
 * Checks the string arithmetic behind the text boxes without any widget. limitTypedEdit works out,
 * from the text before and after an edit and the caret, where the insertion went and how much of
 * it fits. caretAfterReaction places the caret once surrounding blanks are trimmed away.
 * filterTypedText applies a key filter to typed text. Each case feeds in plain strings and numbers
 * and compares the result.
 */
#include <QtTest>

#include "form/text_rules.h"
#include "form/typing.h"

using namespace trakon6;

// The arithmetic behind the typed limits and key filters of the text boxes.
class TypingTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row is text before, text after, caret after the edit, limit, then the kept text and
  // caret. In "a paste in the middle keeps its head", ABCD becomes AB123CD with caret 5 and limit
  // 5: one place is free, so only "1" of "123" stays, giving AB1CD with caret 3. In "the caret
  // tells where equal text went in", caret 2 means "ab" went in at the front, so it is cut to "a",
  // giving "aab" with caret 1. A limit of 0 means no limit.
  void editsAreCutToTheTypedLimit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("typing within the limit") << "AB"
                                             << "ABC" << 3 << 6 << "ABC" << 3;
    QTest::newRow("typing into a full box is refused") << "ABCDEF"
                                                       << "ABCDEFG" << 7 << 6 << "ABCDEF" << 6;
    QTest::newRow("typing in the middle of a full box is refused")
        << "ABCDEF"
        << "ABXCDEF" << 3 << 6 << "ABCDEF" << 2;
    QTest::newRow("a paste is cut to what fits") << "AB"
                                                 << "AB12345" << 7 << 4 << "AB12" << 4;
    QTest::newRow("a paste in the middle keeps its head") << "ABCD"
                                                          << "AB123CD" << 5 << 5 << "AB1CD" << 3;
    QTest::newRow("a replaced selection frees its room") << "ABCDEF"
                                                         << "AXYZF" << 4 << 6 << "AXYZF" << 4;
    QTest::newRow("the caret tells where equal text went in") << "ab"
                                                              << "abab" << 2 << 3 << "aab" << 1;
    // Caret 0 cannot end a one-character insertion, so the insertion is found by comparing the
    // strings: X at position 2. The box is full at 3, so the insertion is refused and the caret is
    // left at 2.
    QTest::newRow("a caret that fits no edit falls back to comparing")
        << "ABC"
        << "ABXC" << 0 << 3 << "ABC" << 2;
    // Text the program set may already be longer than the limit. Such text may shrink or be
    // replaced, but it may never grow.
    QTest::newRow("program text past the limit: typing is refused")
        << "----"
        << "----1" << 5 << 3 << "----" << 4;
    QTest::newRow("program text past the limit: deleting works") << "----"
                                                                 << "---" << 3 << 3 << "---" << 3;
    QTest::newRow("program text past the limit: replacing it all works")
        << "----"
        << "7" << 1 << 3 << "7" << 1;
    QTest::newRow("no limit") << "ABC"
                              << "ABCDEFGHIJ" << 10 << 0 << "ABCDEFGHIJ" << 10;
    QTest::newRow("empty box, long paste") << ""
                                           << "hello" << 5 << 3 << "hel" << 3;
  }
  void editsAreCutToTheTypedLimit() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, caret);
    QFETCH(int, limit);
    const TypedText kept = limitTypedEdit(before, after, caret, limit);
    QTEST(kept.text, "text");
    QTEST(int(kept.caret), "caretAfter");
  }

  // Each row is the typed text, its caret, the text shown after trimming and the expected caret.
  // With "  AB  " and caret 3, between A and B, two leading blanks go, so the caret lands at 1.
  // When the shown text is not the typed text trimmed, the caret goes to its end (5 in "other").
  void caretKeepsItsCharacterWhenBlanksAreRemoved_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("expected");

    QTest::newRow("blank typed at the end") << "ABC " << 4 << "ABC" << 3;
    QTest::newRow("blank typed at the start") << " ABC" << 1 << "ABC" << 0;
    QTest::newRow("blank inside stays") << "A B" << 2 << "A B" << 2;
    QTest::newRow("blanks on both sides") << "  AB  " << 3 << "AB" << 1;
    QTest::newRow("text replaced by another") << "xyz" << 1 << "other" << 5;
  }
  void caretKeepsItsCharacterWhenBlanksAreRemoved() {
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QString, shown);
    QTEST(int(caretAfterReaction(typed, caret, shown)), "expected");
  }

  // A null filter returns the text as it is. digitsOnly may drop every character and leave an
  // empty string.
  void keyFiltersChangeOrDropTypedCharacters() {
    QCOMPARE(filterTypedText("ab1-", upperCaseLetters), QString("AB1-"));
    QCOMPARE(filterTypedText("1a 2.-3", digitsOnly), QString("123"));
    QCOMPARE(filterTypedText("x", digitsOnly), QString());
    QCOMPARE(filterTypedText("abc", nullptr), QString("abc"));
  }
};

// No widget is made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TypingTest)
#include "test_typing.moc"
