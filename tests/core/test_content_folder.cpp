// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its content: beside itself (the build tree, a
// copied folder) or in ../share/lorvanta once installed.
#include "core/ContentFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestContentFolder : public QObject {
    Q_OBJECT
private slots:
    void found_data();
    void found();
};

// Each row lists the folders under a scratch root that get a Words_s.txt, and the folder expected
// back. The program is always taken to live in bin, so "expected" is also a path under the root.
void TestContentFolder::found_data()
{
    QTest::addColumn<QStringList>("lists");  // where a Words_s.txt lies
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside the program") << QStringList{"bin"} << "bin";
    QTest::newRow("installed") << QStringList{"share/lorvanta"} << "share/lorvanta";
    QTest::newRow("beside wins over installed") << QStringList{"bin", "share/lorvanta"} << "bin";
    QTest::newRow("nowhere: the program's folder") << QStringList{} << "bin";
}

void TestContentFolder::found()
{
    QFETCH(QStringList, lists);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // bin is made in every row, even where no list lies in it, so the "nowhere" row still has a
    // real program folder to fall back on.
    QDir(root.path()).mkpath("bin");
    for (const QString& folder : lists) {
        QDir(root.path()).mkpath(folder);
        QFile list(root.filePath(folder + "/Words_s.txt"));
        // The file is only opened and left empty; whether it exists is all the rows vary.
        QVERIFY(list.open(QIODevice::WriteOnly));
    }
    // Both sides are made canonical, so the comparison holds whether contentFolder returns a path
    // such as bin/../share/lorvanta or the plain one.
    QCOMPARE(QDir(contentFolder(root.filePath("bin"))).canonicalPath(), QDir(root.filePath(expected)).canonicalPath());
}

QTEST_GUILESS_MAIN(TestContentFolder)
#include "test_content_folder.moc"
