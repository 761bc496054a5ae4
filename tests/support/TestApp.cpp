// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApp.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QtEndian>

namespace {

// The class of the window a dialog was told to stay over; "" for none.
QString classBeneath(const QDialog& dialog)
{
    // The dialog's parent is found by comparing window handles with each top-level widget's, so a
    // dialog with no native window yet or no transient parent gives "".
    const QWindow* parent = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (parent && window->windowHandle() == parent)
            return window->metaObject()->className();
    return {};
}

}  // namespace

void ScriptedModal::run(QDialog& dialog)
{
    // Both lists grow by one on every run, unexpected dialogs included, so `shown` and `over` stay
    // index for index.
    shown << dialog.metaObject()->className();
    over << classBeneath(dialog);
    dialog.show();
    // The virtual clock runs on by settleMs before anyone acts, so timers the dialog started on
    // showing fire first; with settleMs 100, a 50 ms timer has fired but a 150 ms one has not.
    clock_.advance(settleMs);
    if (responders_.empty()) {
        unexpected << dialog.metaObject()->className();
        if (failOnUnexpected)
            QTest::qFail(qPrintable(QStringLiteral("a dialog no test expected: ") + dialog.metaObject()->className()),
                         __FILE__, __LINE__);
    } else {
        // The responder is taken off the queue before it is called, so a dialog it opens in turn
        // re-enters run and takes the next responder, not this one.
        Responder responder = std::move(responders_.front());
        responders_.pop_front();
        responder(dialog);
    }
    // A dialog still shown after its responder, or after no responder at all, is hidden here,
    // which is what lets run return.
    if (dialog.isVisible())
        dialog.hide();
}

// settingsFolder is declared before settings and app, and the doubles before app, so each exists
// when it is used here.
TestApp::TestApp(const QString& appFolder, const QString& settingsFile)
    : settings(settingsFile.isEmpty() ? settingsFolder.filePath("lorvanta.conf") : settingsFile),
      app(appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder, clock, random, player, microphone,
          modal, settings)
{
    // Ending the program only counts the request, so a test can check it without the test process
    // quitting.
    app.setEndProgram([this] { ++endRequests; });
    app.setOwnTopicsFolder(userFolders.filePath("topics"));
    app.setSpeechFolder(userFolders.filePath("speech"));
}

TestApp::~TestApp()
{
    // No second failure is added once the test has failed, so the first message is the one
    // reported.
    if (!modal.allAnswered() && !QTest::currentTestFailed())
        QTest::qFail("a scripted answer to a dialog was never used", __FILE__, __LINE__);
}

QString messageText(const QDialog& dialog)
{
    // Any dialog that is not a QMessageBox gives an empty string.
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? box->text() : QString();
}

void type(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        // Characters below 128 go through keyClick; any other, e.g. "ñ", is sent as the key of its
        // capital "Ñ" carrying the text "ñ", since keyClicks takes ASCII only.
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

QByteArray jpegClaiming(QSize size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // A progressive scan makes the writer use the SOF2 frame header searched for below; if it is
    // not found, or writing fails, an empty array is returned.
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        return {};
    // The frame header (SOF2) is written over: marker (2 bytes), length (2),
    // precision (1), then height and width, big-endian.
    QByteArray bytes = buffer.data();
    const qsizetype frame = bytes.indexOf("\xFF\xC2");
    if (frame < 0)
        return {};
    // Offset 5 is past marker (2), length (2) and precision (1): height takes bytes 5 and 6, width
    // bytes 7 and 8, so only the header lies about the 16 by 16 pixels actually stored.
    qToBigEndian<quint16>(size.height(), bytes.data() + frame + 5);
    qToBigEndian<quint16>(size.width(), bytes.data() + frame + 7);
    return bytes;
}

void paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void clickButton(QWidget& parent, const QString& caption)
{
    // The first button in findChildren order with this caption that is both visible and enabled is
    // clicked; QFAIL only returns from this helper, so the caller goes on after recording the
    // failure.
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
    // `folder` is joined as it stands, so it must end with a "/"; the callers pass a path with
    // one.
    const QString path = folder + stem + extension;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // No separator follows the last word: {"a", "b"} with "\r\n" gives "a\r\nb".
    file.write(words.join(separator).toUtf8());
    QImage picture(25, 18, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Pictures are numbered from 0 beside the word file, one per word, e.g. stem0.jpg to stem8.jpg
    // for nine words; a failed save aborts the whole run through qFatal.
    for (int p = 0; p < words.size(); ++p)
        if (!picture.save(folder + stem + QString::number(p) + ".jpg", "JPG"))
            qFatal("cannot write the pictures of %s", qPrintable(path));
    return path;
}
