// The file dialog of "Load file" and "Save to file": where it opens, the ending it adds, and the
// files it offers.

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "transfer/setup_file_operations.h"
#include "ui/qt_dialogs.h"
#include "ui/setup_file_dialog.h"
#include "ui/user_settings.h"

using namespace trakon6;

namespace {

void touch(const QString& name) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Answers the next file dialog with `typed`, as if typed into its name box, and notes the folder
// it opened in.
void answerNextDialog(const QString& typed, QString* openedIn) {
  QTimer::singleShot(0, [typed, openedIn] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) qFatal("no file dialog open");
    *openedIn = dialog->directory().absolutePath();
    dialog->selectFile(typed);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // The dialogs remember their places and history in Qt's own settings: the test's, not the
  // user's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void dialogOffersSetupFilesButNotThePortSettings() {
    QTemporaryDir dir;
    for (const char* name : {"club.ini", "Sertavo.ini", "notes.txt"}) touch(dir.filePath(name));
    QDir(dir.path()).mkdir("units");
    QFileDialog dialog;
    setUpSetupFileDialog(dialog, loadFileRequest(dir.path()), dir.path());
    dialog.show();

    auto* proxy = dialog.proxyModel();
    QVERIFY(proxy);
    auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    // The model fills in from a thread of its own and rearranges its rows as it does: an index
    // kept across the waits below may point at rows that are gone, so it is found anew.
    const auto offered = [&] {
      const QModelIndex folder = proxy->mapFromSource(files->index(dir.path()));
      QStringList names;
      for (int row = 0; row < proxy->rowCount(folder); ++row)
        names << proxy->index(row, 0, folder).data().toString();
      names.sort();
      return names;
    };
    QTRY_COMPARE(offered(), QStringList({"club.ini", "units"}));
  }

  void nameTypedWithoutEndingGetsIni_data() {
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    const int open = int(FilePicker::Purpose::Open);
    const int save = int(FilePicker::Purpose::Save);
    QTest::newRow("load") << open << "club"
                          << "club.ini";
    QTest::newRow("save") << save << "fleet"
                          << "fleet.ini";
    QTest::newRow("save with its ending") << save << "fleet.ini"
                                          << "fleet.ini";
    QTest::newRow("save with another ending") << save << "fleet.cfg"
                                              << "fleet.cfg";
  }
  void nameTypedWithoutEndingGetsIni() {
    QFETCH(int, purpose);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    touch(dir.filePath("club.ini"));
    const FilePicker::Request request = FilePicker::Purpose(purpose) == FilePicker::Purpose::Open
                                            ? loadFileRequest(dir.path())
                                            : saveFileRequest(dir.path());
    FileDialogPicker picker(nullptr);
    QString openedIn;
    answerNextDialog(typed, &openedIn);
    QCOMPARE(picker.pick(request), dir.filePath(chosen));
  }

  void endingIsAddedOnlyWhereThereIsNone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("withEnding");
    QTest::newRow("bare") << "/home/op/club"
                          << "/home/op/club.ini";
    QTest::newRow("dotted folder") << "/home/op/v1.2/club"
                                   << "/home/op/v1.2/club.ini";
    QTest::newRow("ini") << "/home/op/club.ini"
                         << "/home/op/club.ini";
    QTest::newRow("other ending") << "/home/op/club.txt"
                                  << "/home/op/club.txt";
    QTest::newRow("cancelled") << ""
                               << "";
  }
  void endingIsAddedOnlyWhereThereIsNone() {
    QFETCH(QString, name);
    QFETCH(QString, withEnding);
    QCOMPARE(withSetupFileEnding(name), withEnding);
  }

  void dialogsOpenInTheFolderLastUsed() {
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    QTemporaryDir config;
    UserSettings remembered(config.filePath("trakon6-config.conf"));
    QString openedIn;
    {
      FileDialogPicker picker(nullptr, &remembered);
      // The first time: the program's folder.
      answerNextDialog(elsewhere.filePath("club"), &openedIn);
      QCOMPARE(picker.pick(saveFileRequest(program.path())), elsewhere.filePath("club.ini"));
      QCOMPARE(openedIn, program.path());
      // Then where the last file went, loading as saving.
      answerNextDialog("club", &openedIn);
      QCOMPARE(picker.pick(loadFileRequest(program.path())), elsewhere.filePath("club.ini"));
      QCOMPARE(openedIn, elsewhere.path());
    }
    // And in the next run.
    FileDialogPicker nextRun(nullptr, &remembered);
    answerNextDialog("club", &openedIn);
    nextRun.pick(loadFileRequest(program.path()));
    QCOMPARE(openedIn, elsewhere.path());
  }

  void firstFolderIsTheProgramsWhileItExists() {
    QTemporaryDir program;
    QCOMPARE(dialogFolder(QString(), program.path()), program.path());
    // A folder that is gone is forgotten.
    QCOMPARE(dialogFolder(program.filePath("gone"), program.path()), program.path());
  }

  // The kept reads are one click away when loading: their folder joins the places of the side
  // bar, once, after the ones the dialog offers itself.
  void openDialogOffersTheKeptReads() {
    QTemporaryDir program;
    QTemporaryDir kept;
    const QUrl place = QUrl::fromLocalFile(kept.path());
    FileDialogPicker picker(nullptr, nullptr, kept.path());
    for (int time = 1; time <= 2; ++time) {
      QList<QUrl> offered;
      QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) qFatal("no file dialog open");
        offered = dialog->sidebarUrls();
        dialog->reject();
      });
      picker.pick(loadFileRequest(program.path()));
      QCOMPARE(offered.count(place), 1);
      QVERIFY(offered.indexOf(place) > 0);
    }
    // A folder that does not exist yet (no read kept so far) is not offered.
    QFileDialog dialog;
    const QList<QUrl> before = dialog.sidebarUrls();
    offerPlace(dialog, kept.filePath("none yet"));
    QCOMPARE(dialog.sidebarUrls(), before);
  }

  void installedProgramsDialogsOpenAtHome() {
    QTemporaryDir program;
    QDir(program.path()).mkdir("bin");
    QFile::setPermissions(program.filePath("bin"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(program.filePath("bin")).isWritable()) QSKIP("root writes everywhere");
    QCOMPARE(dialogFolder(QString(), program.filePath("bin")), QDir::homePath());
  }
};

QTEST_MAIN(FileDialogsTest)
#include "test_file_dialogs.moc"
