// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

void ScriptedModal::run(QDialog& dialog)
{
    shown << dialog.metaObject()->className();
    dialog.show();
    clock_.advance(settleMs);
    if (responders_.empty()) {
        unexpected << dialog.metaObject()->className();
        if (failOnUnexpected)
            QTest::qFail(qPrintable(QStringLiteral("a dialog no test expected: ") + dialog.metaObject()->className()),
                         __FILE__, __LINE__);
    } else {
        Responder responder = std::move(responders_.front());
        responders_.pop_front();
        responder(dialog);
    }
    if (dialog.isVisible())
        dialog.hide();
}

TestApp::TestApp(const QString& appFolder)
    : app(appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder, clock, random, player, microphone, modal)
{
    app.setEndProgram([this] { ++endRequests; });
    app.setOwnTopicsFolder(userFolders.filePath("topics"));
    app.setSpeechFolder(userFolders.filePath("speech"));
}

TestApp::~TestApp()
{
    if (!modal.allAnswered() && !QTest::currentTestFailed())
        QTest::qFail("a scripted answer to a dialog was never used", __FILE__, __LINE__);
}

QString messageText(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? box->text() : QString();
}

void type(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void clickButton(QWidget& parent, const QString& caption)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == caption && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no visible, enabled button \"" + caption + "\""));
}

QString writeUserWordSet(const QString& folder, const QString& stem, const QStringList& words,
                         const QString& extension, const QString& separator)
{
    const QString path = folder + stem + extension;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(words.join(separator).toUtf8());
    QImage picture(25, 18, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int p = 0; p < words.size(); ++p)
        if (!picture.save(folder + stem + QString::number(p) + ".jpg", "JPG"))
            qFatal("cannot write the pictures of %s", qPrintable(path));
    return path;
}
